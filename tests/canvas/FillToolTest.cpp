#include <gtest/gtest.h>

#include "support/Pages.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::PageBuilder;
using test::TestProgram;

constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0};
constexpr const char* kFillSound = "SOUND/SVPLAVA.WAV";

// The canvas stands at (30, 29) in the window.
constexpr float kCanvasLeft = 30, kCanvasTop = 29;

class FillTool : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start();
        ASSERT_TRUE(form.app->soundEffects().On());
    }
    void PressCanvas(float x, float y, MouseButton button = MouseButton::Left) {
        program.Press(kCanvasLeft + x, kCanvasTop + y, button);
        program.Release(kCanvasLeft + x, kCanvasTop + y, button);
    }
    void Show(const PageBuilder& page) { form.controls().canvas.SetPicture(page.Build()); }
    std::vector<Pixel> Pixels() const { return form.controls().canvas.ImagePixels(); }
    std::optional<Colour> At(int x, int y) const { return form.controls().canvas.ColourAt(x, y); }
    std::size_t Sounds() const { return program.sound.played.size(); }

    TestProgram program;
    TestProgram& form = program;
};

TEST_F(FillTool, OnlyColoursZeroToNineAreOutlines) {
    struct Case {
        Colour colour;
        bool fills;
    } cases[] = {
        {kBlack, false}, {{9, 0, 0}, false}, {{10, 0, 0}, true}, {{0, 0, 1}, true},
        {{0, 1, 0}, true}, {{30, 30, 30}, true}, {kWhite, true},
    };
    for (const Case& c : cases) {
        // A 20 x 20 block of the colour inside a black frame.
        Show(PageBuilder().Frame(99, 99, 120, 120, kBlack).Rect(100, 100, 119, 119, c.colour));
        const auto before = Pixels();
        const std::size_t sounds = Sounds();
        PressCanvas(110, 110);
        if (c.fills) {
            EXPECT_EQ(At(100, 100), kRed) << c.colour;
            EXPECT_EQ(At(119, 119), kRed) << c.colour;
            EXPECT_EQ(At(99, 99), kBlack);
            EXPECT_EQ(At(98, 98), kWhite);
            ASSERT_EQ(Sounds(), sounds + 1);
            EXPECT_EQ(program.sound.played.back(), form.app->folders().Asset(kFillSound).string());
        } else {
            EXPECT_EQ(Pixels(), before) << c.colour;
            EXPECT_EQ(Sounds(), sounds) << std::hex << c.colour;
        }
    }
}

TEST_F(FillTool, AFillStopsAtOutlinesAndNeverPassesACorner) {
    // Two white squares in black that meet only at a corner: (15, 15) and (16, 16).
    Show(PageBuilder().Rect(10, 10, 21, 21, kBlack).Rect(11, 11, 15, 15, kWhite).Rect(16, 16, 20, 20, kWhite));
    PressCanvas(12, 12);
    EXPECT_EQ(At(11, 11), kRed);
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(At(16, 16), kWhite);
    EXPECT_EQ(At(20, 20), kWhite);
    EXPECT_EQ(At(10, 12), kBlack);
    EXPECT_EQ(At(5, 5), kWhite);
}

TEST_F(FillTool, TheSameColourTwiceChangesNothingButSoundsAgain) {
    Show(PageBuilder().Frame(10, 10, 40, 40, kBlack));
    PressCanvas(20, 20);
    const auto once = Pixels();
    PressCanvas(25, 30);
    EXPECT_EQ(Pixels(), once);
    EXPECT_EQ(Sounds(), 2u);
}

TEST_F(FillTool, OtherButtonsSoundButFillNothing) {
    Show(PageBuilder().Frame(10, 10, 40, 40, kBlack));
    const auto before = Pixels();
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) PressCanvas(20, 20, button);
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(Sounds(), 2u);
    // Also on an outline: the other buttons never look at the pixel.
    PressCanvas(10, 10, MouseButton::Right);
    EXPECT_EQ(Sounds(), 3u);
}

TEST_F(FillTool, EveryPressRecordsItsPointRoundedHalfToEven) {
    struct Case {
        float x, y;
        std::int32_t lastX, lastY;
    } cases[] = {{2.5f, 3.5f, 2, 4}, {100.f, 0.f, 100, 0}, {749.f, 599.f, 749, 599}, {10.5f, 11.5f, 10, 12}};
    for (const Case& c : cases) {
        PressCanvas(c.x, c.y, MouseButton::Right);
        EXPECT_EQ(form.app->tools().StrokeX(), c.lastX);
        EXPECT_EQ(form.app->tools().StrokeY(), c.lastY);
    }
}

TEST_F(FillTool, WithThePencilAPressOnlyRecordsItsPoint) {
    Show(PageBuilder().Frame(10, 10, 40, 40, kBlack));
    program.ClickOn(form.controls().pencilButton);
    const auto before = Pixels();
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) PressCanvas(20, 30, button);
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(form.app->tools().StrokeX(), 20);
    EXPECT_EQ(form.app->tools().StrokeY(), 30);
}

TEST_F(FillTool, TheWhiteAroundPageOneFillsToTheEdgesAndOutlines) {
    // The page as delivered: press in the top-left corner, which is open white.
    ASSERT_EQ(At(0, 0), kWhite);
    const auto before = Pixels();
    PressCanvas(0, 0);
    const auto after = Pixels();
    int painted = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        ASSERT_EQ(ColourOf(before[i]), kWhite);
        ASSERT_EQ(ColourOf(after[i]), kRed);
        ++painted;
    }
    EXPECT_GT(painted, Canvas::kWidth * Canvas::kHeight / 4);
    EXPECT_EQ(At(749, 0), kRed);
    // Every outline pixel of the page is still there.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] <= 9) {
            ASSERT_EQ(after[i], before[i]);
        }
}

}  // namespace
}  // namespace cg
