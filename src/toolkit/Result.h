#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "toolkit/ToolkitError.h"

namespace cg {

// Why a load gave nothing, in words for the log.
struct Failed {
    std::string reason;
};

// What a load gives: the thing loaded, or why there is none. A file missing from a damaged
// installation is an ordinary answer, so the loader says so rather than throw; the caller decides
// what it means. A handler that cannot go on without the value takes it with Value(), and the
// window's trap then reports the reason once, as it reports any failing handler.
template <class T>
class Result {
public:
    template <class U, class = std::enable_if_t<std::is_convertible_v<U&&, T> && !std::is_same_v<std::decay_t<U>, Failed> &&
                                                !std::is_same_v<std::decay_t<U>, Result>>>
    Result(U&& value) : state_(std::in_place_index<0>, T(std::forward<U>(value))) {}
    Result(Failed failed) : state_(std::in_place_index<1>, std::move(failed)) {}

    explicit operator bool() const { return state_.index() == 0; }
    // Empty when there is a value.
    const std::string& Reason() const {
        static const std::string none;
        return *this ? none : std::get<1>(state_).reason;
    }
    // The value; without one, a ToolkitError with the reason ends the handler that needed it.
    const T& Value() const& {
        if (!*this) throw ToolkitError(Reason());
        return std::get<0>(state_);
    }
    T Value() && {
        if (!*this) throw ToolkitError(Reason());
        return std::move(std::get<0>(state_));
    }
    const T& operator*() const& { return Value(); }
    // For pointers and shared pointers: reaches through to what they point at.
    const T& operator->() const { return Value(); }

private:
    std::variant<T, Failed> state_;
};

}  // namespace cg
