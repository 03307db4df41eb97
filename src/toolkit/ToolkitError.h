#pragma once
#include <stdexcept>
#include <string>

namespace cg {

// The one error type of the toolkit: a picture that cannot be read, a platform call that
// refuses. Handlers never see it escape; the trap swallows it (see Trap.h).
struct ToolkitError : std::runtime_error {
    explicit ToolkitError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace cg
