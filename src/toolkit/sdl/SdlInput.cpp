#include "toolkit/sdl/SdlInput.h"

#include <SDL_events.h>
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

std::optional<InputEvent> TranslateInput(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // a finger, seen below
            out.type = InputEvent::Type::MouseMove;
            out.x = float(e.motion.x);
            out.y = float(e.motion.y);
            out.buttons = MouseButtonsOf(e.motion.state);
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<MouseButton> button = MouseButtonOf(e.button.button);
            if (!button || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
            out.x = float(e.button.x);
            out.y = float(e.button.y);
            out.button = *button;
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The renderer's logical size makes a finger's place a fraction of the scene's.
            out.type = InputEvent::Type::Touch;
            out.touch = e.type == SDL_FINGERDOWN ? TouchPointer::Phase::Down
                        : e.type == SDL_FINGERUP ? TouchPointer::Phase::Up
                                                 : TouchPointer::Phase::Move;
            out.finger = std::int64_t(e.tfinger.fingerId);
            out.x = e.tfinger.x * float(Frame::kWidth);
            out.y = e.tfinger.y * float(Frame::kHeight);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The modifiers as they were when this key moved, not when the queue is read: a quick
            // Alt+Tab must still carry Alt if Alt was let go before it was handled.
            out.type = InputEvent::Type::Key;
            out.key = TranslateKey(e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod, e.type == SDL_KEYDOWN);
            return out;
        case SDL_QUIT:  // a signal or a log-out
            out.type = InputEvent::Type::Quit;
            return out;
        default: return std::nullopt;
    }
}

}  // namespace cg
