// What one pointer movement and one gallery opening cost, with the frame drawn after each: the
// whole program on the headless platform with the real pictures beside it, once with decoded
// pictures kept and once with every picture decoded again (the cache emptied before each event).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "audio/SilentSound.h"
#include "canvas/NoPrinter.h"
#include "main/Application.h"
#include "system/Shell.h"
#include "toolkit/HeadlessPlatform.h"

namespace cg {
namespace {

class NoShell : public Shell {
public:
    void StartProgram(const std::string&) override {}
    void OpenUrl(const std::string&) override {}
};

// The program started from the build's bin directory, where the pictures lie.
struct BenchProgram {
    HeadlessPlatform platform;
    SilentSoundPlayer sound;
    SilentMusicSystem music;
    NoPrinter printer;
    NoShell shell;
    std::unique_ptr<Application> app;

    BenchProgram() {
        app = std::make_unique<Application>(Services{platform, sound, music, printer, shell, CG_BIN_DIR});
        app->Start();
        window().RenderNow();
    }
    Window& window() { return app->window(); }
    const Controls& controls() const { return app->controls(); }
    void MoveTo(float x, float y) {
        InputEvent e{InputEvent::Type::MouseMove, x, y};
        window().Dispatch(e);
    }
    void Press(float x, float y, bool down) {
        InputEvent e{down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp, x, y};
        e.button = kLeftButton;
        window().Dispatch(e);
    }
    void MoveOver(const Control& c) { MoveTo(c.Left() + float(c.Width()) / 2, c.Top() + float(c.Height()) / 2); }
    // A press and release without a move first, so no hover picture is part of the figure.
    void ClickOn(const Control& c) {
        const float x = c.Left() + float(c.Width()) / 2, y = c.Top() + float(c.Height()) / 2;
        Press(x, y, true);
        Press(x, y, false);
    }
};

// Bare background on both screens: left of the canvas, above the swatches, clear of the back button.
constexpr float kBackgroundX = 10, kBackgroundY = 300;

enum Cache : int { kCached = 0, kUncached = 1 };
// The frame after the event: all of it composed whatever happened, or only what changed (as the
// main loop draws).
enum Render : int { kAlways = 0, kIfChanged = 1 };

void ForgetPicturesIfAsked(benchmark::State& state) {
    if (state.range(0) != kUncached) return;
    state.PauseTiming();
    ClearPictureCache();
    state.ResumeTiming();
}

void Draw(benchmark::State& state, Window& window) {
    if (state.range(1) == kAlways) {
        window.Invalidate();
        window.RenderNow();
    } else {
        window.RenderIfNeeded();
    }
}

void Label(benchmark::State& state) {
    state.SetLabel(std::string(state.range(0) == kUncached ? "uncached" : "cached") +
                   (state.range(1) == kAlways ? ", frame always composed" : ", frame composed if changed"));
}

void BM_BackgroundMoveMainScreen(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        ForgetPicturesIfAsked(state);
        program.MoveTo(kBackgroundX, kBackgroundY);
        Draw(state, program.window());
    }
    Label(state);
}

void BM_BackgroundMoveGalleryScreen(benchmark::State& state) {
    BenchProgram program;
    program.ClickOn(program.controls().galleryButton);
    program.MoveOver(*program.controls().thumbnails[6]);  // a lit thumbnail for the background to reset
    for (auto _ : state) {
        ForgetPicturesIfAsked(state);
        program.MoveTo(kBackgroundX, kBackgroundY);
        Draw(state, program.window());
    }
    Label(state);
}

// From thumbnail 3 to 4 and back: each move lights one and puts the other back to white.
void BM_ThumbnailHover(benchmark::State& state) {
    BenchProgram program;
    program.ClickOn(program.controls().galleryButton);
    int next = 3;
    for (auto _ : state) {
        ForgetPicturesIfAsked(state);
        program.MoveOver(*program.controls().thumbnails[std::size_t(next - 1)]);
        Draw(state, program.window());
        next = next == 3 ? 4 : 3;
    }
    Label(state);
}

// Onto the eraser button and back to the background: each move lights it or puts it out.
void BM_ButtonHover(benchmark::State& state) {
    BenchProgram program;
    bool over = false;
    for (auto _ : state) {
        ForgetPicturesIfAsked(state);
        over = !over;
        if (over) program.MoveOver(program.controls().eraserButton);
        else program.MoveTo(kBackgroundX, kBackgroundY);
        Draw(state, program.window());
    }
    Label(state);
}

void BM_GalleryOpening(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        state.PauseTiming();
        program.ClickOn(program.controls().backButton);
        program.window().RenderNow();
        if (state.range(0) == kUncached) ClearPictureCache();
        state.ResumeTiming();
        program.ClickOn(program.controls().galleryButton);
        program.window().RenderNow();
    }
    Label(state);
}

// Only the frame: what composing the whole scene costs whatever changed.
void BM_ComposeFrame(benchmark::State& state) {
    BenchProgram program;
    Frame frame;
    for (auto _ : state) {
        program.window().Compose(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

BENCHMARK(BM_BackgroundMoveMainScreen)->ArgsProduct({{kCached, kUncached}, {kAlways, kIfChanged}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundMoveGalleryScreen)->ArgsProduct({{kCached, kUncached}, {kAlways, kIfChanged}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailHover)->ArgsProduct({{kCached, kUncached}, {kAlways, kIfChanged}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ButtonHover)->ArgsProduct({{kCached, kUncached}, {kAlways, kIfChanged}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryOpening)->Args({kCached, kAlways})->Args({kUncached, kAlways})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
