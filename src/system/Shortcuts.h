#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/Controls.h"

namespace cg {

// The grown-ups' shortcuts, Ctrl+P (print), Ctrl+X (the exit prompt), Ctrl+R (the about panel),
// Ctrl+Z (undo) and Ctrl+Y (redo), reached from the window and the main screen's controls; the gallery and the
// overlays' buttons have no key handler, so a key while one of them has the focus does nothing.
//
// Ctrl+P, Ctrl+X and Ctrl+R lead out of the colouring (to the printer, the way out, the links), so
// they must be meant: Ctrl and the letter are the only keys down, no other key was pressed in the
// half second before, and none is pressed until the letter is let go, when the shortcut acts. A
// palm on the keyboard, a key held down by a sleeve or Ctrl with two letters does nothing; a
// grown-up's Ctrl+X feels the same as ever.
class Shortcuts {
public:
    static constexpr std::uint64_t kQuietBeforeChordMs = 500;

    // What each shortcut does; the application connects them to the features.
    struct Actions {
        std::function<void()> print, exitPrompt, aboutPanel, undo, redo;
    };

    Shortcuts(Window& window, const Controls& controls, Actions actions);

private:
    // Ctrl must be the only modifier held: Ctrl+Shift+P is no shortcut.
    void OnKeyDown(Key key, Modifiers modifiers);
    void OnKeyUp(Key key);
    // No key but Ctrl and this letter was pressed later than `afterMs`.
    bool NothingElsePressedAfter(Key letter, std::uint64_t afterMs) const;
    void Act(Key key);

    struct PressedChord {
        Key letter;
        std::uint64_t pressedMs;
    };

    Window& window_;
    Actions actions_;
    std::optional<PressedChord> pressed_;  // a clean chord whose letter is still down
    bool desktopClose_ = false;            // the desktop's close request, delivered as Ctrl+X
};

}  // namespace cg
