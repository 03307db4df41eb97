#include "system/KeyboardLock.h"

#include "toolkit/Window.h"

namespace cg {
namespace {

constexpr std::uint32_t kWithheldKeys[] = {kKeyMenu, kKeyRightSuper, kKeyLeftSuper, kKeyAlt, kKeyShift};

bool IsKeyEvent(std::int32_t message) { return IsKeyPress(message) || IsKeyRelease(message); }

}  // namespace

bool KeyboardLock::Withholds(const KeyEvent& event) {
    if (!IsKeyEvent(event.message)) return false;
    if ((event.record.flags & kAltHeldFlag) != 0) return true;
    for (const std::uint32_t key : kWithheldKeys)
        if (event.record.keyCode == key) return true;
    return false;
}

void KeyboardLock::Install() {
    window_.KeyboardFilter = &KeyboardLock::Withholds;
    // Shift and Alt are withheld, so to the handlers they are never held.
    window_.FilteredModifiers = kShiftMask | kAltMask;
    installed_ = window_.GetPlatform().LockKeyboard();
    if (!installed_) {
        window_.KeyboardFilter = nullptr;
        window_.FilteredModifiers = 0;
    }
}

void KeyboardLock::Remove() {
    if (!installed_) return;
    window_.KeyboardFilter = nullptr;
    window_.FilteredModifiers = 0;
    window_.GetPlatform().UnlockKeyboard();
}

}  // namespace cg
