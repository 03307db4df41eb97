#include <gtest/gtest.h>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

// The platform's answer changes, and says so, as the real one does when the desktop answers.
void DesktopAnswers(TestProgram& program, bool shortcutsOpen) {
    program.platform.desktopShortcutsOpen = shortcutsOpen;
    program.platform.Queue(InputEvent{InputEvent::Type::DesktopShortcutsChanged});
    program.Wait(1);
}

// The card's centre on the scene: what the last frame shows there.
Colour ShownAtCardCentre(TestProgram& program, const Control& card) {
    program.window().RenderNow();
    const int x = int(card.Left()) + card.Width() / 2, y = int(card.Top()) + card.Height() / 2;
    return program.window().LastFrame().ColourAt(x, y);
}

TEST(DesktopShortcutsNotice, ShownOnTheSceneExactlyWhileTheDesktopKeepsItsShortcutsOpen) {
    TestProgram program;
    program.Start();
    const Control& card = *program.window().Find("desktopShortcutsNotice");
    ASSERT_NE(card.GetPicture(), nullptr);
    const Picture& picture = *card.GetPicture();
    const Colour cardCentre = picture.ColourAt(picture.width / 2, picture.height / 2);
    const Colour bare = ShownAtCardCentre(program, card);
    ASSERT_NE(bare, cardCentre);
    EXPECT_FALSE(program.app->shortcutsNotice().Shown());

    // Refused, allowed on a later focus, refused again: the card follows every answer.
    for (const bool open : {true, false, true, false}) {
        DesktopAnswers(program, open);
        EXPECT_EQ(program.app->shortcutsNotice().Shown(), open);
        EXPECT_EQ(ShownAtCardCentre(program, card), open ? cardCentre : bare);
    }
}

TEST(DesktopShortcutsNotice, IsNotADialogAChildCanDismissNorHidesAControl) {
    TestProgram program;
    program.Start();
    DesktopAnswers(program, true);
    const Control& card = *program.window().Find("desktopShortcutsNotice");
    for (const auto& other : program.window().Controls()) {
        if (other.get() == &card || !other->Visible() || !other->IsPointerTarget()) continue;
        EXPECT_TRUE(card.Bounds().Intersect(other->Bounds()).Empty()) << other->Name();
    }
    program.ClickOn(card);
    program.TapKey(Key::Escape);
    program.TapKey(Key::Enter);
    EXPECT_TRUE(program.app->shortcutsNotice().Shown());
    EXPECT_TRUE(program.sound.played.empty());
}

// The kiosk's compositor offers no shortcuts and no way to ask: the card would only alarm.
TEST(DesktopShortcutsNotice, NeverInTheKiosk) {
    Settings kiosk;
    kiosk.kiosk = true;
    TestProgram program(kiosk);
    program.Start();
    DesktopAnswers(program, true);
    EXPECT_FALSE(program.app->shortcutsNotice().Shown());
}

}  // namespace
}  // namespace cg
