#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestProgram.h"
#include "system/FileUrl.h"

namespace cg {
namespace {

using test::TestProgram;


std::vector<Control*> MainScreen(TestProgram& f) {
    std::vector<Control*> set{&f.controls().canvas, &f.controls().galleryButton, &f.controls().soundButton, &f.controls().musicButton, &f.controls().eraserButton, &f.controls().freshPageButton, &f.controls().bucketButton, &f.controls().pencilButton};
    for (Control* swatch : f.controls().swatches) set.push_back(swatch);
    return set;
}

void ExpectMainScreenFrozen(TestProgram& f, bool frozen) {
    for (Control* c : MainScreen(f)) {
        if (c == &f.controls().freshPageButton) {
            EXPECT_EQ(c->Visible(), !frozen) << "Papir is hidden, not disabled, while frozen";
            EXPECT_TRUE(c->Enabled());
        } else {
            EXPECT_TRUE(c->Visible()) << c->Name();
            EXPECT_EQ(c->Enabled(), !frozen) << c->Name();
        }
    }
}

bool AllVisible(std::initializer_list<const Control*> controls, bool visible) {
    for (const Control* c : controls)
        if (c->Visible() != visible) return false;
    return true;
}

// The gallery as the child sees it: the back button and the 25 thumbnails, the main screen hidden.
void ShowGallery(TestProgram& f) {
    for (Control* c : MainScreen(f)) c->SetVisible(false);
    f.controls().backButton.SetVisible(true);
    for (Control* g : f.controls().thumbnails) g->SetVisible(true);
    f.app->screens().SetCurrent(Screen::Gallery);
}

TEST(Overlays, CtrlXOnTheMainScreenFreezesItAndNoRestoresIt) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    program.TapKey(Key::X, true);
    EXPECT_TRUE(AllVisible({&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}, true));
    ExpectMainScreenFrozen(f, true);
    // A frozen swatch ignores the mouse.
    const Colour colour = f.CurrentColour();
    program.ClickOn(*f.controls().swatches[3]);
    EXPECT_EQ(f.CurrentColour(), colour);

    program.ClickOn(f.controls().noButton);
    EXPECT_TRUE(AllVisible({&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}, false));
    ExpectMainScreenFrozen(f, false);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
}

TEST(Overlays, OverTheGalleryTheThumbnailsFreezeAndTheScreenIsReadAgainAtTheClose) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    ShowGallery(f);
    program.TapKey(Key::R, true);
    EXPECT_TRUE(AllVisible({&f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, true));
    for (Control* g : f.controls().thumbnails) EXPECT_FALSE(g->Enabled());
    for (Control* c : MainScreen(f)) EXPECT_TRUE(c->Enabled()) << c->Name();
    program.ClickOn(f.controls().aboutCloseButton);
    EXPECT_TRUE(AllVisible({&f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, false));
    for (Control* g : f.controls().thumbnails) EXPECT_TRUE(g->Enabled());

    // Which screen to unfreeze is decided when the overlay closes, not remembered from its
    // opening: with the main screen current by then, the main screen is the one unfrozen.
    f.window().SetFocus(nullptr);  // the focus went on to the back button, which has no key handler
    program.TapKey(Key::X, true);
    f.app->screens().SetCurrent(Screen::Main);
    f.app->screens().SetFrozen(Screen::Main, true);
    program.ClickOn(f.controls().noButton);
    for (Control* c : MainScreen(f)) EXPECT_TRUE(c->Enabled()) << c->Name();
    EXPECT_TRUE(f.controls().freshPageButton.Visible());
    for (Control* g : f.controls().thumbnails) EXPECT_FALSE(g->Enabled());
}

TEST(Overlays, BothOpenThePromptLiesOnTopAndEachCloseUnfreezes) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    program.TapKey(Key::X, true);
    program.TapKey(Key::R, true);
    EXPECT_TRUE(AllVisible({&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton, &f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, true));
    // The prompt covers the panel: its links cannot be reached.
    program.ClickOn(f.controls().productLink);
    EXPECT_TRUE(program.shell.opened.empty());
    EXPECT_FALSE(program.platform.minimized);

    program.ClickOn(f.controls().noButton);
    EXPECT_TRUE(AllVisible({&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}, false));
    EXPECT_TRUE(AllVisible({&f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, true));
    ExpectMainScreenFrozen(f, false);

    program.ClickOn(f.controls().aboutCloseButton);
    EXPECT_TRUE(AllVisible({&f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, false));
    ExpectMainScreenFrozen(f, false);
}

// Which overlay is up is the overlay stack's answer, and the notices that leave the screen in use
// are on it too.
TEST(Overlays, TheStackSaysWhichOverlayIsUp) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    EXPECT_EQ(f.app->overlays().Top(), nullptr);
    program.TapKey(Key::X, true);
    EXPECT_TRUE(f.app->exitPrompt().Showing());
    EXPECT_FALSE(f.app->aboutPanel().Showing());
    program.ClickOn(f.controls().noButton);
    EXPECT_FALSE(f.app->exitPrompt().Showing());
    EXPECT_EQ(f.app->overlays().Top(), nullptr);

    program.TapKey(Key::R, true);
    EXPECT_TRUE(f.app->aboutPanel().Showing());
    program.ClickOn(f.controls().aboutCloseButton);
    EXPECT_EQ(f.app->overlays().Top(), nullptr);

    program.TapKey(Key::P, true);
    ASSERT_TRUE(f.controls().printingNotice.Visible());
    EXPECT_NE(f.app->overlays().Top(), nullptr);
    ExpectMainScreenFrozen(f, false);
}

TEST(Overlays, YesEndsTheProgramWithTheDesktopBack) {
    TestProgram program;
    program.Start();
    program.TapKey(Key::X, true);
    TestProgram& f = program;
    ASSERT_EQ(f.window().HitTest(f.controls().yesButton.Left() + 5, f.controls().yesButton.Top() + 5), &f.controls().yesButton);
    // The click's handler returns like any other, and the main loop is over after it: the process
    // ends with status 0.
    try {
        program.ClickOn(f.controls().yesButton);
        FAIL() << "yes did not end the program";
    } catch (const test::ProcessEnded& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_TRUE(program.window().Unloaded());
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_FALSE(program.platform.keyboardLocked);
}

struct LinkCase {
    const char* control;
    const char* page;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.control; }

class OverlayLinks : public ::testing::TestWithParam<LinkCase> {};

// A link leaves the book only through the grown-up check: the click alone opens nothing; the
// digits typed, the panel closes, the window goes and the page opens.
TEST_P(OverlayLinks, OpenTheBundledPageOnlyAfterTheGrownUpCheckWithThePanelClosed) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    program.TapKey(Key::R, true);
    program.ClickOn(*f.window().Find(GetParam().control));
    EXPECT_TRUE(f.controls().grownUpCheck.Visible());
    EXPECT_TRUE(program.shell.opened.empty());
    EXPECT_FALSE(program.platform.minimized);

    ASSERT_TRUE(program.PassGrownUpCheck());
    EXPECT_FALSE(f.controls().grownUpCheck.Visible());
    EXPECT_TRUE(program.platform.minimized);
    EXPECT_EQ(program.platform.calls.back(), "minimize");
    ASSERT_EQ(program.shell.opened.size(), 1u);
    const std::string& url = program.shell.opened[0];
    // An absolute file address to the page beside the program; the space in the program's
    // folder name is encoded.
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    const std::string tail = std::string("/Colouring%20Book/WEB/") + GetParam().page;
    ASSERT_GE(url.size(), tail.size());
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail) << url;

    // Back from the browser: the colouring, not a second way out; the lock still held.
    f.window().Dispatch(InputEvent{InputEvent::Type::Activated});
    EXPECT_TRUE(AllVisible({&f.controls().aboutPanel, &f.controls().productLink, &f.controls().makerLink, &f.controls().aboutCloseButton}, false));
    ExpectMainScreenFrozen(f, false);
    EXPECT_TRUE(program.platform.keyboardLocked);
}

// A double click is queued before the window has gone: its second click, meant for a window no
// longer there, must not ask again. Back in front, the panel and a link lead out once more.
TEST_P(OverlayLinks, ADoubleClickOpensThePageOnceAndTheWindowBackTakesClicksAgain) {
    TestProgram program;
    program.Start();
    TestProgram& f = program;
    program.TapKey(Key::R, true);
    const Control& link = *f.window().Find(GetParam().control);
    program.ClickOn(link);
    ASSERT_TRUE(program.PassGrownUpCheck());
    program.ClickOn(link);
    EXPECT_EQ(program.shell.opened.size(), 1u);
    EXPECT_FALSE(f.controls().grownUpCheck.Visible());

    f.window().Dispatch(InputEvent{InputEvent::Type::Activated});
    program.TapKey(Key::R, true);
    program.ClickOn(link);
    ASSERT_TRUE(program.PassGrownUpCheck());
    EXPECT_EQ(program.shell.opened.size(), 2u);
}

// In a kiosk the book is the whole session: no browser to go to, no check to pass.
TEST_P(OverlayLinks, InAKioskOpenNothing) {
    Settings kiosk;
    kiosk.kiosk = true;
    TestProgram program(kiosk);
    program.Start();
    program.TapKey(Key::R, true);
    program.ClickOn(*program.window().Find(GetParam().control));
    EXPECT_FALSE(program.controls().grownUpCheck.Visible());
    EXPECT_TRUE(program.shell.opened.empty());
    EXPECT_FALSE(program.platform.minimized);
    EXPECT_TRUE(program.controls().aboutPanel.Visible());
}

INSTANTIATE_TEST_SUITE_P(Pages, OverlayLinks,
                         ::testing::Values(LinkCase{"productLink", "index.html"}, LinkCase{"makerLink", "maker.html"}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST(FileUrl, EncodesEverythingButUnreservedCharactersAndSlashes) {
    const struct {
        const char* path;
        const char* url;
    } cases[] = {
        {"/opt/crayon/WEB/index.html", "file:///opt/crayon/WEB/index.html"},
        {"/home/ana/Colouring Book/WEB/maker.html", "file:///home/ana/Colouring%20Book/WEB/maker.html"},
        {"/tmp/a#b%c?d/x", "file:///tmp/a%23b%25c%3Fd/x"},
        {"/home/ana/Bojanka \xC4\x8C/x", "file:///home/ana/Bojanka%20%C4%8C/x"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUrl(c.path), c.url);
}

}  // namespace
}  // namespace cg
