#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Shown.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::Shown;
using test::TestProgram;

constexpr float kBackgroundX = 10, kBackgroundY = 300;

struct Started {
    TestProgram program;
    TestProgram& f;
    explicit Started(test::ProgramDirectory::Assets assets = test::ProgramDirectory::Assets::Linked)
        : program(assets), f(program) {
        program.Start();
    }
    std::string Of(const Control& c) { return Shown(f, c); }
    void Background() { program.MoveTo(kBackgroundX, kBackgroundY); }
    void Over(const Control& c) { program.MoveOver(c); }
};

TEST(Hover, TheEraserLightsUnderThePointerAndTheBackgroundPutsItBack) {
    Started s;
    s.Over(s.f.controls().eraserButton);
    EXPECT_EQ(s.Of(s.f.controls().eraserButton), "PICTURE/GUMICA2.JPG");
    s.Background();
    EXPECT_EQ(s.Of(s.f.controls().eraserButton), "PICTURE/GUMICA1.JPG");
}

TEST(Hover, TheEraserAndThePaperResetEachOther) {
    Started s;
    s.Over(s.f.controls().eraserButton);
    s.Over(s.f.controls().freshPageButton);
    EXPECT_EQ(s.Of(s.f.controls().freshPageButton), "PICTURE/PAPIR2.JPG");
    EXPECT_EQ(s.Of(s.f.controls().eraserButton), "PICTURE/GUMICA1.JPG");
    s.Over(s.f.controls().eraserButton);
    EXPECT_EQ(s.Of(s.f.controls().eraserButton), "PICTURE/GUMICA2.JPG");
    EXPECT_EQ(s.Of(s.f.controls().freshPageButton), "PICTURE/PAPIR1.JPG");
}

TEST(Hover, MutingKeepsTheOldHoverPictureUntilThePointerMovesAgain) {
    Started s;
    TestProgram& f = s.f;
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK1.JPG");
    s.Over(f.controls().soundButton);
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK2.JPG");
    s.program.Press(f.controls().soundButton.Left() + 10, f.controls().soundButton.Top() + 10);
    s.program.Release(f.controls().soundButton.Left() + 10, f.controls().soundButton.Top() + 10);
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK2.JPG");
    s.Over(f.controls().soundButton);
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/SOUNDOFF1.JPG");
    s.Background();
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/SOUNDOFF2.JPG");
}

void SwitchSound(TestProgram& f, bool on) {
    if (f.app->soundEffects().On() != on) f.ClickOn(f.controls().soundButton);
}
void SwitchMusic(TestProgram& f, bool on) {
    if (f.app->music().On() != on) f.ClickOn(f.controls().musicButton);
}

// The two switches show the pair of their state: normal from the background, hover under the
// pointer.
TEST(Hover, TheSwitchesShowThePairOfTheirState) {
    struct Case {
        const char* what;
        std::function<void(TestProgram&)> set;
        Control& (*button)(TestProgram&);
        const char* normal;
        const char* hover;
    };
    auto muteWave = [](TestProgram& f) -> Control& { return f.controls().soundButton; };
    auto musicOn = [](TestProgram& f) -> Control& { return f.controls().musicButton; };
    const std::vector<Case> cases{
        {"sounds on", [](TestProgram& f) { SwitchSound(f, true); }, muteWave, "PICTURE/ZVUCNIK1.JPG", "PICTURE/ZVUCNIK2.JPG"},
        {"sounds off", [](TestProgram& f) { SwitchSound(f, false); }, muteWave, "PICTURE/SOUNDOFF2.JPG", "PICTURE/SOUNDOFF1.JPG"},
        {"music on", [](TestProgram& f) { SwitchMusic(f, true); }, musicOn, "PICTURE/MUZIKA1.JPG", "PICTURE/MUZIKA2.JPG"},
        {"music off", [](TestProgram& f) { SwitchMusic(f, false); }, musicOn, "PICTURE/MUSICOFF2.JPG", "PICTURE/MUSICOFF1.JPG"},
    };
    Started s;
    for (const Case& c : cases) {
        c.set(s.f);
        Control& button = c.button(s.f);
        s.Background();
        EXPECT_EQ(s.Of(button), c.normal) << c.what;
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.hover) << c.what;
        s.Background();
        EXPECT_EQ(s.Of(button), c.normal) << c.what;
    }
}

TEST(Hover, TheMusicSwitchResetsTheSoundSwitchButNotTheOtherWayRound) {
    Started s;
    TestProgram& f = s.f;
    s.Over(f.controls().soundButton);
    s.Over(f.controls().musicButton);
    EXPECT_EQ(s.Of(f.controls().musicButton), "PICTURE/MUSICOFF1.JPG");
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK1.JPG");
    s.Over(f.controls().soundButton);
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK2.JPG");
    EXPECT_EQ(s.Of(f.controls().musicButton), "PICTURE/MUSICOFF1.JPG");
    s.Over(f.controls().galleryButton);  // the gallery button resets the sound switch only
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK1.JPG");
    EXPECT_EQ(s.Of(f.controls().musicButton), "PICTURE/MUSICOFF1.JPG");
}

TEST(Hover, TheBackgroundRestoresEachSwatchToItsNormalOrSelectedPicture) {
    Started s;
    TestProgram& f = s.f;
    s.program.ClickOn(*f.controls().swatches[2]);
    f.controls().swatches[2]->SetPicture(f.app->folders().LoadAsset("PICTURE/BOJE2_03.JPG"));  // as its own hover left it
    f.controls().swatches[9]->SetPicture(f.app->folders().LoadAsset("PICTURE/BOJE2_10.JPG"));
    s.Background();
    for (int swatch = 1; swatch <= 12; ++swatch) {
        const std::string nn = (swatch < 10 ? "0" : "") + std::to_string(swatch);
        EXPECT_EQ(s.Of(*f.controls().swatches[std::size_t(swatch - 1)]), (swatch == 3 ? "PICTURE/BOJE3_" : "PICTURE/BOJE1_") + nn + ".JPG");
    }
}

// Every button with a hover picture shows it only while it stands at its layout Top.
TEST(Hover, EachButtonLightsOnlyAtItsLayoutTop) {
    struct Case {
        const char* name;
        const char* normal;
        const char* hover;
    };
    const std::vector<Case> cases{
        {"galleryButton", "PICTURE/MOREIMAGES1.JPG", "PICTURE/MOREIMAGES2.JPG"},
        {"eraserButton", "PICTURE/GUMICA1.JPG", "PICTURE/GUMICA2.JPG"},
        {"freshPageButton", "PICTURE/PAPIR1.JPG", "PICTURE/PAPIR2.JPG"},
        {"soundButton", "PICTURE/ZVUCNIK1.JPG", "PICTURE/ZVUCNIK2.JPG"},
        {"musicButton", "PICTURE/MUSICOFF2.JPG", "PICTURE/MUSICOFF1.JPG"},
        {"backButton", "PICTURE/BACK1.JPG", "PICTURE/BACK2.JPG"},
        {"yesButton", "PICTURE/YES1.JPG", "PICTURE/YES2.JPG"},
        {"noButton", "PICTURE/NO1.JPG", "PICTURE/NO2.JPG"},
        {"aboutCloseButton", "PICTURE/CLOSE1.JPG", "PICTURE/CLOSE2.JPG"},
        {"makerLink", "PICTURE/CTRLRZEB1.JPG", "PICTURE/CTRLRZEB2.JPG"},
        {"productLink", "PICTURE/VISIT1.JPG", "PICTURE/VISIT2.JPG"},
    };
    for (const Case& c : cases) {
        Started s;
        Control& button = *s.f.window().Find(c.name);
        button.SetVisible(true);  // the overlay buttons and the back button are hidden at start
        const float top = button.Top();
        button.SetTop(top + 1);
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.normal) << c.name << " moved off its place";
        button.SetTop(top);
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.hover) << c.name;
    }
}

TEST(Hover, OnlyTheOverlayPicturesPutTheOverlayButtonsBack) {
    Started s;
    TestProgram& f = s.f;
    for (Control* c : {&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}) c->SetVisible(true);
    s.Over(f.controls().yesButton);
    s.Background();
    EXPECT_EQ(s.Of(f.controls().yesButton), "PICTURE/YES2.JPG") << "the background does not restore the prompt";
    s.program.MoveTo(f.controls().exitPrompt.Left() + 5, f.controls().exitPrompt.Top() + 5);
    EXPECT_EQ(s.Of(f.controls().yesButton), "PICTURE/YES1.JPG");

    for (Control* c : {&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}) c->SetVisible(false);
    for (Control* c : {&f.controls().aboutPanel, &f.controls().aboutCloseButton, &f.controls().makerLink, &f.controls().productLink}) c->SetVisible(true);
    for (Control* c : {&f.controls().aboutCloseButton, &f.controls().makerLink, &f.controls().productLink}) s.Over(*c);
    s.program.MoveTo(f.controls().aboutPanel.Left() + 5, f.controls().aboutPanel.Top() + 240);
    EXPECT_EQ(s.Of(f.controls().aboutCloseButton), "PICTURE/CLOSE1.JPG");
    EXPECT_EQ(s.Of(f.controls().makerLink), "PICTURE/CTRLRZEB1.JPG");
    EXPECT_EQ(s.Of(f.controls().productLink), "PICTURE/VISIT1.JPG");
}

TEST(Hover, TheCanvasResetsTheButtonsButNeitherTheSwatchesNorBack) {
    Started s;
    TestProgram& f = s.f;
    for (Control* c : {&f.controls().galleryButton, &f.controls().eraserButton, &f.controls().soundButton, &f.controls().musicButton}) s.Over(*c);
    f.controls().freshPageButton.SetPicture(f.app->folders().LoadAsset("PICTURE/PAPIR2.JPG"));
    f.controls().backButton.SetPicture(f.app->folders().LoadAsset("PICTURE/BACK2.JPG"));
    f.controls().swatches[0]->SetPicture(f.app->folders().LoadAsset("PICTURE/BOJE2_01.JPG"));
    f.MoveOver(f.controls().canvas);
    EXPECT_EQ(s.Of(f.controls().galleryButton), "PICTURE/MOREIMAGES1.JPG");
    EXPECT_EQ(s.Of(f.controls().eraserButton), "PICTURE/GUMICA1.JPG");
    EXPECT_EQ(s.Of(f.controls().freshPageButton), "PICTURE/PAPIR1.JPG");
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK1.JPG");
    EXPECT_EQ(s.Of(f.controls().musicButton), "PICTURE/MUSICOFF2.JPG");
    EXPECT_EQ(s.Of(f.controls().backButton), "PICTURE/BACK2.JPG");
    EXPECT_EQ(s.Of(*f.controls().swatches[0]), "PICTURE/BOJE2_01.JPG");

    s.Over(f.controls().eraserButton);
    f.controls().canvas.SetTop(30);
    f.MoveOver(f.controls().canvas);
    EXPECT_EQ(s.Of(f.controls().eraserButton), "PICTURE/GUMICA2.JPG") << "a canvas off its place resets nothing";
}

TEST(Hover, OnTheGalleryTheBackgroundAlsoResetsTheLitThumbnailAndTheHiddenButtons) {
    Started s;
    TestProgram& f = s.f;
    s.Over(f.controls().galleryButton);
    s.program.ClickOn(f.controls().galleryButton);
    EXPECT_EQ(s.Of(f.controls().galleryButton), "PICTURE/MOREIMAGES2.JPG") << "hidden in its hover picture";
    s.Over(*f.controls().thumbnails[5]);
    s.Over(f.controls().backButton);
    s.Background();
    EXPECT_EQ(s.Of(*f.controls().thumbnails[5]), "PICTURE/GALERIJA1BELE_19.JPG");
    EXPECT_EQ(s.Of(f.controls().backButton), "PICTURE/BACK1.JPG");
    EXPECT_EQ(s.Of(f.controls().galleryButton), "PICTURE/MOREIMAGES1.JPG");
}

// The background loads its pictures in a fixed order and stops at the first it cannot read:
// the gallery button, the swatches, the eraser, the fresh page, back, the lit thumbnail, the sound
// and the music buttons.
TEST(Hover, AMissingPictureEndsTheBackgroundResetAtThatStep) {
    Started s(test::ProgramDirectory::Assets::Copied);
    TestProgram& f = s.f;
    for (Control* c : {&f.controls().galleryButton, &f.controls().freshPageButton, &f.controls().soundButton}) s.Over(*c);
    f.controls().swatches[11]->SetPicture(f.app->folders().LoadAsset("PICTURE/BOJE2_12.JPG"));
    std::filesystem::remove(s.program.directory.File("PICTURE/BACK1.JPG"));
    s.Background();
    EXPECT_EQ(s.Of(f.controls().galleryButton), "PICTURE/MOREIMAGES1.JPG");
    EXPECT_EQ(s.Of(*f.controls().swatches[11]), "PICTURE/BOJE1_12.JPG");
    EXPECT_EQ(s.Of(f.controls().freshPageButton), "PICTURE/PAPIR1.JPG");
    EXPECT_EQ(s.Of(f.controls().soundButton), "PICTURE/ZVUCNIK2.JPG") << "after the missing picture nothing loads";
}

}  // namespace
}  // namespace cg
