#pragma once
#include <cstdint>

#include "toolkit/FlagSet.h"

namespace cg {

// The keys the program tells apart. Every other key is Other; it is still a key down, and the
// event's physical key tells it from the rest.
enum class Key {
    Other,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,  // the row above the letters
    Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,                      // the number pad
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Tab, Enter, Space, Backspace, Semicolon, Comma, Period, Slash,
    Shift, Ctrl, Alt,  // either side; AltGr counts as Alt
    LeftSuper, RightSuper, Menu,
};

// The letter key for 'A'..'Z'.
constexpr Key LetterKey(char letter) { return Key(int(Key::A) + (letter - 'A')); }
// The key of a digit on the row above the letters, and on the number pad.
constexpr Key RowDigitKey(int digit) { return Key(int(Key::Digit0) + digit); }
constexpr Key PadDigitKey(int digit) { return Key(int(Key::Pad0) + digit); }
// The digit a key types, from the row or the pad; -1 for any other key.
constexpr int DigitOf(Key key) {
    if (key >= Key::Digit0 && key <= Key::Digit9) return int(key) - int(Key::Digit0);
    if (key >= Key::Pad0 && key <= Key::Pad9) return int(key) - int(Key::Pad0);
    return -1;
}

enum class Modifier { Shift, Ctrl, Alt };
using Modifiers = FlagSet<Modifier>;

// One key pressed or let go (an auto-repeat presses it again).
struct KeyEvent {
    Key key = Key::Other;
    bool pressed = true;
    // The modifier keys really held as the key moved, read from the keyboard's state rather than
    // remembered from earlier events: a release that the keyboard filter drops must not leave a
    // modifier held in the program's mind.
    Modifiers modifiers{};
    // Which key of the keyboard moved: tells apart two keys that mean the same (the two Ctrl
    // keys) and the keys that are all Other. Zero when the keyboard does not say.
    std::uint32_t physicalKey = 0;
};

}  // namespace cg
