#include "system/Shortcuts.h"

namespace cg {
namespace {

// The shortcuts that lead a child out of the colouring if hit by chance.
bool LeadsOut(Key key) { return key == Key::P || key == Key::X || key == Key::R; }

std::uint64_t Before(std::uint64_t ms, std::uint64_t span) { return ms > span ? ms - span : 0; }

}  // namespace

Shortcuts::Shortcuts(Window& window, const Controls& controls, Actions actions) : window_(window), actions_(std::move(actions)) {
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
        case Key::P: actions_.print(); break;
        case Key::X: actions_.exitPrompt(); break;
        case Key::R: actions_.aboutPanel(); break;
        case Key::Z: actions_.undo(); break;
        case Key::Y: actions_.redo(); break;
        default: break;
    }
}

}  // namespace cg
