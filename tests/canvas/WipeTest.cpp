#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/WipeAnimation.h"
#include "canvas/WipePasses.h"
#include "support/Pages.h"
#include "support/TestProgram.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Picture.h"
#include "toolkit/Window.h"
#include "ui/Assets.h"

namespace cg {
namespace {

using test::ProgramDirectory;
using test::PixelsOf;
using test::TestProgram;

constexpr int W = Canvas::kWidth, H = Canvas::kHeight;
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};

PictureRef Solid(Colour colour) { return std::make_shared<Picture>(W, H, colour); }

// Watches the canvas on every frame presented: the frame in which each canvas pixel first showed
// white, and the clock at each frame.
struct SweepRecorder {
    std::vector<int> firstWhite = std::vector<int>(std::size_t(W) * H, -1);
    std::vector<std::uint64_t> frameTimes;

    void Attach(HeadlessPlatform& platform, const Canvas& canvas) {
        const int left = int(canvas.Left()), top = int(canvas.Top());
        platform.onPresent = [this, left, top](const Frame& frame, std::uint64_t now) {
            const int index = int(frameTimes.size());
            frameTimes.push_back(now);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int& first = firstWhite[std::size_t(y) * W + std::size_t(x)];
                    if (first < 0 && frame.ColourAt(x + left, y + top) == kWhite) first = index;
                }
        };
    }

    int At(int x, int y) const { return firstWhite[std::size_t(y) * W + std::size_t(x)]; }
    bool AllWhite() const {
        return std::none_of(firstWhite.begin(), firstWhite.end(), [](int f) { return f < 0; });
    }

    // Whether the white appeared in the order of the pattern's passes: walking its steps (a pixel
    // counts where it is first painted), the frames never go back.
    bool Followed(int pattern) const {
        std::vector<bool> visited(firstWhite.size(), false);
        int last = 0;
        const WipePattern& p = WipePatternNumber(pattern);
        for (std::optional<WipePass> pass : {std::optional<WipePass>(p.first), p.second}) {
            if (!pass) continue;
            for (int i = 0; i < kWipeStepsPerPass; ++i) {
                const WipeStep s = WipePassStep(*pass, i);
                if (s.x >= W || s.y >= H) continue;
                const std::size_t k = std::size_t(s.y) * W + std::size_t(s.x);
                if (visited[k]) continue;
                visited[k] = true;
                if (firstWhite[k] < last) return false;
                last = firstWhite[k];
            }
        }
        return true;
    }
};

// ---- the sweep on its own -----------------------------------------------------------------

class WipeSweep : public testing::TestWithParam<int> {
protected:
    WipeSweep() {
        canvas.SetSize(W, H);
        canvas.SetPicture(Solid(kRed));
        recorder.Attach(platform, canvas);
    }
    HeadlessPlatform platform;
    Window window{platform};
    Canvas& canvas = AddCanvas(window, "canvas");
    SweepRecorder recorder;
};

TEST_P(WipeSweep, PaintsTheScreenInPassOrderAtASteadyPaceAndLeavesTheImageAlone) {
    const int pattern = GetParam();
    const bool twoPasses = WipePatternNumber(pattern).second.has_value();
    const std::uint64_t start = platform.now;
    canvas.SetAutoRedraw(false);
    AnimateWipe(window, canvas, WipePatternNumber(pattern));

    EXPECT_TRUE(recorder.Followed(pattern));
    // Nothing of the old page is left on screen; the image still holds all of it.
    EXPECT_TRUE(recorder.AllWhite());
    EXPECT_TRUE(std::all_of(canvas.ImagePixels().begin(), canvas.ImagePixels().end(), [](Pixel p) { return ColourOf(p) == kRed; }));
    // A steady time per pass, shown at the display's rate: the white spreads over dozens of
    // frames, none of them late.
    const std::uint64_t passes = twoPasses ? 2 : 1;
    EXPECT_GE(platform.now - start, passes * kWipePassMs);
    EXPECT_LE(platform.now - start, passes * (kWipePassMs + 20));
    EXPECT_GE(recorder.frameTimes.size(), passes * 50);
    std::uint64_t previous = start;
    for (std::uint64_t t : recorder.frameTimes) {
        EXPECT_LE(t - previous, 17u);
        previous = t;
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, WipeSweep, testing::Range(1, kWipePatternCount + 1));

TEST_F(WipeSweep, TheStripesStandStillAsLongAsTheyTookToPaint) {
    const std::uint64_t start = platform.now;
    canvas.SetAutoRedraw(false);
    AnimateWipe(window, canvas, WipePatternNumber(6));
    const auto timeOf = [&](int x, int y) { return recorder.frameTimes[std::size_t(recorder.At(x, y))] - start; };
    // The last stripe shows at half the pass; the first pixel of the second pass after the whole
    // first pass.
    EXPECT_NEAR(double(timeOf(749, 598)), kWipePassMs / 2.0, 17.0);
    EXPECT_GE(timeOf(0, 1), kWipePassMs);
    EXPECT_LE(timeOf(0, 1), kWipePassMs + 34);
}

// ---- the eraser and the fresh page in the program -------------------------------------------

bool HaveAssets() { return std::filesystem::exists(std::filesystem::path(CG_BIN_DIR) / "PICTURE" / "00.GIF"); }

#define REQUIRE_ASSETS() \
    if (!HaveAssets()) GTEST_SKIP() << "the pictures are not in " CG_BIN_DIR

class Eraser : public testing::Test {
protected:
    explicit Eraser(ProgramDirectory::Assets assets = ProgramDirectory::Assets::Linked) : program(assets) {}
    void SetUp() override {
        REQUIRE_ASSETS();
        program.Start();
    }
    // Colours the page as a child would have: here and there, and with no white left.
    void Colour() { f().controls().canvas.SetPicture(Solid(kRed)); }
    TestProgram& f() { return program; }
    TestProgram program;
};

// The first wipe after start is one of the patterns, at its pace, and the same one in a run
// started at another time of day.
TEST_F(Eraser, TheFirstWipeAfterStartIsOnePatternAndTheSameInEveryRun) {
    const auto firstWipe = [](TestProgram& run) {
        run.controls().canvas.SetPicture(Solid(kRed));
        SweepRecorder recorder;
        recorder.Attach(run.platform, run.controls().canvas);
        const std::uint64_t start = run.platform.now;
        run.ClickOn(run.controls().eraserButton);
        std::vector<int> followed;
        for (int n = 1; n <= kWipePatternCount; ++n)
            if (recorder.Followed(n)) followed.push_back(n);
        EXPECT_TRUE(recorder.AllWhite());
        if (followed.size() != 1) return followed;
        const double passes = WipePatternNumber(followed[0]).second.has_value() ? 2.0 : 1.0;
        EXPECT_NEAR(double(run.platform.now - start), passes * kWipePassMs, 40.0);
        return followed;
    };
    const std::vector<int> first = firstWipe(program);
    ASSERT_EQ(first.size(), 1u) << "the sweep followed no single pattern";
    TestProgram later;
    later.platform.now += 12'345'678;
    later.Start();
    EXPECT_EQ(firstWipe(later), first);
}

TEST_F(Eraser, OnPageSevenShowsTheCleanPageAndKeepsThePage) {
    program.ClickOn(f().controls().galleryButton);
    program.ClickOn(*f().controls().thumbnails[6]);
    f().controls().canvas.SetPenColour(kRed);
    f().controls().canvas.Line(100, 100, 400, 300);
    program.ClickOn(f().controls().eraserButton);
    EXPECT_EQ(f().controls().canvas.PicturePath(), f().app->folders().Asset(asset::Page(7)).string());
    EXPECT_EQ(f().controls().canvas.ImagePixels(), PixelsOf(LoadPicture(f().app->folders().Asset(asset::Page(7)).string()).Value()));
    EXPECT_EQ(f().controls().canvas.ScreenPixels(), f().controls().canvas.ImagePixels());
    EXPECT_EQ(f().app->gallery().CurrentPage(), 7);
}

TEST_F(Eraser, AfterAFreshPageBringsBackTheLastGalleryPage) {
    Colour();
    program.ClickOn(f().controls().freshPageButton);
    EXPECT_EQ(f().controls().canvas.PicturePath(), f().app->folders().Asset(asset::Page(0)).string());
    EXPECT_EQ(f().controls().canvas.ImagePixels(), PixelsOf(LoadPicture(f().app->folders().Asset(asset::Page(0)).string()).Value()));
    EXPECT_EQ(f().app->gallery().CurrentPage(), 1);
    f().controls().canvas.SetPenColour(kRed);
    f().controls().canvas.Line(10, 10, 200, 20);  // a pencil stroke on the blank sheet
    program.ClickOn(f().controls().eraserButton);
    EXPECT_EQ(f().controls().canvas.PicturePath(), f().app->folders().Asset(asset::Page(1)).string());
    EXPECT_EQ(f().controls().canvas.ImagePixels(), PixelsOf(LoadPicture(f().app->folders().Asset(asset::Page(1)).string()).Value()));
}

TEST_F(Eraser, PlaysTheSwooshOnlyWithSoundEffectsOn) {
    for (bool soundOn : {true, false}) {
        program.sound.played.clear();
        if (f().app->soundEffects().On() != soundOn) program.ClickOn(f().controls().soundButton);
        program.ClickOn(f().controls().freshPageButton);
        const std::vector<std::string> expected =
            soundOn ? std::vector<std::string>{f().app->folders().Asset("SOUND/LJUBICASTA.WAV").string()} : std::vector<std::string>{};
        EXPECT_EQ(program.sound.played, expected) << "SoundOn " << soundOn;
    }
}

// Clicks, moves and timer ticks that come during the sweep wait for its end and are then
// handled in the order they came.
TEST_F(Eraser, EventsDuringTheSweepAreHandledAfterItInOrder) {
    program.ClickOn(f().controls().musicButton);
    ASSERT_TRUE(f().app->music().On());
    program.music.EndPiece();

    float bareX = -1, bareY = -1;
    for (float y = 760; y > 0 && bareX < 0; y -= 7)
        for (float x = 1; x < 1024 && bareX < 0; x += 7)
            if (f().window().HitTest(x, y) == nullptr) bareX = x, bareY = y;
    ASSERT_GE(bareX, 0) << "no bare background to move over";
    std::vector<std::string> handled;
    const auto musicClick = f().controls().musicButton.Click;
    f().controls().musicButton.Click = [&, musicClick] {
        handled.push_back("music");
        musicClick();
    };
    f().window().MouseMove = [&](MouseButtons, float x, float) { handled.push_back("move " + std::to_string(int(x))); };
    const float mx = f().controls().musicButton.Left() + 5, my = f().controls().musicButton.Top() + 5;
    auto& queue = program.platform.queue;
    queue.push_back({InputEvent::Type::MouseMove, bareX, bareY});
    queue.push_back({InputEvent::Type::MouseMove, mx, my});
    InputEvent down{InputEvent::Type::MouseDown, mx, my}, up{InputEvent::Type::MouseUp, mx, my};
    down.button = up.button = MouseButton::Left;
    queue.push_back(down);
    queue.push_back(up);
    queue.push_back({InputEvent::Type::MouseMove, bareX + 1, bareY});

    const int isPlayingBefore = program.music.Count("is playing");
    int framesDuringSweep = 0;
    program.platform.onPresent = [&](const Frame&, std::uint64_t) {
        ++framesDuringSweep;
        EXPECT_EQ(queue.size(), 5u);
        EXPECT_TRUE(handled.empty());
        EXPECT_EQ(program.music.Count("is playing"), isPlayingBefore);  // no tick either
    };
    program.ClickOn(f().controls().eraserButton);  // the sweep runs at once, before the queued events
    program.platform.onPresent = nullptr;
    EXPECT_GT(framesDuringSweep, 50);
    EXPECT_EQ(queue.size(), 5u);

    const std::uint64_t deadline = program.platform.now;
    while (!queue.empty()) f().window().ProcessEvents(deadline);
    EXPECT_EQ(handled, (std::vector<std::string>{"move " + std::to_string(int(bareX)), "music",
                                                  "move " + std::to_string(int(bareX + 1))}));
    EXPECT_FALSE(f().app->music().On());
}

class EraserWithoutBlankSheet : public Eraser {
protected:
    EraserWithoutBlankSheet() : Eraser(ProgramDirectory::Assets::Copied) {}
    void SetUp() override {
        Eraser::SetUp();
        if (IsSkipped()) return;
        std::filesystem::remove(program.directory.File(asset::Page(0)));
    }
};

// The sweep still plays on screen, but the image never changes: the eraser ends before its
// page load and the fresh page before its sheet, both quietly.
TEST_F(EraserWithoutBlankSheet, LeavesTheImageAsItWas) {
    f().controls().canvas.SetPenColour(kRed);
    f().controls().canvas.Line(100, 100, 400, 300);
    const std::vector<Pixel> before = f().controls().canvas.ImagePixels();
    const std::string shown = f().controls().canvas.PicturePath();
    for (Control* button : {&f().controls().eraserButton, &f().controls().freshPageButton}) {
        const int frames = program.platform.framesPresented;
        program.ClickOn(*button);
        EXPECT_GT(program.platform.framesPresented - frames, 50) << button->Name();
        EXPECT_EQ(f().controls().canvas.ImagePixels(), before) << button->Name();
        EXPECT_EQ(f().controls().canvas.PicturePath(), shown) << button->Name();
        EXPECT_TRUE(f().controls().canvas.AutoRedraw()) << button->Name();
    }
}

}  // namespace
}  // namespace cg
