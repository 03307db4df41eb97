#pragma once
#include <exception>
#include <utility>

namespace cg {

// Every handler is entered through this trap: the first step that fails ends the handler
// quietly, what it did before stays, nothing is shown and nothing is logged. Only the toolkit's
// own failures and those of the library are caught: the end of the process passes through.
template <class Handler>
void Trap(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception&) {
        // A failing step ends the handler and nothing else.
    }
}

}  // namespace cg
