#include "main/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

TEST(Catalogue, HoldsEveryControlOnceWithItsTabOrder) {
    std::set<std::string_view> names;
    std::set<int> tabs;
    int boxes = 0;
    for (const auto& e : kControlCatalogue) {
        names.insert(e.name);
        if (e.tabIndex >= 0) tabs.insert(e.tabIndex);
        boxes += e.kind == ControlKind::PictureBox || e.kind == ControlKind::Canvas;
    }
    EXPECT_EQ(names.size(), 62u);
    EXPECT_EQ(boxes, 60);
    EXPECT_EQ(tabs.size(), 56u);  // 0 .. 56 but 50, which was an unseen label's
}

TEST(Catalogue, AtCreationOnlyTheMainScreenIsVisible) {
    TestProgram program;
    const std::set<std::string> expected{"canvas", "galleryButton", "soundButton", "musicButton", "eraserButton",
                                         "freshPageButton", "pencilButton", "bucketButton", "undoButton", "redSwatch", "greenSwatch",
                                         "yellowSwatch", "lightBlueSwatch", "orangeSwatch", "purpleSwatch", "greySwatch",
                                         "whiteSwatch", "brownSwatch", "blueSwatch", "blackSwatch", "pinkSwatch"};
    std::set<std::string> visible;
    for (const auto& c : program.window().Controls())
        if (c->Visible() && c->IsPointerTarget()) visible.insert(c->Name());
    EXPECT_EQ(visible, expected);
    EXPECT_FALSE(program.controls().musicRepeatTimer.Enabled());
    EXPECT_EQ(program.window().Focus(), &program.controls().canvas);
}

TEST(Catalogue, ControlsSitWhereTheLayoutPutsThem) {
    TestProgram program;
    const TestProgram& f = program;
    struct Place {
        const Control& control;
        float left, top;
        int width, height;
    };
    for (const Place& p : {Place{f.controls().canvas, 30, 29, 750, 600}, Place{f.controls().musicButton, 919, 485, 78, 78}, Place{*f.controls().swatches[11], 932, 675, 84, 85},
                           Place{f.controls().yesButton, 368, 409, 107, 50}, Place{f.controls().exitPrompt, 312, 259, 400, 250}, Place{*f.controls().thumbnails[0], 800, 0, 131, 122}}) {
        SCOPED_TRACE(p.control.Name());
        EXPECT_EQ(p.control.Left(), p.left);
        EXPECT_EQ(p.control.Top(), p.top);
        EXPECT_EQ(p.control.Width(), p.width);
        EXPECT_EQ(p.control.Height(), p.height);
    }
}

TEST(Catalogue, ThePromptsYesButtonLiesAboveThePromptAndTheCanvas) {
    TestProgram program;
    TestProgram& f = program;
    for (Control* c : {&f.controls().exitPrompt, &f.controls().yesButton, &f.controls().noButton}) c->SetVisible(true);
    EXPECT_EQ(f.window().HitTest(400, 430), &f.controls().yesButton);
    int yes = 0;
    f.controls().yesButton.Click = [&] { ++yes; };
    program.Click(400, 430);
    EXPECT_EQ(yes, 1);
}

TEST(Catalogue, PointersFollowTheControlUnderThem) {
    TestProgram program;
    TestProgram& f = program;
    program.MoveOver(*f.controls().swatches[3]);
    EXPECT_EQ(program.platform.pointer, CursorKind::C);
    program.MoveOver(f.controls().pencilButton);
    EXPECT_EQ(program.platform.pointer, CursorKind::B);
    program.MoveOver(f.controls().canvas);
    EXPECT_EQ(program.platform.pointer, CursorKind::D);
    program.MoveTo(1020, 5);
    EXPECT_EQ(program.platform.pointer, CursorKind::A);
    f.controls().exitPrompt.SetVisible(true);
    program.MoveTo(320, 270);
    EXPECT_EQ(program.platform.pointer, CursorKind::Standard);
}

TEST(Catalogue, StartPicturesComeFromTheirFiles) {
    TestProgram program;
    TestProgram& f = program;
    auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(endsWith(f.controls().musicButton.PicturePath(), "PICTURE/MUSICOFF2.JPG"));
    EXPECT_TRUE(endsWith(f.controls().swatches[11]->PicturePath(), "PICTURE/BOJE1_12.JPG"));
    EXPECT_TRUE(endsWith(f.controls().canvas.PicturePath(), "PICTURE/01.GIF"));
    EXPECT_TRUE(endsWith(f.window().BackgroundPath(), "PICTURE/GLAVNA-1.JPG"));
    EXPECT_EQ(f.controls().thumbnails[0]->PicturePath(), "");
    EXPECT_EQ(f.controls().canvas.ColourAt(0, 0), (Colour{255, 255, 255}));  // a page: white around the drawing
}

}  // namespace
}  // namespace cg
