#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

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
    // Shift is withheld, so it never shows in the mask: Ctrl+Shift+R is Ctrl+R to the program.
    program.SendKey(kKeyShift, true);
    program.Key(kR, true);
    program.SendKey(kKeyShift, false);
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
        f.controls().canvas.KeyDown(int(c.key), c.mask);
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
    for (const auto& control : f.window().Controls())
        EXPECT_EQ(bool(control->KeyDown), withHandler.count(control->Name()) == 1) << control->Name();
    EXPECT_TRUE(f.window().KeyDown);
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
        window_.Dispatch(TranslateKeyEvent(key, SDL_SCANCODE_UNKNOWN, held_, down, 0));
    }
    void Tap(SDL_Keycode key) {
        Move(key, true);
        Move(key, false);
    }

private:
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

                keyboard.Move(SDLK_LCTRL, true);
                keyboard.Tap(SDLK_x);
                keyboard.Move(SDLK_LCTRL, false);
                EXPECT_TRUE(f.controls().exitPrompt.Visible()) << what;
            }
        }
    }
}

// Held together, Ctrl and a withheld modifier: with Alt (or AltGr) every key is withheld; Shift and
// Super are never reported, so to the shortcuts it is Ctrl alone.
TEST(Shortcuts, CtrlXWhileAWithheldModifierIsHeld) {
    const struct {
        SDL_Keycode key;
        bool prompt;
    } cases[] = {{SDLK_LALT, false}, {SDLK_RALT, false}, {SDLK_LSHIFT, true}, {SDLK_LGUI, true}};
    for (const auto& c : cases) {
        TestProgram program;
        program.Start();
        SdlKeyboard keyboard(program.window());
        keyboard.Move(SDLK_LCTRL, true);
        keyboard.Move(c.key, true);
        keyboard.Tap(SDLK_x);
        EXPECT_EQ(program.controls().exitPrompt.Visible(), c.prompt) << SDL_GetKeyName(c.key);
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
