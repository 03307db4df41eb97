#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/TestProgram.h"
#include "toolkit/sdl/SdlInput.h"

namespace cg {
namespace {

using test::TestProgram;

struct FilterCase {
    const char* what;
    Key key;
    bool pressed;
    Modifiers held;
    bool discarded;
};

// Every key moving while Alt is held is withheld; so are the Super keys, the menu key, Alt and
// Shift, on press and release.
const FilterCase kFilterCases[] = {
    {"Alt+Tab", Key::Tab, true, Modifier::Alt, true},
    {"Alt+F4", Key::F4, true, Modifier::Alt, true},
    {"Alt+Esc", Key::Escape, true, Modifier::Alt, true},
    {"Alt+Tab released", Key::Tab, false, Modifier::Alt, true},
    {"Alt pressed", Key::Alt, true, Modifier::Alt, true},
    {"Alt released", Key::Alt, false, {}, true},
    {"left Super pressed", Key::LeftSuper, true, {}, true},
    {"left Super released", Key::LeftSuper, false, {}, true},
    {"right Super pressed", Key::RightSuper, true, {}, true},
    {"right Super released", Key::RightSuper, false, {}, true},
    {"menu key pressed", Key::Menu, true, {}, true},
    {"menu key released", Key::Menu, false, {}, true},
    {"Shift pressed", Key::Shift, true, Modifier::Shift, true},
    {"Shift released", Key::Shift, false, {}, true},
    {"Escape", Key::Escape, true, {}, false},
    {"F1", Key::F1, true, {}, false},
    {"Ctrl of Ctrl+Esc", Key::Ctrl, true, Modifier::Ctrl, false},
    {"Esc of Ctrl+Esc", Key::Escape, true, Modifier::Ctrl, false},
    {"P", Key::P, true, {}, false},
    {"P released", Key::P, false, {}, false},
};

TEST(KeyboardFilter, DiscardsAltCombinationsAndTheSystemKeysAndPassesTheRest) {
    for (const FilterCase& c : kFilterCases) EXPECT_EQ(KeyboardLock::Withholds(KeyEvent{c.key, c.pressed, c.held, 42}), c.discarded) << c.what;
}

TEST(KeyboardFilter, WithheldKeysNeverReachAHandlerNorTheModifiers) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    // Alt held: Ctrl+X arrives with Alt among its modifiers and is dropped.
    program.SendKey(Key::Alt, true);
    program.SendKey(Key::Ctrl, true);
    program.SendKey(Key::X, true);
    EXPECT_FALSE(f.controls().exitPrompt.Visible());
    program.SendKey(Key::X, false);
    program.SendKey(Key::Ctrl, false);
    program.SendKey(Key::Alt, false);
    // Shift is withheld, so it never shows in the mask; but it is a key down, so Ctrl+Shift+R is
    // no grown-up's chord. Let go, Ctrl+R is.
    program.SendKey(Key::Shift, true);
    program.TapKey(Key::R, true);
    EXPECT_FALSE(f.controls().aboutPanel.Visible());
    program.SendKey(Key::Shift, false);
    program.TapKey(Key::R, true);
    EXPECT_TRUE(f.controls().aboutPanel.Visible());
}

TEST(KeyboardFilter, InstalledFirstAndRemovedOnEveryExit) {
    {
        TestProgram program;
        program.Start();
        EXPECT_EQ(program.platform.calls.front(), "lock keyboard");
        program.app->Quit();
        EXPECT_EQ(program.app->ExitStatus(), 0);
        EXPECT_FALSE(program.platform.keyboardLocked);
        EXPECT_FALSE(program.window().KeyboardFilter);
    }
    {
        // The desktop closes the window (log-off): the unload handler alone removes it.
        TestProgram program;
        program.Start();
        program.window().Dispatch(InputEvent{InputEvent::Type::Quit});
        EXPECT_FALSE(program.platform.keyboardLocked);
        EXPECT_FALSE(program.window().KeyboardFilter);
    }
}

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

struct SdlKeyCase {
    const char* what;
    SDL_Keycode key;
    Uint16 modifiers;
    bool down;
    Key expected;
    bool altHeld;
    bool discarded;
};

// The desktop's keys as the filter sees them: Alt (or AltGr) held marks every key, and each
// side's Shift, Ctrl and Alt become the one key.
TEST(SdlInput, KeysTranslateIntoWhatTheLockJudges) {
    const SdlKeyCase cases[] = {
        {"Alt+Tab", SDLK_TAB, KMOD_LALT, true, Key::Tab, true, true},
        {"Alt+F4", SDLK_F4, KMOD_LALT, true, Key::F4, true, true},
        {"AltGr+Escape", SDLK_ESCAPE, KMOD_RALT, true, Key::Escape, true, true},
        {"left Alt pressed", SDLK_LALT, KMOD_LALT, true, Key::Alt, true, true},
        {"left Alt released", SDLK_LALT, KMOD_NONE, false, Key::Alt, false, true},
        {"AltGr as mode switch", SDLK_MODE, KMOD_MODE, true, Key::Alt, true, true},
        {"left Super", SDLK_LGUI, KMOD_LGUI, true, Key::LeftSuper, false, true},
        {"right Super released", SDLK_RGUI, KMOD_NONE, false, Key::RightSuper, false, true},
        {"Menu", SDLK_APPLICATION, KMOD_NONE, true, Key::Menu, false, true},
        {"right Shift", SDLK_RSHIFT, KMOD_RSHIFT, true, Key::Shift, false, true},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, true, Key::Escape, false, false},
        {"F1", SDLK_F1, KMOD_NONE, true, Key::F1, false, false},
        {"Esc of Ctrl+Esc", SDLK_ESCAPE, KMOD_LCTRL, true, Key::Escape, false, false},
        {"X of Ctrl+X", SDLK_x, KMOD_RCTRL, true, Key::X, false, false},
        {"right Ctrl", SDLK_RCTRL, KMOD_RCTRL, true, Key::Ctrl, false, false},
        {"7 on the number pad", SDLK_KP_7, KMOD_NONE, true, Key::Pad7, false, false},
        {"0 on the row", SDLK_0, KMOD_NONE, true, Key::Digit0, false, false},
    };
    for (const SdlKeyCase& c : cases) {
        const KeyEvent event = TranslateKey(c.key, SDL_SCANCODE_UNKNOWN, c.modifiers, c.down);
        EXPECT_EQ(event.key, c.expected) << c.what;
        EXPECT_EQ(event.pressed, c.down) << c.what;
        EXPECT_EQ(event.modifiers.Has(Modifier::Alt), c.altHeld) << c.what;
        EXPECT_EQ(KeyboardLock::Withholds(event), c.discarded) << c.what;
    }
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

// The desktop's close (a window manager's button, Alt+F4 through XWayland, a task bar) is Ctrl+X:
// the prompt opens and the program runs on until a grown-up says "yes". A signal still ends it,
// with the keyboard given back.
// Until the scene shows, the window lies on screen as a cover but takes no input: what a child
// does during the title card changes nothing.
TEST(KeyboardFilter, InputDuringTheFirstPauseReachesNoHandler) {
    TestProgram program;
    for (const InputEvent& event : {program.MakeKey(Key::Ctrl, true), program.MakeKey(Key::X, true), program.MakeKey(Key::X, false),
                                    program.MakeKey(Key::Ctrl, false), InputEvent{InputEvent::Type::CloseRequest}})
        program.platform.Queue(event);
    const Control& music = program.controls().musicButton;
    for (const auto type : {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent click{type, music.Left() + 5, music.Top() + 5};
        click.button = MouseButton::Left;
        program.platform.Queue(click);
    }
    program.Start();
    ASSERT_TRUE(program.platform.queue.empty());
    EXPECT_FALSE(program.controls().exitPrompt.Visible());
    EXPECT_FALSE(program.app->music().On());
    EXPECT_NE(program.controls().musicButton.PicturePath().find("MUSICOFF2.JPG"), std::string::npos) << "no hover picture either";
}

TEST(CloseRequest, OpensTheExitPromptAndTheProgramRunsOn) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    f.window().Dispatch(InputEvent{InputEvent::Type::CloseRequest});
    EXPECT_TRUE(f.controls().exitPrompt.Visible());
    EXPECT_FALSE(f.window().Unloaded());
    EXPECT_TRUE(program.platform.keyboardLocked);
    program.ClickOn(f.controls().noButton);
    EXPECT_FALSE(f.controls().exitPrompt.Visible());

    f.window().Dispatch(InputEvent{InputEvent::Type::Quit});
    EXPECT_TRUE(f.window().Unloaded());
    EXPECT_FALSE(program.platform.keyboardLocked);
}

}  // namespace
}  // namespace cg
