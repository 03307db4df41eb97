#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/CanvasHistory.h"
#include "support/Pages.h"
#include "support/Shown.h"
#include "support/TestProgram.h"
#include "toolkit/HeadlessPlatform.h"

namespace cg {
namespace {

using test::PixelsOf;
using test::TestProgram;

constexpr float kCanvasLeft = 30, kCanvasTop = 29;
// Two closed areas of page 1: the white around the drawing and the sun.
constexpr float kBackgroundX = 5, kBackgroundY = 5;
constexpr float kSunX = 105, kSunY = 97;


class Undo : public ::testing::Test {
protected:
    void SetUp() override { program.Start(); }
    std::vector<Pixel> Pixels() { return program.controls().canvas.ImagePixels(); }
    void Fill(float x, float y) { program.Click(kCanvasLeft + x, kCanvasTop + y); }
    void Stroke(std::initializer_list<std::pair<float, float>> points) {
        auto p = points.begin();
        program.Press(kCanvasLeft + p->first, kCanvasTop + p->second);
        for (++p; p != points.end(); ++p) program.MoveTo(kCanvasLeft + p->first, kCanvasTop + p->second, MouseButton::Left);
        program.Release(kCanvasLeft + (points.end() - 1)->first, kCanvasTop + (points.end() - 1)->second);
    }
    void ClickUndo() { program.ClickOn(program.controls().undoButton); }
    // Which of its pictures the undo button shows: "dimmed", "normal" or "hover".
    std::string UndoButtonShows() { return test::LookOf(program, program.controls().undoButton); }
    int UndoSounds() const {
        int n = 0;
        for (const std::string& played : program.sound.played) n += played.ends_with(asset::kUndoSound);
        return n;
    }

    TestProgram program;
};

TEST_F(Undo, TwoFillsTakenBackLeaveTheCleanPageAndRedoBringsTheFirstBack) {
    const auto clean = Pixels();
    Fill(kBackgroundX, kBackgroundY);
    const auto afterFirst = Pixels();
    program.ClickOn(*program.controls().swatches[3]);
    Fill(kSunX, kSunY);
    ASSERT_NE(Pixels(), afterFirst);

    ClickUndo();
    EXPECT_EQ(Pixels(), afterFirst);
    ClickUndo();
    EXPECT_EQ(Pixels(), clean);
    EXPECT_EQ(UndoSounds(), 2);

    program.TapKey(Key::Y, true);
    EXPECT_EQ(Pixels(), afterFirst);
    EXPECT_EQ(UndoSounds(), 3);
    // Undo never touches the tool, the colour or the switches.
    EXPECT_EQ(program.app->tools().Current(), ToolKind::Bucket);
    EXPECT_EQ(program.CurrentColour(), (Colour{0, 204, 255}));
    EXPECT_TRUE(program.app->soundEffects().On());
}

TEST_F(Undo, AStrokeIsOneStepHoweverLongAndANewChangeClearsTheRedo) {
    const auto clean = Pixels();
    program.ClickOn(program.controls().pencilButton);
    Stroke({{100, 300}, {150, 310}, {200, 330}, {260, 300}, {300, 350}, {350, 320}, {400, 400}});
    const auto stroked = Pixels();
    ASSERT_NE(stroked, clean);
    program.TapKey(Key::Z, true);
    EXPECT_EQ(Pixels(), clean);
    EXPECT_FALSE(program.app->history().CanUndo());

    Stroke({{500, 100}, {520, 120}});  // a new change: the first stroke cannot come back
    const auto secondOnly = Pixels();
    EXPECT_FALSE(program.app->history().CanRedo());
    program.TapKey(Key::Y, true);
    EXPECT_NE(Pixels(), stroked);
    EXPECT_EQ(Pixels(), secondOnly) << "Ctrl+Y brought back what the new change had cleared";
    EXPECT_FALSE(program.app->history().CanRedo());
}

// Ctrl+Z while the pencil is still held takes back the stroke so far; the rest of the stroke, up
// to the release, is a step of its own that Ctrl+Z takes back in its turn.
TEST_F(Undo, CtrlZWhileThePencilIsHeldTakesBackTheStrokeSoFarAndTheRestIsAStepOfItsOwn) {
    const auto clean = Pixels();
    program.ClickOn(program.controls().pencilButton);
    program.Press(kCanvasLeft + 100, kCanvasTop + 300);
    program.MoveTo(kCanvasLeft + 200, kCanvasTop + 320, MouseButton::Left);
    ASSERT_NE(Pixels(), clean);
    program.TapKey(Key::Z, true);
    EXPECT_EQ(Pixels(), clean) << "the stroke so far was not taken back";
    program.MoveTo(kCanvasLeft + 300, kCanvasTop + 360, MouseButton::Left);
    program.MoveTo(kCanvasLeft + 400, kCanvasTop + 330, MouseButton::Left);
    program.Release(kCanvasLeft + 400, kCanvasTop + 330);
    const auto rest = Pixels();
    ASSERT_NE(rest, clean);
    EXPECT_TRUE(program.app->history().CanUndo()) << "the rest of the stroke is no step";
    program.TapKey(Key::Z, true);
    EXPECT_EQ(Pixels(), clean);
    program.TapKey(Key::Y, true);
    EXPECT_EQ(Pixels(), rest);
}

// What the README promises: every change can be taken back within 16 MB of memory.
TEST_F(Undo, TheHistoryHoldsSixteenMegabytes) {
    EXPECT_EQ(CanvasHistory::kDefaultBudgetBytes, std::size_t(16) * 1024 * 1024);
    EXPECT_EQ(program.app->history().Budget(), std::size_t(16) * 1024 * 1024);
}

TEST_F(Undo, TheEraserAndTheFreshPageAreTakenBackToTheColouredPage) {
    Fill(kBackgroundX, kBackgroundY);
    const auto coloured = Pixels();
    for (const Control* wipe : {&program.controls().eraserButton, &program.controls().freshPageButton}) {
        program.ClickOn(*wipe);
        ASSERT_NE(Pixels(), coloured) << wipe->Name();
        ClickUndo();
        EXPECT_EQ(Pixels(), coloured) << wipe->Name();
    }
}

TEST_F(Undo, AChosenPageIsTakenBackToThePreviousPageAsTheChildLeftIt) {
    Fill(kSunX, kSunY);
    const auto coloured = Pixels();
    program.ClickOn(program.controls().galleryButton);
    program.ClickOn(*program.controls().thumbnails[6]);
    ASSERT_EQ(program.app->gallery().CurrentPage(), 7);

    ClickUndo();
    EXPECT_EQ(Pixels(), coloured);
    EXPECT_EQ(program.app->gallery().CurrentPage(), 1);
    program.TapKey(Key::Y, true);
    EXPECT_EQ(program.app->gallery().CurrentPage(), 7);
    EXPECT_EQ(Pixels(), PixelsOf(program.app->folders().LoadAsset(asset::Page(7))));
    program.TapKey(Key::Z, true);
    // The eraser goes back to the page on the canvas, not to the one taken back.
    program.ClickOn(program.controls().eraserButton);
    EXPECT_EQ(Pixels(), PixelsOf(program.app->folders().LoadAsset(asset::Page(1))));
}

TEST_F(Undo, TheButtonIsDimmedExactlyWhenThereIsNothingToTakeBack) {
    EXPECT_EQ(UndoButtonShows(), "dimmed");
    ClickUndo();
    EXPECT_EQ(UndoSounds(), 0) << "nothing to take back: no sound";
    program.MoveOver(program.controls().undoButton);
    EXPECT_EQ(UndoButtonShows(), "dimmed") << "no hover picture while dimmed";

    Fill(kBackgroundX, kBackgroundY);
    EXPECT_EQ(UndoButtonShows(), "normal");
    program.MoveOver(program.controls().undoButton);
    EXPECT_EQ(UndoButtonShows(), "hover");
    program.MoveTo(1015, 300);  // the bare background beside the tools
    EXPECT_EQ(UndoButtonShows(), "normal");

    ClickUndo();
    EXPECT_EQ(UndoButtonShows(), "dimmed");
    program.TapKey(Key::Y, true);
    EXPECT_EQ(UndoButtonShows(), "hover") << "lit again under the pointer";
    program.MoveTo(1015, 300);
    EXPECT_EQ(UndoButtonShows(), "normal");
}

TEST_F(Undo, TheButtonFreezesAndHidesWithTheMainScreen) {
    Fill(kBackgroundX, kBackgroundY);
    const Control& button = program.controls().undoButton;
    program.TapKey(Key::X, true);
    EXPECT_FALSE(button.Enabled());
    const auto coloured = Pixels();
    ClickUndo();
    EXPECT_EQ(Pixels(), coloured);
    program.ClickOn(program.controls().noButton);
    EXPECT_TRUE(button.Enabled());

    program.ClickOn(program.controls().galleryButton);
    EXPECT_FALSE(button.Visible());
    program.ClickOn(program.controls().backButton);
    EXPECT_TRUE(button.Visible());
    ClickUndo();
    EXPECT_NE(Pixels(), coloured);
}

// The start picture is read when the window is built, so here only the later ones are missing;
// a missing start picture leaves any control blank (see the catalogue's tests).
TEST(UndoAssets, MissingPicturesAndSoundLeaveTheButtonAsItWasButWorking) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    const ControlAssets& button = AssetsOf("undoButton");
    for (std::string_view file : {button.dimmed, button.normal, button.hover, asset::kUndoSound})
        std::filesystem::remove(program.directory.File(std::string(file)));
    program.Start();
    EXPECT_TRUE(program.platform.fullscreen) << "start-up and the asset check are unaffected";
    const auto clean = program.controls().canvas.ImagePixels();
    const std::string before = program.controls().undoButton.PicturePath();
    program.Click(kCanvasLeft + kBackgroundX, kCanvasTop + kBackgroundY);
    program.MoveOver(program.controls().undoButton);
    EXPECT_EQ(program.controls().undoButton.PicturePath(), before);
    program.ClickOn(program.controls().undoButton);
    EXPECT_EQ(program.controls().canvas.ImagePixels(), clean);
}

// The history alone, on a canvas of its own. Stripes one pixel wide are the worst a step can keep:
// no two neighbours alike.
class History : public ::testing::Test {
protected:
    History() : window(platform), canvas(AddCanvas(window, "canvas")) {
        canvas.SetSize(Canvas::kWidth, Canvas::kHeight);
        for (int y = 0; y < Canvas::kHeight; ++y)
            for (int x = 0; x < Canvas::kWidth; ++x) stripes->SetColour(x, y, x % 2 ? Colour{200, 200, 255} : Colour{255, 255, 255});
        canvas.SetPicture(stripes);
    }
    // A band of `rows` rows painted in a colour of its own: one step each.
    void Paint(CanvasHistory& history, int step, int rows) {
        history.BeginStep();
        canvas.SetFillColour(Colour{std::uint8_t(10 + step), 20, 30});
        const int top = (step * rows) % (Canvas::kHeight - rows);
        canvas.SetPenColour(Colour{std::uint8_t(10 + step), 20, 30});
        for (int y = top; y < top + rows; ++y) canvas.Line(0, y, Canvas::kWidth - 1, y);
        history.EndStep();
    }
    HeadlessPlatform platform;
    Window window;
    Canvas& canvas;
    const std::shared_ptr<Picture> stripes = std::make_shared<Picture>(Canvas::kWidth, Canvas::kHeight);
};

TEST_F(History, TheBudgetDropsTheOldestStepsFirstAndTheNewestStillComeBackExactly) {
    CanvasHistory history(canvas, 256 * 1024);
    std::vector<std::vector<Pixel>> before;
    for (int step = 0; step < 40; ++step) {
        before.push_back(canvas.ImagePixels());
        Paint(history, step, 2);
        EXPECT_LE(history.BytesHeld(), 256u * 1024) << "step " << step;
    }
    const std::size_t kept = history.Steps();
    ASSERT_GT(kept, 2u);
    ASSERT_LT(kept, 40u);
    for (std::size_t k = 0; k < kept; ++k) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(canvas.ImagePixels(), before[before.size() - 1 - k]) << "undo " << k + 1;
    }
    EXPECT_FALSE(history.Undo()) << "the oldest steps are gone";
}

TEST_F(History, ANewChangeClearsWhatCouldBeRedone) {
    CanvasHistory history(canvas);
    Paint(history, 0, 4);
    Paint(history, 1, 4);
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.CanRedo());
    Paint(history, 2, 4);
    const auto painted = canvas.ImagePixels();
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(canvas.ImagePixels(), painted);
    EXPECT_EQ(history.Steps(), 2u) << "the step that could have been redone is still kept";
}

TEST_F(History, AChangeThatChangesNothingIsNoStepAndAStepTooLargeForTheBudgetIsNotKept) {
    CanvasHistory history(canvas, 64 * 1024);
    int notices = 0;
    history.Changed = [&] { ++notices; };
    history.BeginStep();
    history.EndStep();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(notices, 0);
    history.BeginStep();
    canvas.PaintPixel(0, 0, Colour{9, 9, 9});
    canvas.PaintPixel(Canvas::kWidth - 1, Canvas::kHeight - 1, Colour{9, 9, 9});
    history.EndStep();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.BytesHeld(), 0u);
}

// Record, record, undo, record: the step taken back goes, and the history holds the first and the
// last step in as many bytes as a history that only ever made those two. Its count of bytes is
// what the budget is judged by: were it to drift from what is held, a small budget would soon
// forget every step, the newest too. A thousand such rounds later one undo still works after each
// change, and a step too large for the budget, which takes every step with it, leaves nothing
// counted.
TEST_F(History, RecordRecordUndoRecordCountsTheBytesOfTheStepsKept) {
    const auto round = [&](CanvasHistory& history, int first) {
        Paint(history, first, 2);
        Paint(history, first + 1, 2);
        ASSERT_TRUE(history.Undo());
        Paint(history, first + 2, 2);
    };
    {
        CanvasHistory history(canvas);
        round(history, 0);
        canvas.SetPicture(stripes);
        CanvasHistory twoSteps(canvas);
        Paint(twoSteps, 0, 2);
        Paint(twoSteps, 2, 2);
        EXPECT_EQ(history.Steps(), 2u);
        EXPECT_EQ(history.BytesHeld(), twoSteps.BytesHeld());
        canvas.SetPicture(stripes);
    }
    constexpr std::size_t kBudget = 64 * 1024;  // a few steps of two rows of stripes
    CanvasHistory history(canvas, kBudget);
    for (int r = 0; r < 1000; ++r) {
        round(history, 3 * r);
        ASSERT_LE(history.BytesHeld(), kBudget) << "round " << r;
        ASSERT_TRUE(history.Undo()) << "round " << r;
        ASSERT_TRUE(history.Redo()) << "round " << r;
    }
    canvas.SetPicture(stripes);
    Paint(history, 3000, Canvas::kHeight / 2);
    EXPECT_EQ(history.Steps(), 0u);
    EXPECT_EQ(history.BytesHeld(), 0u);
}

// A fill recorded by the runs it painted is the very step that comparing the pictures gives, on a
// page where the area has holes, wraps round shapes, meets pixels already of the fill colour, and
// runs down stripes a pixel wide (hundreds of runs a row).
TEST(FillHistory, AFillKnownByWhatItPaintedIsTheStepComparingPicturesGives) {
    constexpr Colour kBlack{0, 0, 0}, kGreen{0, 160, 0};
    test::PageBuilder builder;
    builder.Frame(100, 100, 400, 300, kBlack)
        .Rect(150, 150, 200, 200, kGreen)
        .Frame(250, 120, 380, 280, kBlack)
        .Frame(280, 150, 350, 250, kBlack)
        .Rect(250, 200, 251, 210, Colour{255, 255, 255})
        .Rect(0, 500, Canvas::kWidth - 1, 500, kBlack);
    for (int x = 1; x < Canvas::kWidth; x += 2) builder.Rect(x, 520, x, 560, kBlack);
    const PictureRef page = builder.Build();
    HeadlessPlatform platform;
    Window window(platform);
    Canvas& canvas = AddCanvas(window, "canvas");
    canvas.SetSize(Canvas::kWidth, Canvas::kHeight);
    canvas.SetFillColour(kGreen);
    const struct {
        int x, y;
    } starts[] = {{5, 5}, {120, 120}, {300, 200}, {700, 599}};
    for (const auto [x, y] : starts) {
        canvas.SetPicture(page);
        const auto before = canvas.ImagePixels();
        CanvasHistory compared(canvas);
        compared.BeginStep();
        canvas.FloodFill(x, y);
        compared.EndStep();
        const auto after = canvas.ImagePixels();
        ASSERT_NE(after, before) << x << "," << y;
        const std::size_t bytes = compared.BytesHeld();
        ASSERT_TRUE(compared.Undo());

        CanvasHistory known(canvas);
        std::vector<RowSpan> painted;
        const std::optional<Colour> was = canvas.FloodFill(x, y, &painted);
        ASSERT_EQ(was, (Colour{255, 255, 255}));
        known.RecordFill(painted, *was);
        EXPECT_EQ(canvas.ImagePixels(), after);
        EXPECT_EQ(known.BytesHeld(), bytes) << x << "," << y;
        ASSERT_TRUE(known.Undo());
        EXPECT_EQ(canvas.ImagePixels(), before) << x << "," << y;
        ASSERT_TRUE(known.Redo());
        EXPECT_EQ(canvas.ImagePixels(), after) << x << "," << y;
    }
}

}  // namespace
}  // namespace cg
