// What scaling the canvas's part of page 1 to the screen costs, as after a fill of its largest
// area: the screen rectangles a software window sends, at the commonest family screens and 4K.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchProgram.h"
#include "toolkit/SceneScaler.h"

namespace cg {
namespace {

using bench::BenchProgram;

constexpr ScreenRect kCanvasInScene{30, 29, 780, 629};

void BM_ScaleCanvasPart(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    BenchProgram program;
    const Frame& frame = program.window().LastFrame();
    SceneScaler scaler(Frame::kWidth, Frame::kHeight, width, height, SceneScaler::RedAt::ThirdByte);
    std::vector<std::uint32_t> screen(std::size_t(width) * std::size_t(height));
    const ScreenRect part = scaler.ScreenPartOf(kCanvasInScene);
    for (auto _ : state) {
        scaler.Scale(frame.pixels.data(), part, screen.data(), width * 4);
        benchmark::DoNotOptimize(screen.data());
    }
    state.counters["ns per screen pixel"] = benchmark::Counter(double(state.iterations()) * part.Width() * part.Height() * 1e-9,
                                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScaleCanvasPart)->Args({1024, 768})->Args({1366, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
