#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/TestProgram.h"
#include "toolkit/sdl/SdlKeys.h"

namespace cg {
namespace {

using test::TestProgram;

constexpr std::uint32_t kP = 80, kX = 88, kR = 82;

struct FilterCase {
    const char* what;
    std::int32_t message;
    std::uint32_t vk;
    std::uint32_t flags;
    bool discarded;
};

// Alt combinations carry the Alt flag on their events; the Windows keys, the menu key, Alt and
// Shift are withheld on press and release.
const FilterCase kFilterCases[] = {
    {"Alt+Tab", kAltKeyPress, kKeyTab, kAltHeldFlag, true},
    {"Alt+F4", kAltKeyPress, kKeyF4, kAltHeldFlag, true},
    {"Alt+Esc", kAltKeyPress, kKeyEscape, kAltHeldFlag, true},
    {"Alt+Tab released", kAltKeyRelease, kKeyTab, kAltHeldFlag, true},
    {"Alt pressed", kAltKeyPress, kKeyAlt, kAltHeldFlag, true},
    {"Alt released", kKeyRelease, kKeyAlt, 0, true},
    {"left Windows key pressed", kKeyPress, kKeyLeftSuper, 0, true},
    {"left Windows key released", kKeyRelease, kKeyLeftSuper, 0, true},
    {"right Windows key pressed", kKeyPress, kKeyRightSuper, 0, true},
    {"right Windows key released", kKeyRelease, kKeyRightSuper, 0, true},
    {"menu key pressed", kKeyPress, kKeyMenu, 0, true},
    {"menu key released", kKeyRelease, kKeyMenu, 0, true},
    {"Shift pressed", kKeyPress, kKeyShift, 0, true},
    {"Shift released", kKeyRelease, kKeyShift, 0, true},
    {"Escape", kKeyPress, kKeyEscape, 0, false},
    {"F1", kKeyPress, kKeyF1, 0, false},
    {"Ctrl of Ctrl+Esc", kKeyPress, kKeyControl, 0, false},
    {"Esc of Ctrl+Esc", kKeyPress, kKeyEscape, 0, false},
    {"P", kKeyPress, kP, 0, false},
    {"P released", kKeyRelease, kP, 0, false},
};

TEST(KeyboardFilter, DiscardsAltCombinationsAndTheSystemKeysAndPassesTheRest) {
    for (const FilterCase& c : kFilterCases) {
        const KeyEvent event{c.message, KeyRecord{c.vk, 42, c.flags, 1234, 7}};
        EXPECT_EQ(KeyboardLock::Withholds(event), c.discarded) << c.what;
    }
}

TEST(KeyboardFilter, PassesWhatIsNoKeyPressOrRelease) {
    for (std::int32_t message : {258 /* a character */, 0}) EXPECT_FALSE(KeyboardLock::Withholds(KeyEvent{message, KeyRecord{kKeyTab, 0, kAltHeldFlag, 0, 0}}));
}

TEST(KeyboardFilter, WithheldKeysNeverReachAHandlerNorTheModifierMask) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    // Alt held: Ctrl+X arrives with the Alt flag and is dropped.
    program.SendKey(kKeyAlt, true, kAltHeldFlag);
    program.SendKey(kKeyControl, true, kAltHeldFlag);
    program.SendKey(kX, true, kAltHeldFlag);
    EXPECT_FALSE(f.controls().exitPrompt.Visible());
    program.SendKey(kX, false, kAltHeldFlag);
    program.SendKey(kKeyControl, false, kAltHeldFlag);
    program.SendKey(kKeyAlt, false);
    // Shift is withheld, so it never shows in the mask; but it is a key down, so Ctrl+Shift+R is
    // no grown-up's chord. Let go, Ctrl+R is.
    program.SendKey(kKeyShift, true);
    program.Key(kR, true);
    EXPECT_FALSE(f.controls().aboutPanel.Visible());
    program.SendKey(kKeyShift, false);
    program.Key(kR, true);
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
    std::uint32_t key;
    int mask;
    const char* expected;  // "print", "prompt", "panel" or "" for nothing
};

// The modifiers of `mask` held around the key, Alt with its flag on every event, after a quiet
// half second.
void PressWithModifiers(TestProgram& program, std::uint32_t key, int mask) {
    const std::uint32_t alt = (mask & kAltMask) ? std::uint32_t(kAltHeldFlag) : 0u;
    const struct {
        int bit;
        std::uint32_t code;
    } modifiers[] = {{kCtrlMask, kKeyControl}, {kShiftMask, kKeyShift}, {kAltMask, kKeyAlt}};
    program.Wait(Shortcuts::kQuietBeforeChordMs);
    for (const auto& m : modifiers)
        if (mask & m.bit) program.SendKey(m.code, true, alt);
    program.SendKey(key, true, alt);
    program.SendKey(key, false, alt);
    for (const auto& m : modifiers)
        if (mask & m.bit) program.SendKey(m.code, false, m.code == kKeyAlt ? 0 : alt);
}

TEST(Shortcuts, CtrlAloneWithPXOrRAndNothingElse) {
    const ShortcutCase cases[] = {
        {kP, kCtrlMask, "print"}, {kX, kCtrlMask, "prompt"}, {kR, kCtrlMask, "panel"},
        {kX, kCtrlMask | kShiftMask, ""}, {kX, kCtrlMask | kAltMask, ""}, {kX, 0, ""},
        {kP, kShiftMask, ""}, {83 /* S */, kCtrlMask, ""},
    };
    for (const ShortcutCase& c : cases) {
        TestProgram program;
        program.Start();
        TestProgram& f = program;
        ASSERT_EQ(f.window().Focus(), &f.controls().canvas);
        PressWithModifiers(program, c.key, c.mask);
        const std::string what = std::to_string(c.key) + " mask " + std::to_string(c.mask);
        EXPECT_EQ(program.printer.pages.size(), std::string(c.expected) == "print" ? 1u : 0u) << what;
        EXPECT_EQ(f.controls().exitPrompt.Visible(), std::string(c.expected) == "prompt") << what;
        EXPECT_EQ(f.controls().aboutPanel.Visible(), std::string(c.expected) == "panel") << what;
    }
}

TEST(Shortcuts, CtrlPWithTheFocusOnTheCanvasPrintsOnce) {
    TestProgram program;
    program.Start();
    program.Key(kP, true);
    EXPECT_EQ(program.printer.pages.size(), 1u);
    EXPECT_EQ(std::count(program.printer.calls.begin(), program.printer.calls.end(), "end"), 1);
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
        program.Key(kX, true);
        EXPECT_FALSE(f.controls().exitPrompt.Visible()) << name;
    }
}

TEST(Shortcuts, TheWindowAndExactlyTheMainScreenControlsHaveTheHandler) {
    TestProgram program;
    TestProgram& f = program;
    std::set<std::string> withHandler{"canvas",          "galleryButton", "soundButton",  "musicButton", "eraserButton",
                                      "freshPageButton", "bucketButton",  "pencilButton", "undoButton"};
    for (PictureBox* swatch : f.controls().swatches) withHandler.insert(swatch->Name());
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
    program.Key(kR, true);
    EXPECT_TRUE(f.controls().aboutPanel.Visible());
}

struct SdlKeyCase {
    const char* what;
    SDL_Keycode key;
    Uint16 modifiers;
    bool down;
    std::uint32_t vk;
    std::int32_t message;
    bool discarded;
};

// The desktop's keys as the filter sees them: Alt held marks every key, the Super keys and the
// menu key become the Windows keys, and each side's Shift and Alt become the one code.
TEST(SdlKeys, TranslateIntoTheRecordTheFilterJudges) {
    const SdlKeyCase cases[] = {
        {"Alt+Tab", SDLK_TAB, KMOD_LALT, true, kKeyTab, kAltKeyPress, true},
        {"Alt+F4", SDLK_F4, KMOD_LALT, true, kKeyF4, kAltKeyPress, true},
        {"AltGr+Escape", SDLK_ESCAPE, KMOD_RALT, true, kKeyEscape, kAltKeyPress, true},
        {"left Alt pressed", SDLK_LALT, KMOD_LALT, true, kKeyAlt, kAltKeyPress, true},
        {"left Alt released", SDLK_LALT, KMOD_NONE, false, kKeyAlt, kKeyRelease, true},
        {"AltGr as mode switch", SDLK_MODE, KMOD_MODE, true, kKeyAlt, kAltKeyPress, true},
        {"left Super", SDLK_LGUI, KMOD_LGUI, true, kKeyLeftSuper, kKeyPress, true},
        {"right Super released", SDLK_RGUI, KMOD_NONE, false, kKeyRightSuper, kKeyRelease, true},
        {"Menu", SDLK_APPLICATION, KMOD_NONE, true, kKeyMenu, kKeyPress, true},
        {"right Shift", SDLK_RSHIFT, KMOD_RSHIFT, true, kKeyShift, kKeyPress, true},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, true, kKeyEscape, kKeyPress, false},
        {"F1", SDLK_F1, KMOD_NONE, true, kKeyF1, kKeyPress, false},
        {"Esc of Ctrl+Esc", SDLK_ESCAPE, KMOD_LCTRL, true, kKeyEscape, kKeyPress, false},
        {"X of Ctrl+X", SDLK_x, KMOD_RCTRL, true, kX, kKeyPress, false},
        {"right Ctrl", SDLK_RCTRL, KMOD_RCTRL, true, kKeyControl, kKeyPress, false},
    };
    for (const SdlKeyCase& c : cases) {
        const KeyEvent event = TranslateKey(c.key, SDL_SCANCODE_UNKNOWN, c.modifiers, c.down, 0);
        EXPECT_EQ(event.record.keyCode, c.vk) << c.what;
        EXPECT_EQ(event.message, c.message) << c.what;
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
        window_.Dispatch(TranslateKeyEvent(key, ScancodeOf(key), held_, down, 0));
    }
    void Tap(SDL_Keycode key) {
        Move(key, true);
        Move(key, false);
    }

private:
    // Left and right keys of a kind share a key code; the scan code tells them apart.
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

// What a grown-up chord did: the printed pages, the prompt, the panel.
std::string Reached(TestProgram& program) {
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

// The desktop's close (a window manager's button, Alt+F4 through XWayland, a task bar) is Ctrl+X:
// the prompt opens and the program runs on until a grown-up says "yes". A signal still ends it,
// with the keyboard given back.
// Until the scene shows, the window lies on screen as a cover but takes no input: what a child
// does during the title card changes nothing.
TEST(KeyboardFilter, InputDuringTheFirstPauseReachesNoHandler) {
    TestProgram program;
    for (const InputEvent& event : {program.MakeKey(kKeyControl, true), program.MakeKey(kX, true), program.MakeKey(kX, false),
                                    program.MakeKey(kKeyControl, false), InputEvent{InputEvent::Type::CloseRequest}})
        program.platform.Queue(event);
    const Control& music = program.controls().musicButton;
    for (const auto type : {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent click{type, music.Left() + 5, music.Top() + 5};
        click.button = type == InputEvent::Type::MouseMove ? 0 : kLeftButton;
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
