#include "toolkit/sdl/SdlKeys.h"

namespace cg {
namespace {

struct KeyCode {
    SDL_Keycode sdl;
    std::uint32_t vk;
};

constexpr KeyCode kKeyTable[] = {
    {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},         {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13},  {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},   {SDLK_ESCAPE, 27},     {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},        {SDLK_HOME, 36},       {SDLK_LEFT, 37},       {SDLK_UP, 38},        {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},       {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45},    {SDLK_DELETE, 46},    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift}, {SDLK_LCTRL, kKeyControl}, {SDLK_RCTRL, kKeyControl}, {SDLK_LALT, kKeyAlt},
    {SDLK_RALT, kKeyAlt},  {SDLK_MODE, kKeyAlt} /* AltGr on some layouts */,  {SDLK_LGUI, kKeyLeftSuper},  {SDLK_RGUI, kKeyRightSuper},  {SDLK_APPLICATION, kKeyMenu}, {SDLK_MENU, kKeyMenu},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
};

std::uint32_t VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::uint32_t('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return std::uint32_t('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + std::uint32_t(key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + std::uint32_t(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    for (const KeyCode& entry : kKeyTable)
        if (entry.sdl == key) return entry.vk;
    return 0;
}

}  // namespace

KeyEvent TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down, Uint32 timestamp) {
    KeyEvent event;
    event.record.keyCode = VirtualKey(key);
    event.record.scanCode = std::uint32_t(scancode);
    event.record.time = timestamp;
    // The Alt key's own press already counts as made with Alt held.
    const bool altHeld = (modifiers & (KMOD_ALT | KMOD_MODE)) != 0 || (down && event.record.keyCode == kKeyAlt);
    if (altHeld) event.record.flags |= kAltHeldFlag;
    event.message = down ? (altHeld ? kAltKeyPress : kKeyPress) : (altHeld ? kAltKeyRelease : kKeyRelease);
    return event;
}

InputEvent TranslateKeyEvent(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down, Uint32 timestamp) {
    InputEvent event{InputEvent::Type::Key};
    event.key = TranslateKey(key, scancode, modifiers, down, timestamp);
    event.modifiers = ModifierMaskOf(modifiers);
    return event;
}

int ModifierMaskOf(Uint16 modifiers) {
    return ((modifiers & KMOD_SHIFT) ? kShiftMask : 0) | ((modifiers & KMOD_CTRL) ? kCtrlMask : 0) |
           ((modifiers & (KMOD_ALT | KMOD_MODE)) ? kAltMask : 0);
}

}  // namespace cg
