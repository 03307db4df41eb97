#include "system/Shortcuts.h"

#include "canvas/Printing.h"
#include "canvas/Undo.h"
#include "screens/Overlays.h"

namespace cg {
namespace {

constexpr int kKeyP = 'P', kKeyX = 'X', kKeyR = 'R', kKeyZ = 'Z', kKeyY = 'Y';

}  // namespace

Shortcuts::Shortcuts(Window& window, const Controls& controls, Printing& printing, Overlays& overlays, Undo& undo)
    : printing_(printing), overlays_(overlays), undo_(undo) {
    const auto handler = [this](int keyCode, int modifiers) { OnKeyDown(keyCode, modifiers); };
    window.KeyDown = handler;
    for (const MainScreenMember& member : controls.mainScreen) member.control->KeyDown = handler;
    // Closing from the desktop (a window manager's close button, Alt+F4 through XWayland, a task
    // bar) must never end the program behind a child's back: it is taken as Ctrl+X, so a grown-up
    // confirms with "yes".
    window.CloseRequest = [&window] { window.DeliverKeyDown(kKeyX, kCtrlMask); };
}

void Shortcuts::OnKeyDown(int keyCode, int modifiers) {
    if (modifiers != kCtrlMask) return;
    switch (keyCode) {
        case kKeyP: printing_.PrintPage(); break;
        case kKeyX: overlays_.ShowExitPrompt(); break;
        case kKeyR: overlays_.ShowAboutPanel(); break;
        case kKeyZ: undo_.TakeBack(); break;
        case kKeyY: undo_.BringBack(); break;
        default: break;
    }
}

}  // namespace cg
