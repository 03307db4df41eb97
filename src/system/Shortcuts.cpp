// The adult's three shortcuts, Ctrl+P, Ctrl+X and Ctrl+R, and the keyboard lock that keeps the
// child inside the program.
#include "main/FormaMain.h"

namespace cg {
namespace {

// Each shortcut: the key code with Ctrl alone held, and what it runs.
struct Shortcut {
    int keyCode;
    void (FormaMain::*action)();
};
constexpr Shortcut kShortcuts[] = {
    {80, &FormaMain::PrintPicture},    // P
    {88, &FormaMain::ShowExitPrompt},  // X
    {82, &FormaMain::ShowAboutPanel},  // R
};

}  // namespace

// The window and the twenty controls of the main screen share one key-down handler; the gallery
// and the overlays' buttons have none, so a key while one of them has the focus does nothing.
void FormaMain::WireShortcuts() {
    const auto handler = [this](int keyCode, int shift) { Shortcut_KeyDown(keyCode, shift); };
    window.KeyDown = handler;
    for (PictureBox* control : {static_cast<PictureBox*>(&Slika), &MoreImages, &MuteWave, &MusicOn, &Rubber, &Papir, &kapljica, &olovka})
        control->KeyDown = handler;
    for (PictureBox* swatch : Paleta) swatch->KeyDown = handler;
}

// Ctrl must be the only modifier reported: Ctrl+Shift+P is not a shortcut. The tests are
// independent and at most one matches.
void FormaMain::Shortcut_KeyDown(int keyCode, int shift) {
    for (const Shortcut& shortcut : kShortcuts)
        if (keyCode == shortcut.keyCode && shift == kCtrlMask) (this->*shortcut.action)();
}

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
