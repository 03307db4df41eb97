#include "system/KeyboardLock.h"

#include "toolkit/Window.h"

namespace cg {
namespace {

// The keys that reach the desktop's own shortcuts or change what a letter does.
constexpr Key kWithheldKeys[] = {Key::Menu, Key::RightSuper, Key::LeftSuper, Key::Alt, Key::Shift};

}  // namespace

bool KeyboardLock::Withholds(const KeyEvent& event) {
    if (event.modifiers.Has(Modifier::Alt)) return true;
    for (const Key key : kWithheldKeys)
        if (event.key == key) return true;
    return false;
}

void KeyboardLock::Install() {
    window_.KeyboardFilter = &KeyboardLock::Withholds;
    // Shift and Alt are withheld, so to the handlers they are never held.
    window_.FilteredModifiers = {Modifier::Shift, Modifier::Alt};
    installed_ = window_.GetPlatform().LockKeyboard();
    if (!installed_) {
        window_.KeyboardFilter = nullptr;
        window_.FilteredModifiers = {};
    }
}

void KeyboardLock::Remove() {
    if (!installed_) return;
    window_.KeyboardFilter = nullptr;
    window_.FilteredModifiers = {};
    window_.GetPlatform().UnlockKeyboard();
}

}  // namespace cg
