#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Shown.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::LookOf;
using test::Shown;
using test::TestProgram;

constexpr float kBackgroundX = 10, kBackgroundY = 300;

struct Started {
    TestProgram program;
    TestProgram& f;
    explicit Started(test::ProgramDirectory::Assets assets = test::ProgramDirectory::Assets::Linked) : program(assets), f(program) {
        program.Start();
    }
    std::string Look(const Control& c) { return LookOf(f, c); }
    Control& Named(const char* name) { return *f.window().Find(name); }
    void Background() { program.MoveTo(kBackgroundX, kBackgroundY); }
    void Over(const Control& c) { program.MoveOver(c); }
};

// Every button with a hover picture shows it while the pointer is over it, and its normal picture
// once the pointer has gone to the background, the canvas or any other control.
TEST(Hover, EachButtonLightsExactlyWhileThePointerIsOverIt) {
    const std::vector<const char*> buttons{"galleryButton", "eraserButton", "freshPageButton", "soundButton",      "musicButton",
                                           "backButton",    "yesButton",    "noButton",        "aboutCloseButton", "makerLink",
                                           "productLink",   "grownUpCloseButton"};
    for (const char* name : buttons) {
        Started s;
        Control& button = s.Named(name);
        button.SetVisible(true);  // the overlay buttons and the back button are hidden at start
        const std::string normal = s.Look(button);
        EXPECT_TRUE(normal.ends_with("normal")) << name << " starts as " << normal;
        s.Over(button);
        EXPECT_TRUE(s.Look(button).ends_with("hover")) << name;
        s.Background();
        EXPECT_EQ(s.Look(button), normal) << name << " from the background";
        s.Over(button);
        s.f.MoveOver(s.f.controls().canvas);
        EXPECT_EQ(s.Look(button), normal) << name << " from the canvas";
    }
}

// The pointer going straight from one button to its neighbour puts the first back, whichever
// way it goes (the music button used to stay lit when the pointer went on to the sound button).
TEST(Hover, ALitButtonGoesBackWhenThePointerGoesStraightToAnotherControl) {
    Started s;
    TestProgram& f = s.f;
    const std::vector<std::pair<Control*, Control*>> routes{
        {&f.controls().musicButton, &f.controls().soundButton},    {&f.controls().soundButton, &f.controls().musicButton},
        {&f.controls().eraserButton, &f.controls().freshPageButton}, {&f.controls().freshPageButton, &f.controls().eraserButton},
        {&f.controls().galleryButton, &f.controls().eraserButton}, {&f.controls().soundButton, f.controls().swatches[11]},
    };
    for (const auto& [from, to] : routes) {
        s.Over(*from);
        ASSERT_TRUE(s.Look(*from).ends_with("hover")) << from->Name();
        s.Over(*to);
        EXPECT_TRUE(s.Look(*from).ends_with("normal")) << from->Name() << " -> " << to->Name();
    }
}

TEST(Hover, AButtonTakenOutOfUseGoesBackAndLightsAgainWhenItComesBackUnderThePointer) {
    Started s;
    TestProgram& f = s.f;
    s.Over(f.controls().eraserButton);
    f.TapKey(Key::X, true);  // the exit prompt freezes the main screen
    EXPECT_EQ(s.Look(f.controls().eraserButton), "normal") << "disabled under the pointer";
    s.Over(f.controls().noButton);
    EXPECT_EQ(s.Look(f.controls().noButton), "hover");
    f.ClickOn(f.controls().noButton);
    EXPECT_EQ(s.Look(f.controls().noButton), "normal") << "hidden under the pointer";
    s.Over(f.controls().eraserButton);
    EXPECT_EQ(s.Look(f.controls().eraserButton), "hover");
    f.ClickOn(f.controls().galleryButton);
    EXPECT_EQ(s.Look(f.controls().galleryButton), "normal") << "hidden by its own click";
}

TEST(Hover, MutingKeepsTheOldHoverPictureUntilThePointerMovesAgain) {
    Started s;
    TestProgram& f = s.f;
    EXPECT_EQ(s.Look(f.controls().soundButton), "on normal");
    s.Over(f.controls().soundButton);
    EXPECT_EQ(s.Look(f.controls().soundButton), "on hover");
    s.program.Press(f.controls().soundButton.Left() + 10, f.controls().soundButton.Top() + 10);
    s.program.Release(f.controls().soundButton.Left() + 10, f.controls().soundButton.Top() + 10);
    EXPECT_EQ(s.Look(f.controls().soundButton), "on hover");
    s.Over(f.controls().soundButton);
    EXPECT_EQ(s.Look(f.controls().soundButton), "off hover");
    s.Background();
    EXPECT_EQ(s.Look(f.controls().soundButton), "off normal");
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
        bool sound;  // else the music switch
        bool on;
    };
    Started s;
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        if (c.sound) SwitchSound(s.f, c.on);
        else SwitchMusic(s.f, c.on);
        Control& button = c.sound ? s.f.controls().soundButton : s.f.controls().musicButton;
        const std::string state = c.on ? "on " : "off ";
        s.Background();
        EXPECT_EQ(s.Look(button), state + "normal") << button.Name();
        s.Over(button);
        EXPECT_EQ(s.Look(button), state + "hover") << button.Name();
        s.Background();
        EXPECT_EQ(s.Look(button), state + "normal") << button.Name();
    }
}

// The crayons keep their own rule: the background puts each back to its normal or chosen picture.
TEST(Hover, TheBackgroundRestoresEachSwatchToItsNormalOrSelectedPicture) {
    Started s;
    TestProgram& f = s.f;
    s.program.ClickOn(*f.controls().swatches[2]);
    s.Over(*f.controls().swatches[9]);
    EXPECT_EQ(s.Look(*f.controls().swatches[9]), "hover");
    s.Background();
    for (std::size_t swatch = 0; swatch < kSwatchCount; ++swatch)
        EXPECT_EQ(s.Look(*f.controls().swatches[swatch]), swatch == 2 ? "chosen" : "normal") << swatch;
}

TEST(Hover, OnTheGalleryTheBackgroundAlsoPutsTheLitThumbnailBack) {
    Started s;
    TestProgram& f = s.f;
    s.program.ClickOn(f.controls().galleryButton);
    s.Over(*f.controls().thumbnails[5]);
    s.Over(f.controls().backButton);
    EXPECT_EQ(Shown(f, *f.controls().thumbnails[5]), asset::LitThumbnail(19)) << "the back button leaves it lit";
    EXPECT_EQ(s.Look(f.controls().backButton), "hover");
    s.Background();
    EXPECT_EQ(Shown(f, *f.controls().thumbnails[5]), asset::WhiteThumbnail(19));
    EXPECT_EQ(s.Look(f.controls().backButton), "normal");
}

// A picture that cannot be read ends that one change through the trap; the button shows its
// other pictures as before.
TEST(Hover, AMissingHoverPictureLeavesTheButtonAsItWas) {
    Started s(test::ProgramDirectory::Assets::Copied);
    TestProgram& f = s.f;
    std::filesystem::remove(s.program.directory.File(std::string(AssetsOf("eraserButton").hover)));
    s.Over(f.controls().eraserButton);
    EXPECT_EQ(s.Look(f.controls().eraserButton), "normal");
    s.Over(f.controls().freshPageButton);
    EXPECT_EQ(s.Look(f.controls().freshPageButton), "hover");
}

}  // namespace
}  // namespace cg
