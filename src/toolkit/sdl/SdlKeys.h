#pragma once
#include <SDL_keyboard.h>

#include "toolkit/KeyEvent.h"

namespace cg {

// Translates an SDL key event into the record a keyboard filter examines: the virtual-key code,
// the Alt flag, and the message (a key pressed or released with Alt held is a "system" key).
KeyEvent TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down, Uint32 timestamp);

}  // namespace cg
