#include <gtest/gtest.h>

#include <string>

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
