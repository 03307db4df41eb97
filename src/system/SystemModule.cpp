#include "system/SystemModule.h"

#include <cstring>

#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "toolkit/Window.h"

namespace cg {
namespace {

// Virtual-key codes withheld from every program: the menu key, both Windows keys, Alt, Shift.
constexpr std::uint32_t kWithheldKeys[] = {kVkApps, kVkRWin, kVkLWin, kVkMenu, kVkShift};

bool IsKeyMessage(std::int32_t wParam) {
    return wParam == kWmKeyDown || wParam == kWmSysKeyDown || wParam == kWmKeyUp || wParam == kWmSysKeyUp;
}

// What the next filter in the chain answers; there is none after this one, so the event goes on.
std::int32_t CallNextFilter() { return 0; }

}  // namespace

std::int32_t SystemModule::KeyboardFilterProc(std::int32_t nCode, std::int32_t wParam, const KeyRecord* lParam) {
    // A failure lets the event through: a broken filter must not swallow the keyboard.
    std::int32_t result = 0;
    Trap([&] {
        bool discard = false;
        if (nCode == 0 && IsKeyMessage(wParam)) {
            if (lParam == nullptr) throw ToolkitError("no key record");
            std::memcpy(&HookKeyData, lParam, sizeof HookKeyData);
            discard = (HookKeyData.flags & kFlagAltDown) != 0;
            for (const std::uint32_t vk : kWithheldKeys) discard = discard || HookKeyData.vkCode == vk;
        }
        result = discard ? -1 : CallNextFilter();
    });
    return result;
}

void Pause(Window& window) {
    // A monotonic clock, so the wait ends even across midnight; the loop blocks on the next
    // event or the deadline rather than spinning.
    const std::uint64_t until = window.GetPlatform().NowMs() + 3000;
    while (window.GetPlatform().NowMs() < until && !window.Unloaded()) window.ProcessEvents(until);
}

}  // namespace cg
