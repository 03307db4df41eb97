#pragma once
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace cg {

// Says once on standard error that the handler `who` (of `event`, when named) failed with `what`;
// the same failure of the same handler is not repeated, so a timer tick failing twice a second
// does not flood the log.
void ReportTrapped(std::string_view who, std::string_view event, std::string_view what);

// Every handler is entered through this trap: the first step that fails ends the handler, what
// it did before stays, and nothing is shown to the child. The failure is reported once on
// standard error under the handler's name. A build with assertions stops on a programming error
// (the logic_error family) rather than hide it. The end of the process passes through.
template <class Handler>
void Trap(std::string_view who, std::string_view event, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::logic_error& error) {
        ReportTrapped(who, event, error.what());
#ifndef NDEBUG
        throw;
#endif
    } catch (const std::exception& error) {
        ReportTrapped(who, event, error.what());
    }
}

template <class Handler>
void Trap(std::string_view who, Handler&& handler) {
    Trap(who, std::string_view(), std::forward<Handler>(handler));
}

}  // namespace cg
