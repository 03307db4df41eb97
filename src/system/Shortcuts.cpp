#include "system/Shortcuts.h"

#include "canvas/Printing.h"
#include "canvas/Undo.h"
#include "screens/Overlays.h"

namespace cg {
namespace {

constexpr int kKeyP = 'P', kKeyX = 'X', kKeyR = 'R', kKeyZ = 'Z', kKeyY = 'Y';

// The shortcuts that lead a child out of the colouring if hit by chance.
bool LeadsOut(int keyCode) { return keyCode == kKeyP || keyCode == kKeyX || keyCode == kKeyR; }

std::uint64_t Before(std::uint64_t ms, std::uint64_t span) { return ms > span ? ms - span : 0; }

}  // namespace

Shortcuts::Shortcuts(Window& window, const Controls& controls, Printing& printing, Overlays& overlays, Undo& undo)
    : window_(window), printing_(printing), overlays_(overlays), undo_(undo) {
    const auto down = [this](int keyCode, int modifiers) { OnKeyDown(keyCode, modifiers); };
    const auto up = [this](int keyCode, int) { OnKeyUp(keyCode); };
    window.KeyDown = down;
    window.KeyUp = up;
    for (const MainScreenMember& member : controls.mainScreen) {
        member.control->KeyDown = down;
        member.control->KeyUp = up;
    }
    // Closing from the desktop (a window manager's close button, Alt+F4 through XWayland, a task
    // bar) must never end the program behind a child's back: it is taken as Ctrl+X, so a grown-up
    // confirms with "yes". It is a deliberate act already, with no keys to judge.
    window.CloseRequest = [this, &window] {
        desktopClose_ = true;
        window.DeliverKeyDown(kKeyX, kCtrlMask);
        desktopClose_ = false;
    };
}

void Shortcuts::OnKeyDown(int keyCode, int modifiers) {
    if (modifiers != kCtrlMask) return;
    if (!LeadsOut(keyCode) || desktopClose_) {
        Act(keyCode);
        return;
    }
    const std::uint64_t now = window_.GetPlatform().NowMs();
    const HeldKeys& keys = window_.KeysHeld();
    const bool alone = keys.Count() == 2 && keys.IsHeld(kKeyControl) && NothingElsePressedAfter(keyCode, Before(now, kQuietBeforeChordMs));
    pressed_ = alone ? std::optional<PressedChord>(PressedChord{keyCode, now}) : std::nullopt;
}

void Shortcuts::OnKeyUp(int keyCode) {
    if (!pressed_ || pressed_->letter != keyCode) return;
    const PressedChord chord = *pressed_;
    pressed_.reset();
    // Ctrl may already be up: a grown-up lets go of the two keys in either order.
    if (NothingElsePressedAfter(chord.letter, Before(chord.pressedMs, kQuietBeforeChordMs))) Act(chord.letter);
}

bool Shortcuts::NothingElsePressedAfter(int letter, std::uint64_t afterMs) const {
    return window_.KeysHeld().OnlyPressedAfter(afterMs, {kKeyControl, std::uint32_t(letter)});
}

void Shortcuts::Act(int keyCode) {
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
