#include "ui/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "support/Shown.h"
#include "support/TestProgram.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

using test::LookOf;
using test::Shown;
using test::ShownBackground;
using test::TestProgram;

TEST(Catalogue, HoldsEveryControlOnceWithItsTabOrder) {
    std::set<std::string> names;
    std::set<int> tabs;
    int boxes = 0;
    for (const LayoutEntry& e : TheLayout().controls) {
        names.insert(e.name);
        if (e.tabIndex >= 0) {
            EXPECT_TRUE(tabs.insert(e.tabIndex).second) << e.name << " shares its place in the tab order";
        }
        boxes += e.kind == ControlKind::Picture || e.kind == ControlKind::Canvas;
    }
    EXPECT_EQ(names.size(), TheLayout().controls.size());
    EXPECT_EQ(boxes, 64);
    EXPECT_EQ(names.size() - std::size_t(boxes), 3u) << "three timers";
    EXPECT_EQ(tabs.size(), 56u);  // 0 .. 56 but 50, which was an unseen label's
}

// A line of the layout that does not read stops the program at start with the line named.
TEST(Catalogue, ALayoutLineThatDoesNotReadIsNamedByItsNumber) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"# fine\nbox a 1 2 3 4 shown - arrow - flat\nbox b 1 2 3 four shown - arrow - flat\n", "layout.txt:3: height must be a whole number"},
        {"box a 1 2 3 4 visible - arrow - flat\n", "layout.txt:1: shown must be shown or hidden"},
        {"box a 1 2 3 4 shown - pointer - flat\n", "layout.txt:1: pointer must be"},
        {"box a 1 2 3 4 shown - arrow - flat extra\n", "layout.txt:1: unexpected extra"},
        {"box a 1 2 3 4 shown - arrow 3\n", "layout.txt:1: missing flat"},
        {"timer t\ntimer t\n", "layout.txt:2: t appears twice"},
        // Two controls of one name far apart, and of different kinds: only the first would ever
        // be found by its name.
        {"box a 1 2 3 4 shown - arrow - flat\nbox b 1 2 3 4 shown - arrow - flat\n# a\nswatch b 1 2 3\ntimer c\nbox a 5 6 7 8 hidden - arrow - raised\n",
         "layout.txt:6: a appears twice"},
        {"canvas t 1 2 3 4 shown - arrow - flat\ntimer u\nbox v 1 2 3 4 shown - arrow - flat\ntimer t\n", "layout.txt:4: t appears twice"},
        {"button a\n", "layout.txt:1: a line starts with box"},
    };
    for (const auto& c : cases) {
        try {
            ParseLayout(c.text, "layout.txt");
            ADD_FAILURE() << c.text << " was read";
        } catch (const ToolkitError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
    const Layout read = ParseLayout("box a 1 2 3 4 shown on:normal hand 7 flat # a comment\nswatch s 1 2 3\n", "layout.txt");
    ASSERT_EQ(read.controls.size(), 1u);
    EXPECT_EQ(read.controls[0].state, "on");
    EXPECT_EQ(read.controls[0].look, "normal");
    EXPECT_EQ(read.controls[0].cursor, CursorKind::Hand);
    EXPECT_EQ(read.controls[0].tabIndex, 7);
    EXPECT_EQ(read.swatches.at(0).colour, (Colour{1, 2, 3}));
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

TEST(Catalogue, ControlsSitWhereTheLayoutPutsThemInItsStackingOrder) {
    TestProgram program;
    std::size_t index = 0;
    for (const LayoutEntry& e : TheLayout().controls) {
        SCOPED_TRACE(e.name);
        ASSERT_LT(index, program.window().Controls().size());
        const Control& c = *program.window().Controls()[index++];
        EXPECT_EQ(c.Name(), e.name);
        if (e.kind == ControlKind::Timer) continue;
        EXPECT_EQ(c.Left(), float(e.left));
        EXPECT_EQ(c.Top(), float(e.top));
        EXPECT_EQ(c.Width(), e.width);
        EXPECT_EQ(c.Height(), e.height);
        EXPECT_EQ(c.TabIndex(), e.tabIndex);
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
    EXPECT_EQ(program.platform.pointer, CursorKind::Brush);
    program.MoveOver(f.controls().pencilButton);
    EXPECT_EQ(program.platform.pointer, CursorKind::Hand);
    program.MoveOver(f.controls().canvas);
    EXPECT_EQ(program.platform.pointer, CursorKind::Drop);
    program.MoveTo(1020, 5);
    EXPECT_EQ(program.platform.pointer, CursorKind::Arrow);
    f.controls().exitPrompt.SetVisible(true);
    program.MoveTo(320, 270);
    EXPECT_EQ(program.platform.pointer, CursorKind::Standard);
}

TEST(Catalogue, StartPicturesComeFromTheirFiles) {
    TestProgram program;
    TestProgram& f = program;
    EXPECT_EQ(LookOf(f, f.controls().musicButton), "off normal");
    EXPECT_EQ(LookOf(f, f.controls().soundButton), "on normal");
    EXPECT_EQ(LookOf(f, f.controls().undoButton), "dimmed");
    EXPECT_EQ(LookOf(f, f.controls().bucketButton), "chosen");
    EXPECT_EQ(LookOf(f, *f.controls().swatches[11]), "normal");
    EXPECT_EQ(Shown(f, f.controls().canvas), asset::Page(1));
    EXPECT_EQ(ShownBackground(f), asset::kMainBackground);
    EXPECT_EQ(f.controls().thumbnails[0]->PicturePath(), "");
    EXPECT_EQ(f.controls().canvas.ColourAt(0, 0), (Colour{255, 255, 255}));  // a page: white around the drawing
}

}  // namespace
}  // namespace cg
