#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/PointerRounding.h"
#include "support/Pages.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::PageBuilder;
using test::TestProgram;

constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0};
constexpr float kCanvasLeft = 30, kCanvasTop = 29;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class Pencil : public ::testing::Test {
protected:
    void SetUp() override { program.Start(); }
    void Down(float x, float y, MouseButton button = MouseButton::Left) { program.Press(kCanvasLeft + x, kCanvasTop + y, button); }
    void Drag(float x, float y, MouseButtons held = MouseButton::Left) { program.MoveTo(kCanvasLeft + x, kCanvasTop + y, held); }
    void Up(float x, float y, MouseButton button = MouseButton::Left) { program.Release(kCanvasLeft + x, kCanvasTop + y, button); }
    std::optional<Colour> At(int x, int y) const { return form.controls().canvas.ColourAt(x, y); }
    std::vector<Pixel> Pixels() const { return form.controls().canvas.ImagePixels(); }

    TestProgram program;
    TestProgram& form = program;
};

TEST_F(Pencil, TheToolButtonsSwitchStateThenPicturesThenPointer) {
    struct Step {
        bool pencil;
        ToolKind tool;
        const char *pencilPicture, *bucketPicture, *pointer;
    } steps[] = {
        {true, ToolKind::Pencil, "PICTURE/OLOVKA1.JPG", "PICTURE/KAPLJICA2.JPG", "PICTURE/CETKA.ICO"},
        {true, ToolKind::Pencil, "PICTURE/OLOVKA1.JPG", "PICTURE/KAPLJICA2.JPG", "PICTURE/CETKA.ICO"},  // twice
        {false, ToolKind::Bucket, "PICTURE/OLOVKA2.JPG", "PICTURE/KAPLJICA1.JPG", "PICTURE/KANTICA8.ICO"},
    };
    for (const Step& s : steps) {
        program.ClickOn(s.pencil ? form.controls().pencilButton : form.controls().bucketButton);
        EXPECT_EQ(form.app->tools().Current(), s.tool);
        EXPECT_EQ(form.controls().pencilButton.PicturePath(), form.app->folders().Asset(s.pencilPicture).string());
        EXPECT_EQ(form.controls().bucketButton.PicturePath(), form.app->folders().Asset(s.bucketPicture).string());
        ASSERT_TRUE(form.controls().canvas.MouseIcon());
        EXPECT_EQ(form.controls().canvas.MouseIcon()->source, form.app->folders().Asset(s.pointer).string());
    }
}

TEST(PencilButton, AMissingPictureStillSwitchesTheTool) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    program.Start();
    TestProgram& form = program;
    const std::string bucketPictureBefore = form.controls().bucketButton.PicturePath();
    std::filesystem::remove(program.directory.File("PICTURE/OLOVKA1.JPG"));
    program.ClickOn(form.controls().pencilButton);
    EXPECT_EQ(form.app->tools().Current(), ToolKind::Pencil);
    EXPECT_EQ(form.controls().bucketButton.PicturePath(), bucketPictureBefore);  // nothing after the failing load
    // A missing pointer: pictures are swapped, the tool switched, the pointer stays.
    std::filesystem::remove(program.directory.File("PICTURE/KANTICA8.ICO"));
    program.ClickOn(form.controls().bucketButton);
    EXPECT_EQ(form.app->tools().Current(), ToolKind::Bucket);
    EXPECT_TRUE(EndsWith(form.controls().bucketButton.PicturePath(), "PICTURE/KAPLJICA1.JPG"));
    EXPECT_FALSE(form.controls().canvas.MouseIcon() && EndsWith(form.controls().canvas.MouseIcon()->source, "KANTICA8.ICO"));
}

TEST_F(Pencil, APressAndReleaseWithoutAMoveLeavesNoMark) {
    program.ClickOn(form.controls().pencilButton);
    const auto before = Pixels();
    Down(100, 100);
    Up(100, 100);
    EXPECT_EQ(Pixels(), before);
}

TEST_F(Pencil, OnlyTheLeftButtonAloneDraws) {
    program.ClickOn(form.controls().pencilButton);
    const auto before = Pixels();
    const struct {
        const char* what;
        MouseButtons held;
    } cases[] = {{"right", MouseButton::Right},
                 {"middle", MouseButton::Middle},
                 {"left and right", {MouseButton::Left, MouseButton::Right}},
                 {"left and middle", {MouseButton::Left, MouseButton::Middle}}};
    for (const auto& c : cases) {
        Down(100, 100, MouseButton::Right);
        Drag(150, 120, c.held);
        Up(150, 120, MouseButton::Right);
        EXPECT_EQ(Pixels(), before) << c.what;
        EXPECT_EQ(form.app->tools().StrokeX(), 100) << c.what;
        EXPECT_EQ(form.app->tools().StrokeY(), 100) << c.what;
    }
}

TEST_F(Pencil, WithTheFillToolADragDrawsNothing) {
    form.controls().canvas.SetPicture(PageBuilder().Frame(50, 50, 250, 250, kBlack).Build());
    Down(100, 100);  // fills the framed square red
    const auto filled = Pixels();
    Drag(200, 150);
    Drag(20, 20);
    Up(20, 20);
    EXPECT_EQ(Pixels(), filled);
    EXPECT_EQ(form.app->tools().StrokeX(), 100);
}

TEST_F(Pencil, AStrokeStartsAtThePressAndFollowsThePointerInTheCurrentColour) {
    form.controls().canvas.SetPicture(PageBuilder().Build());
    program.ClickOn(form.controls().pencilButton);
    program.ClickOn(*form.controls().swatches[10]);  // black: (30, 30, 30)
    Down(100, 100);
    Drag(300, 100);  // one fast move: one straight segment
    Drag(300, 200);
    Up(300, 200);
    const Colour ink{30, 30, 30};
    EXPECT_EQ(At(99, 100), ink);   // the round start reaches one pixel before the press
    EXPECT_EQ(At(98, 100), kWhite);
    EXPECT_EQ(At(200, 99), ink);
    EXPECT_EQ(At(200, 102), kWhite);
    EXPECT_EQ(At(301, 150), ink);
    EXPECT_EQ(At(300, 201), ink);
    EXPECT_EQ(At(300, 202), kWhite);
    EXPECT_EQ(form.app->tools().StrokeX(), 300);
    EXPECT_EQ(form.app->tools().StrokeY(), 200);
    for (Pixel p : Pixels()) ASSERT_TRUE(ColourOf(p) == kWhite || ColourOf(p) == ink);  // no blending anywhere
}

TEST_F(Pencil, AStrokeSplitsAnAreaForALaterFill) {
    form.controls().canvas.SetPicture(PageBuilder().Frame(50, 50, 250, 250, kBlack).Build());
    program.ClickOn(form.controls().pencilButton);
    program.ClickOn(*form.controls().swatches[1]);  // green
    Down(60, 40);
    Drag(240, 260);  // a diagonal from frame to frame, beyond both
    Up(240, 260);
    program.ClickOn(form.controls().bucketButton);
    program.ClickOn(*form.controls().swatches[0]);  // red
    Down(200, 60);
    Up(200, 60);
    EXPECT_EQ(At(240, 60), kRed);
    EXPECT_EQ(At(60, 240), kWhite);
    // A fill started on the stroke repaints the stroke.
    Down(150, 150);
    Up(150, 150);
    EXPECT_EQ(At(150, 150), kRed);
    EXPECT_EQ(At(60, 240), kWhite);
}

TEST(PointerRounding, HalvesGoToEvenAndNothingIsUndefined) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {0.5, 0},          {1.5, 2},           {2.5, 2},          {-0.5, 0},        {-1.5, -2},
        {-2.5, -2},        {2.4999, 2},        {2.5001, 3},       {749.0, 749},     {nan, 0},
        {inf, 2147483647}, {-inf, -2147483647 - 1}, {1e30, 2147483647}, {-1e30, -2147483647 - 1},
        {2147483646.5, 2147483646}, {2147483647.5, 2147483647}, {-2147483648.5, -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace cg
