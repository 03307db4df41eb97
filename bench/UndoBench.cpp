// What taking back a step costs, and what the history holds: one undo of the background fill of
// page 1 with the frame drawn after it, a swatch click and that fill with its frame, and the
// memory held after 200 fills and strokes and after 30 page changes, per kind of step.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"

namespace cg {
namespace {

using bench::BenchProgram;

constexpr float kCanvasLeft = 30, kCanvasTop = 29;

void FillAt(BenchProgram& program, float x, float y) { program.Click(kCanvasLeft + x, kCanvasTop + y); }

void Stroke(BenchProgram& program, int n) {
    const float x = float(100 + (n * 37) % 500), y = float(150 + (n * 53) % 400);
    program.Press(kCanvasLeft + x, kCanvasTop + y, true);
    for (int i = 1; i <= 8; ++i) program.MoveTo(kCanvasLeft + x + float(i * 12), kCanvasTop + y + float((i % 3) * 9), MouseButton::Left);
    program.Press(kCanvasLeft + x + 96, kCanvasTop + y, false);
}

void BM_UndoBackgroundFill(benchmark::State& state) {
    BenchProgram program;
    program.ClickOn(*program.controls().swatches[3]);
    FillAt(program, 5, 5);
    program.window().RenderNow();
    for (auto _ : state) {
        program.app->history().Undo();
        program.window().RenderIfNeeded();
        state.PauseTiming();
        program.app->history().Redo();
        program.window().RenderIfNeeded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoBackgroundFill)->Unit(benchmark::kMillisecond);

// Swatch clicks, each followed by a fill at (x, y) of the canvas in that colour and the frame drawn
// after it; two colours by turns, so every fill changes the whole area and becomes a step of the
// history.
void SwatchClicksAndFillsAt(benchmark::State& state, BenchProgram& program, int x, int y) {
    program.ClickOn(program.controls().bucketButton);
    std::size_t n = 0;
    for (auto _ : state) {
        program.ClickOn(*program.controls().swatches[n++ % 2 == 0 ? 3 : 5]);
        FillAt(program, x, y);
        program.window().RenderIfNeeded();
    }
}

// What a child's commonest big input costs: that, filling the white around page 1's drawing.
void BM_SwatchClickAndBackgroundFill(benchmark::State& state) {
    BenchProgram program;
    SwatchClicksAndFillsAt(state, program, 5, 5);
}
BENCHMARK(BM_SwatchClickAndBackgroundFill)->Unit(benchmark::kMillisecond);

// The worst page for a fill's step: stripes a pixel wide joined at alternate ends, so the area is
// one winding corridor of 225 000 pixels and every row holds hundreds of the fill's runs.
void BM_SwatchClickAndStripesFill(benchmark::State& state) {
    BenchProgram program;
    auto stripes = std::make_shared<Picture>(Canvas::kWidth, Canvas::kHeight, Colour{255, 255, 255});
    for (int x = 1; x < Canvas::kWidth; x += 2)
        for (int y = 0; y < Canvas::kHeight; ++y)
            if (y != ((x / 2) % 2 == 0 ? 0 : Canvas::kHeight - 1)) stripes->SetColour(x, y, Colour{0, 0, 0});
    program.controls().canvas.SetPicture(stripes);
    SwatchClicksAndFillsAt(state, program, 0, 0);
}
BENCHMARK(BM_SwatchClickAndStripesFill)->Unit(benchmark::kMillisecond);

// What one change adds to the history.
template <class Change>
double BytesAddedBy(const CanvasHistory& history, Change change) {
    const std::size_t before = history.BytesHeld();
    change();
    return double(history.BytesHeld() - before);
}

void ReportHistory(benchmark::State& state, const CanvasHistory& history) {
    state.counters["bytes_held"] = double(history.BytesHeld());
    state.counters["steps_kept"] = double(history.Steps());
}

// 100 fills of the white around the drawing, each in the next colour, between 100 pencil strokes.
// One run each: what is measured is memory, not time.
void BM_HistoryAfterFillsAndStrokes(benchmark::State& state) {
    for (auto _ : state) {
        BenchProgram program;
        const CanvasHistory& history = program.app->history();
        double fillBytes = 0, strokeBytes = 0;
        for (int n = 0; n < 100; ++n) {
            program.ClickOn(program.controls().bucketButton);
            program.ClickOn(*program.controls().swatches[std::size_t(n % 12)]);
            fillBytes += BytesAddedBy(history, [&] { FillAt(program, 5, 5); });
            program.ClickOn(program.controls().pencilButton);
            strokeBytes += BytesAddedBy(history, [&] { Stroke(program, n); });
        }
        ReportHistory(state, history);
        state.counters["bytes_per_fill"] = fillBytes / 100;
        state.counters["bytes_per_stroke"] = strokeBytes / 100;
    }
}
BENCHMARK(BM_HistoryAfterFillsAndStrokes)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HistoryAfterPageChanges(benchmark::State& state) {
    for (auto _ : state) {
        BenchProgram program;
        const CanvasHistory& history = program.app->history();
        double pageBytes = 0;
        for (int n = 0; n < 30; ++n) {
            program.ClickOn(program.controls().galleryButton);
            pageBytes += BytesAddedBy(history, [&] { program.ClickOn(*program.controls().thumbnails[std::size_t((n + 1) % 25)]); });
        }
        ReportHistory(state, history);
        state.counters["bytes_per_page_change"] = pageBytes / 30;
    }
}
BENCHMARK(BM_HistoryAfterPageChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
