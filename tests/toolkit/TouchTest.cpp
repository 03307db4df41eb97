#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;
using Phase = TouchPointer::Phase;

constexpr float kCanvasLeft = 30, kCanvasTop = 29;
constexpr Colour kWhite{255, 255, 255};

// The book under a child's fingers, on the canvas's own coordinates.
struct Fingers {
    Fingers() { program.Start(); }
    void Down(std::int64_t finger, float x, float y) { program.Touch(Phase::Down, finger, kCanvasLeft + x, kCanvasTop + y); }
    void Move(std::int64_t finger, float x, float y) { program.Touch(Phase::Move, finger, kCanvasLeft + x, kCanvasTop + y); }
    void Up(std::int64_t finger, float x, float y) { program.Touch(Phase::Up, finger, kCanvasLeft + x, kCanvasTop + y); }
    void Settle() { program.Wait(TouchPointer::kSettleMs + 10); }
    void UsePencil() { program.ClickOn(program.controls().pencilButton); }
    std::vector<Pixel> Page() const { return program.controls().canvas.ImagePixels(); }
    bool Painted(int x, int y) const { return program.controls().canvas.ColourAt(x, y) != kWhite; }
    TestProgram program;
};

// A page with nothing but the picture on it, to compare with.
std::vector<Pixel> Untouched() {
    Fingers f;
    return f.Page();
}

TEST(Touch, OneFingerTapsAndDraws) {
    const std::vector<Pixel> untouched = Untouched();
    {
        Fingers f;  // a tap on a swatch picks it, a tap on the background fills it
        const Control& swatch = *f.program.controls().swatches[4];
        f.program.Touch(Phase::Down, 1, swatch.Left() + 5, swatch.Top() + 5);
        f.program.Touch(Phase::Up, 1, swatch.Left() + 5, swatch.Top() + 5);
        EXPECT_EQ(f.program.app->palette().Chosen(), std::optional<std::size_t>(4));
        f.Down(2, 5, 5);
        f.Up(2, 5, 5);
        EXPECT_TRUE(f.Painted(5, 5)) << "a quick tap fills";
    }
    {
        Fingers f;  // a fast stroke in three jumps leaves an unbroken line
        f.UsePencil();
        f.Down(1, 100, 300);
        f.Move(1, 120, 300);
        f.Settle();
        f.Move(1, 400, 300);
        f.Move(1, 650, 300);
        f.Up(1, 650, 300);
        for (int x = 100; x <= 650; x += 5) ASSERT_TRUE(f.Painted(x, 300)) << "a gap at x = " << x;
        EXPECT_FALSE(f.Painted(375, 250));
    }
    EXPECT_EQ(untouched.size(), std::size_t(Canvas::kWidth) * Canvas::kHeight);
}

// While one finger draws, others are nothing: no jump to them and no line from them, during the
// stroke or after the first is lifted.
TEST(Touch, ASecondFingerDoesNothing) {
    Fingers one, two;
    one.UsePencil();
    two.UsePencil();
    for (Fingers* f : {&one, &two}) {
        f->Down(1, 100, 100);
        f->Settle();
        f->Move(1, 300, 100);
    }
    two.Down(7, 500, 400);
    two.Move(7, 600, 450);
    two.Move(1, 400, 100);
    one.Move(1, 400, 100);
    two.Up(1, 400, 100);
    one.Up(1, 400, 100);
    two.Move(7, 650, 500);  // the second finger alone, after the first is lifted
    two.Up(7, 650, 500);
    two.Down(8, 50, 500);  // and one more while nothing else is down: a new pointer
    two.Settle();
    two.Up(8, 50, 500);
    one.Down(8, 50, 500);
    one.Settle();
    one.Up(8, 50, 500);
    EXPECT_TRUE(two.Page() == one.Page());
    EXPECT_TRUE(two.Painted(250, 100));
}

// A hand or a palm on the page fills and draws nothing, however it lands, moves or leaves; the
// first finger to come after it is the pointer again.
TEST(Touch, AHandDoesNothingUntilEveryFingerIsLifted) {
    const std::vector<Pixel> untouched = Untouched();
    struct Case {
        const char* what;
        bool pencil;
        int fingers;
    };
    for (const Case c : {Case{"a palm on the bucket", false, 3}, Case{"a hand on the bucket", false, 5}, Case{"a hand dragged with the pencil", true, 5}}) {
        SCOPED_TRACE(c.what);
        Fingers f;
        f.program.ClickOn(*f.program.controls().swatches[4]);
        if (c.pencil) f.UsePencil();
        for (int k = 0; k < c.fingers; ++k) f.Down(k, 5 + 20 * float(k), 5 + 3 * float(k));
        f.Settle();
        for (int step = 1; step <= 10; ++step)
            for (int k = 0; k < c.fingers; ++k) f.Move(k, 5 + 20 * float(k), 5 + 30 * float(step));
        for (int k = 0; k < c.fingers - 1; ++k) f.Up(k, 5 + 20 * float(k), 300);
        f.Move(c.fingers - 1, 200, 500);  // the last finger left, moving alone
        f.Up(c.fingers - 1, 200, 500);
        EXPECT_TRUE(f.Page() == untouched);
        f.Down(9, 5, 5);
        f.Settle();
        f.Move(9, 40, 5);
        f.Up(9, 40, 5);
        EXPECT_TRUE(f.Painted(20, 5)) << "a finger after the hand is the pointer";
    }
}

// Fingers the desktop took for a gesture never say they left: a second after the last touch, a
// finger is the pointer again; before it, still nothing.
TEST(Touch, FingersThatNeverSaidTheyLeftAreForgottenAfterASecond) {
    Fingers f;
    f.program.ClickOn(*f.program.controls().swatches[4]);
    const std::vector<Pixel> before = f.Page();
    for (int k = 0; k < 4; ++k) f.Down(k, 100 + 20 * float(k), 100);
    f.program.Wait(TouchPointer::kForgetAfterMs / 2);
    f.Down(9, 5, 5);
    f.Up(9, 5, 5);
    EXPECT_TRUE(f.Page() == before) << "half a second on, the hand still counts";
    f.program.Wait(TouchPointer::kForgetAfterMs);
    f.Down(8, 5, 5);
    f.Up(8, 5, 5);
    EXPECT_TRUE(f.Painted(5, 5));
}

// A hand that lands while a finger already draws ends that stroke where it was, with no line
// anywhere else and no click.
TEST(Touch, AHandLandingDuringAStrokeEndsIt) {
    Fingers f;
    f.UsePencil();
    f.Down(1, 100, 100);
    f.Settle();
    f.Move(1, 200, 100);
    const std::vector<Pixel> stroke = f.Page();
    f.Down(2, 300, 300);
    f.Down(3, 320, 310);
    f.Move(1, 400, 100);
    f.Move(2, 500, 300);
    for (std::int64_t k : {1, 2, 3}) f.Up(k, 500, 300);
    EXPECT_TRUE(f.Page() == stroke);
}

// A finger lifted from a button leaves it as a pointer moved away would: not lit.
TEST(Touch, ALiftedFingerLeavesNoButtonLit) {
    Fingers touched, clicked;
    const Control& button = touched.program.controls().musicButton;
    touched.program.Touch(Phase::Down, 1, button.Left() + 10, button.Top() + 10);
    touched.Settle();
    touched.program.Touch(Phase::Up, 1, button.Left() + 10, button.Top() + 10);
    clicked.program.ClickOn(clicked.program.controls().musicButton);
    const std::string litAfterAClick = clicked.program.controls().musicButton.PicturePath();
    clicked.program.MoveTo(1000, 5);
    EXPECT_NE(litAfterAClick, clicked.program.controls().musicButton.PicturePath()) << "the button has a lit picture";
    EXPECT_TRUE(touched.program.app->music().On()) << "the tap pressed it";
    EXPECT_EQ(std::filesystem::path(button.PicturePath()).filename(), std::filesystem::path(clicked.program.controls().musicButton.PicturePath()).filename());
}

}  // namespace
}  // namespace cg
