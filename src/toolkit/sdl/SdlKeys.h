#pragma once
#include <SDL_keyboard.h>

#include "toolkit/Platform.h"

namespace cg {

// Translates an SDL key event into the record a keyboard filter examines: the virtual-key code,
// the Alt flag, and the message (a key pressed or released with Alt held is a "system" key).
KeyEvent TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down, Uint32 timestamp);

// The same key as an input event, with the modifiers SDL reports held at that key.
InputEvent TranslateKeyEvent(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down, Uint32 timestamp);

// SDL's modifier state as the program's mask: Shift, Ctrl and Alt (AltGr counts as Alt).
int ModifierMaskOf(Uint16 modifiers);

}  // namespace cg
