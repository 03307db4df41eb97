#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireShortcuts() {}

void FormaMain::Shortcut_KeyDown(int, int) {}

std::int32_t FormaMain::InstallKeyboardFilter() {
    window.KeyboardFilter = [this](const KeyEvent& event) {
        return sys.KeyboardFilterProc(0, event.message, &event.record) != 0;
    };
    if (!services.platform.LockKeyboard()) {
        window.KeyboardFilter = nullptr;
        return 0;
    }
    return 1;
}

void FormaMain::RemoveKeyboardFilter() {
    window.KeyboardFilter = nullptr;
    services.platform.UnlockKeyboard();
}

}  // namespace cg
