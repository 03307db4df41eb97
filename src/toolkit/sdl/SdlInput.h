#pragma once
#include <SDL_keyboard.h>

#include <optional>

#include "toolkit/Keys.h"
#include "toolkit/Mouse.h"
#include "toolkit/Platform.h"

union SDL_Event;

namespace cg {

// SDL's keys, modifiers and mouse buttons in the toolkit's terms: the one place they are mapped.

Key KeyOf(SDL_Keycode key);
// Shift, Ctrl and Alt (AltGr counts as Alt).
Modifiers ModifiersOf(Uint16 modifiers);
// A key moving, with the modifiers SDL reports held as it moved.
KeyEvent TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down);

// Left, right or middle; none for the buttons the program has no use for.
std::optional<MouseButton> MouseButtonOf(Uint8 button);
// The buttons of SDL's button state.
MouseButtons MouseButtonsOf(Uint32 state);

// The pointer, the fingers, the keys and the end of the session as the toolkit's input; none for
// what the window's state must answer (its own events) or the program has no use for.
std::optional<InputEvent> TranslateInput(const SDL_Event& event);

}  // namespace cg
