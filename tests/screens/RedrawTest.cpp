// What the program draws after pointer moves: nothing when nothing on screen changes, only the
// control that changed when one does, only the part of the canvas that a fill or stroke touched,
// and always the same pixels as a frame composed from scratch.
#include <gtest/gtest.h>

#include <vector>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

constexpr float kBackgroundX = 10, kBackgroundY = 300;

// The program started, one frame drawn, the pointer parked on the bare background.
struct Drawn {
    TestProgram program;
    TestProgram& f;
    Drawn() : f(program) {
        program.Start();
        program.MoveTo(kBackgroundX, kBackgroundY);
        f.window().RenderIfNeeded();
    }
    // The frame after the event, if one was drawn, and what it said had changed.
    std::vector<ScreenRect> Frame() {
        const int before = program.platform.framesPresented;
        f.window().RenderIfNeeded();
        if (program.platform.framesPresented == before) return {};
        return program.platform.lastChanged;
    }
    void ExpectSameAsComposedAfresh() {
        cg::Frame afresh;
        f.window().Compose(afresh);
        EXPECT_TRUE(afresh.pixels == f.window().LastFrame().pixels);
    }
};

TEST(Redraw, MovesThatChangeNothingOnScreenDrawNoFrame) {
    Drawn d;
    struct Case {
        const char* where;
        float x, y;
    };
    for (const Case& c : {Case{"background", kBackgroundX + 5, kBackgroundY},
                          Case{"canvas with the bucket", 300, 300}, Case{"canvas again", 310, 305}, Case{"canvas once more", 320, 300}}) {
        SCOPED_TRACE(c.where);
        d.program.MoveTo(c.x, c.y);
        EXPECT_TRUE(d.Frame().empty());
    }
}

TEST(Redraw, AHoverChangeRedrawsOnlyThatButton) {
    Drawn d;
    d.program.MoveOver(d.f.controls().eraserButton);
    EXPECT_EQ(d.Frame(), std::vector<ScreenRect>{d.f.controls().eraserButton.Bounds()});
    d.program.MoveOver(d.f.controls().freshPageButton);  // the fresh page lights, the eraser goes back: two boxes side by side
    const std::vector<ScreenRect> changed = d.Frame();
    ScreenRect all;
    for (const ScreenRect& r : changed) all = all.Union(r);
    EXPECT_EQ(all, d.f.controls().eraserButton.Bounds().Union(d.f.controls().freshPageButton.Bounds()));
    d.program.MoveTo(kBackgroundX, kBackgroundY);
    EXPECT_EQ(d.Frame(), std::vector<ScreenRect>{d.f.controls().freshPageButton.Bounds()});
    d.ExpectSameAsComposedAfresh();
}

TEST(Redraw, AFillAndAStrokeRedrawOnlyTheBoxAroundWhatTheyTouched) {
    Drawn d;
    const ScreenRect canvas = d.f.controls().canvas.Bounds();
    // The sun of page 1, a closed area near the top of the canvas.
    d.program.Click(canvas.left + 105.f, canvas.top + 97.f);
    std::vector<ScreenRect> changed = d.Frame();
    // The first change also lights the undo button, far from the canvas.
    ASSERT_EQ(std::erase(changed, d.f.controls().undoButton.Bounds()), 1u);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(canvas.Contains(changed[0]));
    EXPECT_TRUE(changed[0].Contains({canvas.left + 105, canvas.top + 97, canvas.left + 106, canvas.top + 98}));
    EXPECT_LT(changed[0].Height(), canvas.Height() / 3);
    EXPECT_LT(changed[0].Width(), canvas.Width() / 3) << "the sun's rows from edge to edge";
    d.ExpectSameAsComposedAfresh();

    d.program.ClickOn(d.f.controls().pencilButton);
    d.Frame();
    d.program.Press(canvas.left + 400.f, canvas.top + 300.f);
    d.program.MoveTo(canvas.left + 420.f, canvas.top + 310.f, MouseButton::Left);
    changed = d.Frame();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].Contains({canvas.left + 400, canvas.top + 300, canvas.left + 421, canvas.top + 311}));
    EXPECT_LE(changed[0].Height(), 10 + 3 + 4);
    d.program.Release(canvas.left + 420.f, canvas.top + 310.f);
    d.ExpectSameAsComposedAfresh();
}

// A burst of moves that arrived together is handled in one go and shown in one frame.
TEST(Redraw, EventsThatArriveTogetherAreFollowedByOneFrame) {
    Drawn d;
    for (int i = 0; i < 10; ++i) {
        const Control& over = i % 2 == 0 ? static_cast<const Control&>(d.f.controls().eraserButton) : d.f.controls().freshPageButton;
        d.program.platform.Queue(InputEvent{InputEvent::Type::MouseMove, over.Left() + 5, over.Top() + 5});
    }
    const int before = d.program.platform.framesPresented;
    d.f.window().ProcessEvents(d.program.platform.now + 1);
    EXPECT_TRUE(d.program.platform.queue.empty());
    EXPECT_EQ(d.program.platform.framesPresented, before + 1);
    d.ExpectSameAsComposedAfresh();
}

}  // namespace
}  // namespace cg
