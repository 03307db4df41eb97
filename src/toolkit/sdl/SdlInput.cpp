#include "toolkit/sdl/SdlInput.h"

#include <SDL_mouse.h>

namespace cg {
namespace {

template <class From, class To>
struct Pair {
    From sdl;
    To ours;
};

// The keys that are no letter, digit or function key.
constexpr Pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},      {SDLK_TAB, Key::Tab},          {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},     {SDLK_SPACE, Key::Space},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_COMMA, Key::Comma},     {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},        {SDLK_LSHIFT, Key::Shift},     {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Ctrl},         {SDLK_RCTRL, Key::Ctrl},       {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},           {SDLK_MODE, Key::Alt} /* AltGr on some layouts */,
    {SDLK_LGUI, Key::LeftSuper},     {SDLK_RGUI, Key::RightSuper},  {SDLK_APPLICATION, Key::Menu},
    {SDLK_MENU, Key::Menu},
};

constexpr Pair<Uint16, Modifier> kModifiers[] = {
    {KMOD_SHIFT, Modifier::Shift}, {KMOD_CTRL, Modifier::Ctrl}, {KMOD_ALT | KMOD_MODE, Modifier::Alt}};

constexpr Pair<Uint8, MouseButton> kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right}, {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

// The key `steps` after `first`, in a run of keys that lie in the same order in SDL and here.
template <class Number>
Key Offset(Key first, Number steps) { return Key(int(first) + int(steps)); }

}  // namespace

Key KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(Key::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(Key::Digit0, key - SDLK_0);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(Key::Pad1, key - SDLK_KP_1);
    if (key == SDLK_KP_0) return Key::Pad0;
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(Key::F1, key - SDLK_F1);
    for (const auto& entry : kKeys)
        if (entry.sdl == key) return entry.ours;
    return Key::Other;
}

Modifiers ModifiersOf(Uint16 modifiers) {
    Modifiers held;
    for (const auto& entry : kModifiers)
        if ((modifiers & entry.sdl) != 0) held = held.With(entry.ours);
    return held;
}

KeyEvent TranslateKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers, bool down) {
    return KeyEvent{KeyOf(key), down, ModifiersOf(modifiers), std::uint32_t(scancode)};
}

std::optional<MouseButton> MouseButtonOf(Uint8 button) {
    for (const auto& entry : kButtons)
        if (entry.sdl == button) return entry.ours;
    return std::nullopt;
}

MouseButtons MouseButtonsOf(Uint32 state) {
    MouseButtons held;
    for (const auto& entry : kButtons)
        if ((state & SDL_BUTTON(entry.sdl)) != 0) held = held.With(entry.ours);
    return held;
}

}  // namespace cg
