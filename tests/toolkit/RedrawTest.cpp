#include <gtest/gtest.h>

#include <memory>

#include "canvas/Canvas.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Window.h"

namespace cg {
namespace {

// Roll-over handlers set the same picture again on every mouse move: that alone draws no frame,
// but a page loaded again into the canvas always does, since it wipes what was painted.
TEST(Redraw, TheSamePictureAgainDrawsNothingButTheSamePageAgainWipesThePaint) {
    HeadlessPlatform platform;
    Window window(platform);
    Control& button = window.AddPicture("button");
    button.SetSize(10, 10);
    Canvas& canvas = AddCanvas(window, "canvas");
    canvas.SetSize(Canvas::kWidth, Canvas::kHeight);
    auto picture = std::make_shared<const Picture>(10, 10, Colour{1, 2, 3});
    auto page = std::make_shared<const Picture>(Canvas::kWidth, Canvas::kHeight, Colour{255, 255, 255});
    auto background = std::make_shared<const Picture>(Window::kWidth, Window::kHeight, Colour{9, 9, 9});
    button.SetPicture(picture);
    canvas.SetPicture(page);
    window.SetBackground(background);
    window.RenderIfNeeded();
    const int frames = platform.framesPresented;

    button.SetPicture(picture);
    window.SetBackground(background);
    window.RenderIfNeeded();
    EXPECT_EQ(platform.framesPresented, frames);

    canvas.SetFillColour(Colour{0, 255, 0});
    canvas.FloodFill(100, 100);
    window.RenderIfNeeded();
    ASSERT_EQ(canvas.ColourAt(100, 100), (Colour{0, 255, 0}));
    canvas.SetPicture(page);
    EXPECT_TRUE(window.Dirty());
    window.RenderIfNeeded();
    EXPECT_EQ(canvas.ColourAt(100, 100), (Colour{255, 255, 255}));
    EXPECT_EQ(window.LastFrame().ColourAt(100, 100), (Colour{255, 255, 255}));
}

}  // namespace
}  // namespace cg
