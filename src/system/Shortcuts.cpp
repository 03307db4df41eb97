#include "system/Shortcuts.h"

#include "canvas/Printing.h"
#include "canvas/Undo.h"
#include "screens/Overlays.h"

namespace cg {
namespace {

// The shortcuts that lead a child out of the colouring if hit by chance.
bool LeadsOut(Key key) { return key == Key::P || key == Key::X || key == Key::R; }

std::uint64_t Before(std::uint64_t ms, std::uint64_t span) { return ms > span ? ms - span : 0; }

}  // namespace

Shortcuts::Shortcuts(Window& window, const Controls& controls, Printing& printing, Overlays& overlays, Undo& undo)
    : window_(window), printing_(printing), overlays_(overlays), undo_(undo) {
    const auto down = [this](Key key, Modifiers modifiers) { OnKeyDown(key, modifiers); };
    const auto up = [this](Key key, Modifiers) { OnKeyUp(key); };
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
        window.DeliverKeyDown(Key::X, Modifier::Ctrl);
        desktopClose_ = false;
    };
}

void Shortcuts::OnKeyDown(Key key, Modifiers modifiers) {
    if (modifiers != Modifier::Ctrl) return;
    if (!LeadsOut(key) || desktopClose_) {
        Act(key);
        return;
    }
    const std::uint64_t now = window_.GetPlatform().NowMs();
    const HeldKeys& keys = window_.KeysHeld();
    const bool alone = keys.Count() == 2 && keys.IsHeld(Key::Ctrl) && NothingElsePressedAfter(key, Before(now, kQuietBeforeChordMs));
    pressed_ = alone ? std::optional<PressedChord>(PressedChord{key, now}) : std::nullopt;
}

void Shortcuts::OnKeyUp(Key key) {
    if (!pressed_ || pressed_->letter != key) return;
    const PressedChord chord = *pressed_;
    pressed_.reset();
    // Ctrl may already be up: a grown-up lets go of the two keys in either order.
    if (NothingElsePressedAfter(chord.letter, Before(chord.pressedMs, kQuietBeforeChordMs))) Act(chord.letter);
}

bool Shortcuts::NothingElsePressedAfter(Key letter, std::uint64_t afterMs) const {
    return window_.KeysHeld().OnlyPressedAfter(afterMs, {Key::Ctrl, letter});
}

void Shortcuts::Act(Key key) {
    switch (key) {
        case Key::P: printing_.PrintPage(); break;
        case Key::X: overlays_.ShowExitPrompt(); break;
        case Key::R: overlays_.ShowAboutPanel(); break;
        case Key::Z: undo_.TakeBack(); break;
        case Key::Y: undo_.BringBack(); break;
        default: break;
    }
}

}  // namespace cg
