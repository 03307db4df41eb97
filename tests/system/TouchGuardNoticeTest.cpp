#include <gtest/gtest.h>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

void FingerTaps(TestProgram& program) {
    program.Touch(TouchPointer::Phase::Down, 1, 400, 300);
    program.Touch(TouchPointer::Phase::Up, 1, 400, 300);
    program.Wait(100);
}

// The card shows only where all three hold: a touch screen, a desktop with gestures of its own,
// and its guard not on; never in the kiosk.
TEST(TouchGuardNotice, ShownOnlyWithATouchScreenAndTheGuardMissing) {
    struct Case {
        bool touchScreen;
        GestureGuardState guard;
        bool kiosk;
        bool shown;
    };
    const Case cases[] = {
        {true, GestureGuardState::Missing, false, true},
        {false, GestureGuardState::Missing, false, false},
        {true, GestureGuardState::Active, false, false},
        {true, GestureGuardState::NotNeeded, false, false},
        {true, GestureGuardState::Missing, true, false},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.kiosk = c.kiosk;
        TestProgram program(settings);
        program.platform.touchScreenAttached = c.touchScreen;
        program.gestureGuard.state = c.guard;
        program.Start();
        FingerTaps(program);
        EXPECT_EQ(program.app->touchGuardNotice().Shown(), c.shown)
            << "touch screen " << c.touchScreen << ", guard " << int(c.guard) << ", kiosk " << c.kiosk;
        if (c.shown) {
            const Control& card = *program.window().Find("touchGuardNotice");
            program.window().RenderNow();
            const Picture& picture = *card.GetPicture();
            EXPECT_EQ(program.window().LastFrame().ColourAt(int(card.Left()) + card.Width() / 2, int(card.Top()) + card.Height() / 2),
                      picture.ColourAt(picture.width / 2, picture.height / 2));
        }
    }
}

// A grown-up switches the guard on while the book runs: the card goes at a tap after that, and the
// desktop is asked at most once a second however fast the child taps.
TEST(TouchGuardNotice, GoesOnceTheGuardIsOnAskingAtMostOnceASecond) {
    TestProgram program;
    program.platform.touchScreenAttached = true;
    program.gestureGuard.state = GestureGuardState::Missing;
    program.Start();
    FingerTaps(program);
    ASSERT_TRUE(program.app->touchGuardNotice().Shown());
    const int asked = program.gestureGuard.asked;
    for (int i = 0; i < 5; ++i) FingerTaps(program);
    EXPECT_LE(program.gestureGuard.asked, asked + 1);

    program.gestureGuard.state = GestureGuardState::Active;
    program.Wait(1000);
    FingerTaps(program);
    EXPECT_FALSE(program.app->touchGuardNotice().Shown());
    const int once = program.gestureGuard.asked;
    for (int i = 0; i < 5; ++i) FingerTaps(program);
    program.Wait(2000);
    FingerTaps(program);
    EXPECT_EQ(program.gestureGuard.asked, once) << "a guard found on is not asked again";
}

// Only the book hears that the desktop's shortcuts work over it again (Super+Escape) and that the
// lock holds again: the guard is told each change once, and the shortcuts' own card still follows.
TEST(TouchGuardNotice, TellsTheGuardWhenTheLockOpensAndCloses) {
    TestProgram program;
    program.Start();
    for (const bool open : {true, true, false, false, true}) {
        program.platform.desktopShortcutsOpen = open;
        program.platform.Queue(InputEvent{InputEvent::Type::DesktopShortcutsChanged});
        program.Wait(1);
        EXPECT_EQ(program.app->shortcutsNotice().Shown(), open);
    }
    EXPECT_EQ(program.gestureGuard.lockOpenTold, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace cg
