#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/TestProgram.h"
#include "toolkit/sdl/SdlInput.h"

namespace cg {
namespace {

using test::TestProgram;

struct ShortcutCase {
    const char* what;
    Key key;
    Modifiers held;
    const char* expected;  // "print", "prompt", "panel" or "" for nothing
};

// The modifier keys of `held` pressed (Ctrl, Shift, Alt in that order) and let go around the key,
// after a quiet half second.
void PressWithModifiers(TestProgram& program, Key key, Modifiers held) {
    const struct {
        Modifier modifier;
        Key key;
    } modifiers[] = {{Modifier::Ctrl, Key::Ctrl}, {Modifier::Shift, Key::Shift}, {Modifier::Alt, Key::Alt}};
    program.Wait(Shortcuts::kQuietBeforeChordMs);
    for (const auto& m : modifiers)
        if (held.Has(m.modifier)) program.SendKey(m.key, true);
    program.SendKey(key, true);
    program.SendKey(key, false);
    for (const auto& m : modifiers)
        if (held.Has(m.modifier)) program.SendKey(m.key, false);
}

TEST(Shortcuts, CtrlAloneWithPXOrRAndNothingElse) {
    const ShortcutCase cases[] = {
        {"Ctrl+P", Key::P, Modifier::Ctrl, "print"},
        {"Ctrl+X", Key::X, Modifier::Ctrl, "prompt"},
        {"Ctrl+R", Key::R, Modifier::Ctrl, "panel"},
        {"Ctrl+Shift+X", Key::X, {Modifier::Ctrl, Modifier::Shift}, ""},
        {"Ctrl+Alt+X", Key::X, {Modifier::Ctrl, Modifier::Alt}, ""},
        {"X", Key::X, {}, ""},
        {"Shift+P", Key::P, Modifier::Shift, ""},
        {"Ctrl+S", Key::S, Modifier::Ctrl, ""},
    };
    for (const ShortcutCase& c : cases) {
        TestProgram program;
        program.Start();
        TestProgram& f = program;
        ASSERT_EQ(f.window().Focus(), &f.controls().canvas);
        PressWithModifiers(program, c.key, c.held);
        program.Wait(Printing::kNoticeMs);
        const std::string what = c.what;
        EXPECT_EQ(program.printer.pages.size(), std::string(c.expected) == "print" ? 1u : 0u) << what;
        EXPECT_EQ(f.controls().exitPrompt.Visible(), std::string(c.expected) == "prompt") << what;
        EXPECT_EQ(f.controls().aboutPanel.Visible(), std::string(c.expected) == "panel") << what;
    }
}

TEST(Shortcuts, CtrlPWithTheFocusOnTheCanvasPrintsOnce) {
    TestProgram program;
    program.Start();
    program.TapKey(Key::P, true);
    program.Wait(Printing::kNoticeMs);
    EXPECT_EQ(program.printer.pages.size(), 1u);
}

TEST(Shortcuts, KeysReachOnlyTheFocusedControlAndTheGalleryHasNone) {
    for (const char* name : {"thumbnail7", "backButton"}) {
        TestProgram program;
        program.Start();
        TestProgram& f = program;
        Control& focused = *f.window().Find(name);
        focused.SetVisible(true);
        f.window().SetFocus(&focused);
        ASSERT_EQ(f.window().Focus(), &focused);
        program.TapKey(Key::X, true);
        EXPECT_FALSE(f.controls().exitPrompt.Visible()) << name;
    }
}

TEST(Shortcuts, TheWindowAndExactlyTheMainScreenControlsHaveTheHandler) {
    TestProgram program;
    TestProgram& f = program;
    std::set<std::string> withHandler{"canvas",          "galleryButton", "soundButton",  "musicButton", "eraserButton",
                                      "freshPageButton", "bucketButton",  "pencilButton", "undoButton"};
    for (Control* swatch : f.controls().swatches) withHandler.insert(swatch->Name());
    ASSERT_EQ(withHandler.size(), 21u);
    for (const auto& control : f.window().Controls()) {
        if (control.get() == &f.controls().grownUpCheck) continue;  // the check's own keys: the digits
        EXPECT_EQ(bool(control->KeyDown), withHandler.count(control->Name()) == 1) << control->Name();
        EXPECT_EQ(bool(control->KeyUp), withHandler.count(control->Name()) == 1) << control->Name();
    }
    EXPECT_TRUE(f.window().KeyDown);
    EXPECT_TRUE(f.window().KeyUp);
    // The window's handler is the same routine: with the focus nowhere, Ctrl+R opens the panel.
    program.Start();
    f.window().SetFocus(nullptr);
    program.TapKey(Key::R, true);
    EXPECT_TRUE(f.controls().aboutPanel.Visible());
}

// A keyboard as SDL reports it: each key event carries the modifiers held once that key has
// moved, whatever the program's filter later does with the event.
class SdlKeyboard {
public:
    explicit SdlKeyboard(Window& window) : window_(window) {}
    void Move(SDL_Keycode key, bool down) {
        const Uint16 modifier = ModifierOf(key);
        held_ = Uint16(down ? held_ | modifier : held_ & ~modifier);
        window_.Dispatch(InputEvent{.type = InputEvent::Type::Key, .key = TranslateKey(key, ScancodeOf(key), held_, down)});
    }
    void Tap(SDL_Keycode key) {
        Move(key, true);
        Move(key, false);
    }

private:
    // Left and right keys of a kind are one key; where they lie tells them apart.
    static SDL_Scancode ScancodeOf(SDL_Keycode key) {
        switch (key) {
            case SDLK_LCTRL: return SDL_SCANCODE_LCTRL;
            case SDLK_RCTRL: return SDL_SCANCODE_RCTRL;
            case SDLK_LALT: return SDL_SCANCODE_LALT;
            case SDLK_RALT: return SDL_SCANCODE_RALT;
            case SDLK_LSHIFT: return SDL_SCANCODE_LSHIFT;
            case SDLK_RSHIFT: return SDL_SCANCODE_RSHIFT;
            case SDLK_LGUI: return SDL_SCANCODE_LGUI;
            case SDLK_RGUI: return SDL_SCANCODE_RGUI;
            case SDLK_LEFTBRACKET: return SDL_SCANCODE_LEFTBRACKET;
            case SDLK_RIGHTBRACKET: return SDL_SCANCODE_RIGHTBRACKET;
            default: return key >= SDLK_a && key <= SDLK_z ? SDL_Scancode(SDL_SCANCODE_A + (key - SDLK_a)) : SDL_SCANCODE_UNKNOWN;
        }
    }
    static Uint16 ModifierOf(SDL_Keycode key) {
        switch (key) {
            case SDLK_LCTRL: return KMOD_LCTRL;
            case SDLK_RCTRL: return KMOD_RCTRL;
            case SDLK_LALT: return KMOD_LALT;
            case SDLK_RALT: return KMOD_RALT;
            case SDLK_MODE: return KMOD_MODE;
            case SDLK_LGUI: return KMOD_LGUI;
            case SDLK_RGUI: return KMOD_RGUI;
            case SDLK_LSHIFT: return KMOD_LSHIFT;
            case SDLK_RSHIFT: return KMOD_RSHIFT;
            default: return KMOD_NONE;
        }
    }
    Window& window_;
    Uint16 held_ = KMOD_NONE;
};

// Ctrl chorded with each key the filter withholds, pressed and released in every order: once
// both are up, a plain letter is only a letter, and Ctrl+X still opens the prompt.
TEST(Shortcuts, NoOrderOfCtrlWithAWithheldModifierLeavesCtrlHeld) {
    const struct {
        const char* name;
        SDL_Keycode key;
    } modifiers[] = {{"Alt", SDLK_LALT},      {"AltGr", SDLK_RALT},         {"AltGr as mode switch", SDLK_MODE},
                     {"Super", SDLK_LGUI},    {"right Super", SDLK_RGUI},   {"Shift", SDLK_LSHIFT},
                     {"right Shift", SDLK_RSHIFT}};
    for (const auto& modifier : modifiers) {
        for (const bool ctrlDownFirst : {true, false}) {
            for (const bool ctrlUpFirst : {true, false}) {
                const std::string what = std::string(modifier.name) + (ctrlDownFirst ? ", Ctrl down first" : ", Ctrl down second") +
                                         (ctrlUpFirst ? ", Ctrl up first" : ", Ctrl up second");
                TestProgram program;
                program.Start();
                TestProgram& f = program;
                SdlKeyboard keyboard(f.window());
                const SDL_Keycode first = ctrlDownFirst ? SDLK_LCTRL : modifier.key;
                keyboard.Move(first, true);
                keyboard.Move(first == SDLK_LCTRL ? modifier.key : SDLK_LCTRL, true);
                const SDL_Keycode firstUp = ctrlUpFirst ? SDLK_LCTRL : modifier.key;
                keyboard.Move(firstUp, false);
                keyboard.Move(firstUp == SDLK_LCTRL ? modifier.key : SDLK_LCTRL, false);

                for (const SDL_Keycode letter : {SDLK_x, SDLK_p, SDLK_r}) keyboard.Tap(letter);
                EXPECT_FALSE(f.controls().exitPrompt.Visible()) << what;
                EXPECT_FALSE(f.controls().aboutPanel.Visible()) << what;
                EXPECT_FALSE(f.controls().printingNotice.Visible()) << what;
                program.Wait(Printing::kNoticeMs);
                EXPECT_TRUE(program.printer.pages.empty()) << what;

                program.Wait(Shortcuts::kQuietBeforeChordMs);
                keyboard.Move(SDLK_LCTRL, true);
                keyboard.Tap(SDLK_x);
                keyboard.Move(SDLK_LCTRL, false);
                EXPECT_TRUE(f.controls().exitPrompt.Visible()) << what;
            }
        }
    }
}

// Held together, Ctrl and a withheld modifier: with Alt (or AltGr) every key is withheld; Shift and
// Super are never reported, but they are keys down, so it is no grown-up's chord either.
TEST(Shortcuts, CtrlXWhileAWithheldModifierIsHeld) {
    for (const SDL_Keycode modifier : {SDLK_LALT, SDLK_RALT, SDLK_LSHIFT, SDLK_LGUI}) {
        TestProgram program;
        program.Start();
        SdlKeyboard keyboard(program.window());
        keyboard.Move(SDLK_LCTRL, true);
        keyboard.Move(modifier, true);
        keyboard.Tap(SDLK_x);
        EXPECT_FALSE(program.controls().exitPrompt.Visible()) << SDL_GetKeyName(modifier);
    }
}

// Keys the program has no name for are keys down all the same, each on its own: with one of two
// such keys still held, however long, Ctrl+X is no grown-up's chord; once it is let go, it is.
TEST(Shortcuts, KeysWithoutANameOfTheirOwnCountOneByOne) {
    TestProgram program;
    program.Start();
    SdlKeyboard keyboard(program.window());
    keyboard.Move(SDLK_LEFTBRACKET, true);
    keyboard.Move(SDLK_RIGHTBRACKET, true);
    keyboard.Move(SDLK_LEFTBRACKET, false);
    program.Wait(5000);
    const auto ctrlX = [&] {
        keyboard.Move(SDLK_LCTRL, true);
        keyboard.Tap(SDLK_x);
        keyboard.Move(SDLK_LCTRL, false);
    };
    ctrlX();
    EXPECT_FALSE(program.controls().exitPrompt.Visible());
    keyboard.Move(SDLK_RIGHTBRACKET, false);
    program.Wait(Shortcuts::kQuietBeforeChordMs);
    ctrlX();
    EXPECT_TRUE(program.controls().exitPrompt.Visible());
}

// What a grown-up chord did: the printed pages (a page goes once its notice's three seconds are
// over), the prompt, the panel.
std::string Reached(TestProgram& program) {
    program.Wait(Printing::kNoticeMs);
    std::string reached;
    if (!program.printer.pages.empty()) reached += "print ";
    if (program.controls().exitPrompt.Visible()) reached += "prompt ";
    if (program.controls().aboutPanel.Visible()) reached += "panel ";
    return reached;
}

const char* ChordResult(SDL_Keycode letter) { return letter == SDLK_p ? "print " : letter == SDLK_x ? "prompt " : "panel "; }

// A palm on the keyboard holds Ctrl and the letter among other keys, in any order: nothing. Ctrl
// with the letter alone, after a quiet half second, still works; right after another key it does
// not, and half a second later it does again.
TEST(Shortcuts, APalmOrAChordAmongOtherKeysDoesNothingAndACleanChordWorks) {
    constexpr SDL_Keycode L = SDLK_UNKNOWN;  // stands for the chord's letter in the palms below
    const struct {
        const char* what;
        std::vector<SDL_Keycode> pressed;  // in this order, then let go in the reverse order
        bool releaseInPressOrder;
    } palms[] = {
        {"Ctrl, the letter, then three more", {SDLK_LCTRL, L, SDLK_a, SDLK_s, SDLK_d}, false},
        {"Ctrl, the letter, then three more, let go in press order", {SDLK_LCTRL, L, SDLK_a, SDLK_s, SDLK_d}, true},
        {"others first", {SDLK_q, SDLK_w, SDLK_LCTRL, L, SDLK_e}, false},
        {"the letter before Ctrl", {L, SDLK_LCTRL, SDLK_f, SDLK_g, SDLK_h}, true},
        {"Ctrl among the others", {SDLK_z, SDLK_LCTRL, SDLK_c, L, SDLK_v}, false},
        {"Ctrl with two letters", {SDLK_LCTRL, L, SDLK_t}, true},
        {"Ctrl with two letters, the other first", {SDLK_LCTRL, SDLK_t, L}, false},
        {"both Ctrl keys", {SDLK_LCTRL, SDLK_RCTRL, L}, false},
        {"with Shift", {SDLK_LSHIFT, SDLK_LCTRL, L}, false},
        {"with Super", {SDLK_LCTRL, SDLK_LGUI, L}, true},
    };
    for (const SDL_Keycode letter : {SDLK_p, SDLK_x, SDLK_r}) {
        for (const auto& palm : palms) {
            const std::string what = std::string(SDL_GetKeyName(letter)) + ": " + palm.what;
            TestProgram program;
            program.Start();
            SdlKeyboard keyboard(program.window());
            std::vector<SDL_Keycode> keys = palm.pressed;
            for (SDL_Keycode& key : keys) key = key == L ? letter : key;
            for (const SDL_Keycode key : keys) keyboard.Move(key, true);
            if (!palm.releaseInPressOrder) std::reverse(keys.begin(), keys.end());
            for (const SDL_Keycode key : keys) keyboard.Move(key, false);
            EXPECT_EQ(Reached(program), "") << what;
        }

        const auto chord = [](SdlKeyboard& keyboard, SDL_Keycode key) {
            keyboard.Move(SDLK_LCTRL, true);
            keyboard.Tap(key);
            keyboard.Move(SDLK_LCTRL, false);
        };
        {
            TestProgram program;
            program.Start();
            SdlKeyboard keyboard(program.window());
            program.Wait(Shortcuts::kQuietBeforeChordMs);
            chord(keyboard, letter);
            EXPECT_EQ(Reached(program), ChordResult(letter)) << SDL_GetKeyName(letter) << " alone";
        }
        {
            TestProgram program;
            program.Start();
            SdlKeyboard keyboard(program.window());
            program.Wait(Shortcuts::kQuietBeforeChordMs);
            keyboard.Tap(SDLK_k);
            program.Wait(Shortcuts::kQuietBeforeChordMs - 100);
            chord(keyboard, letter);
            EXPECT_EQ(Reached(program), "") << SDL_GetKeyName(letter) << " 0.4 s after another key";
            program.Wait(Shortcuts::kQuietBeforeChordMs);
            chord(keyboard, letter);
            EXPECT_EQ(Reached(program), ChordResult(letter)) << SDL_GetKeyName(letter) << " half a second later";
        }
        {
            // A key held down by a sleeve: no chord, however long it is held.
            TestProgram program;
            program.Start();
            SdlKeyboard keyboard(program.window());
            keyboard.Move(SDLK_j, true);
            program.Wait(5000);
            chord(keyboard, letter);
            EXPECT_EQ(Reached(program), "") << SDL_GetKeyName(letter) << " with a key held";
        }
    }
}

// The grown-ups' doors, one after the other, as far as each opens: Ctrl+P prints, Ctrl+X opens
// the prompt ("no" closes it), Ctrl+R opens the panel, and its link's check passes.
std::string DoorsThatOpen(TestProgram& program) {
    std::string opened;
    program.TapKey(Key::P, true);
    program.Wait(Printing::kNoticeMs);
    if (!program.printer.pages.empty()) opened += "print ";
    program.TapKey(Key::X, true);
    if (program.controls().exitPrompt.Visible()) {
        opened += "prompt ";
        program.ClickOn(program.controls().noButton);
    }
    program.TapKey(Key::R, true);
    if (program.controls().aboutPanel.Visible()) {
        opened += "panel ";
        program.ClickOn(program.controls().productLink);
        if (program.PassGrownUpCheck() && !program.shell.opened.empty()) opened += "check ";
    }
    return opened;
}

// A key that is down when another window takes the keyboard is let go there, and the window
// never hears of it: were it still counted as held once the keyboard comes back, no grown-up's
// chord would be alone again, nor any digit of the check. So it is with the last digit of a
// passed check let go in the browser its link opened, or a key held while another window came up
// in front.
TEST(Shortcuts, AKeyDownWhenTheFocusWentCountsAsLetGoOnceItIsBack) {
    const struct {
        const char* what;
        void (*away)(TestProgram&);
        void (*back)(TestProgram&);
    } ways[] = {
        {"minimised", [](TestProgram& p) { p.window().Minimize(); },
         [](TestProgram& p) { p.window().Dispatch(InputEvent{InputEvent::Type::Activated}); }},
        {"another window in front", [](TestProgram& p) { p.window().Dispatch(InputEvent{InputEvent::Type::FocusLost}); },
         [](TestProgram& p) { p.window().Dispatch(InputEvent{InputEvent::Type::Exposed}); }},
    };
    const struct {
        const char* what;
        Key key;
    } keys[] = {{"a digit", RowDigitKey(6)}, {"a letter", Key::J}, {"Shift", Key::Shift}};
    for (const auto& way : ways) {
        for (const auto [name, key] : keys) {
            const std::string what = std::string(way.what) + ", " + name + " down";
            TestProgram program;
            program.Start();
            program.SendKey(key, true);
            way.away(program);
            program.MakeKey(key, false);  // let go in the other window: never sent here
            program.Wait(1000);
            way.back(program);
            EXPECT_EQ(DoorsThatOpen(program), "print prompt panel check ") << what;
        }
    }
}

}  // namespace
}  // namespace cg
