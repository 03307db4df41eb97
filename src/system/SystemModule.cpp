#include "system/SystemModule.h"

#include <cstring>

#include "toolkit/Window.h"

namespace cg {

std::int32_t SystemModule::KeyboardFilterProc(std::int32_t, std::int32_t, const KeyRecord*) {
    return 0;  // the keyboard lock arrives with the shortcuts
}

void Pause(Window& window) {
    // A monotonic clock, so the wait ends even across midnight; the loop blocks on the next
    // event or the deadline rather than spinning.
    const std::uint64_t until = window.GetPlatform().NowMs() + 3000;
    while (window.GetPlatform().NowMs() < until && !window.Unloaded()) window.ProcessEvents(until);
}

}  // namespace cg
