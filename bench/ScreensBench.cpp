// What one pointer movement and one gallery opening cost, with the frame drawn after each: the
// whole program on the headless platform with the real pictures beside it, once with decoded
// pictures kept and once with every picture decoded again (the cache emptied before each event).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchProgram.h"

namespace cg {
namespace {

using bench::BenchProgram;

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
