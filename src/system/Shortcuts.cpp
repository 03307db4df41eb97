// The adult's three shortcuts, Ctrl+P, Ctrl+X and Ctrl+R, and the keyboard lock that keeps the
// child inside the program.
#include "main/FormaMain.h"

namespace cg {
namespace {

constexpr int kKeyP = 80, kKeyX = 88, kKeyR = 82;

// Each shortcut: the key code with Ctrl alone held, and what it runs.
struct Shortcut {
    int keyCode;
    void (FormaMain::*action)();
};
constexpr Shortcut kShortcuts[] = {
    {kKeyP, &FormaMain::PrintPicture},
    {kKeyX, &FormaMain::ShowExitPrompt},
    {kKeyR, &FormaMain::ShowAboutPanel},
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
    // Closing from the desktop (a window manager's close button, Alt+F4 through XWayland, a task
    // bar) must never end the program behind a child's back: it is taken as Ctrl+X, so a grown-up
    // confirms with "yes".
    window.CloseRequest = [this] { window.DeliverKeyDown(kKeyX, kCtrlMask); };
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
    // Shift and Alt are withheld, so to the shortcuts they are never held.
    window.FilteredModifiers = kShiftMask | kAltMask;
    if (!services.platform.LockKeyboard()) {
        window.KeyboardFilter = nullptr;
        window.FilteredModifiers = 0;
        return 0;
    }
    return 1;
}

void FormaMain::RemoveKeyboardFilter() {
    window.KeyboardFilter = nullptr;
    window.FilteredModifiers = 0;
    services.platform.UnlockKeyboard();
}

}  // namespace cg
