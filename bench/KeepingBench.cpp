// What keeping a child's page costs on the largest page (page 1 with its sky filled): the main
// thread's part (hashing and copying the canvas, encoding a checkpoint) and the writer thread's
// part (a PNG or a checkpoint through a temporary file, fsync and rename), which no frame waits
// for.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "keeping/KeptPages.h"
#include "keeping/PageCheckpoint.h"
#include "toolkit/Picture.h"
#include "BenchProgram.h"

namespace cg::bench {
namespace {

struct ColouredPage {
    ColouredPage() {
        program.Click(30 + 5, 29 + 5);
        picture.pixels = program.controls().canvas.ImagePixels();
        std::string pattern = (std::filesystem::temp_directory_path() / "crayon-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~ColouredPage() { std::filesystem::remove_all(folder); }
    BenchProgram program;
    Picture picture{Canvas::kWidth, Canvas::kHeight};
    std::string folder;
};

void BM_KeepHashOnMainThread(benchmark::State& state) {
    ColouredPage page;
    for (auto _ : state) benchmark::DoNotOptimize(PixelsHash(page.picture.pixels));
}

void BM_KeepPngOnWriter(benchmark::State& state) {
    ColouredPage page;
    for (auto _ : state) SavePng(page.picture, page.folder + "/page.png");
    state.counters["bytes"] = double(std::filesystem::file_size(page.folder + "/page.png"));
}

void BM_CheckpointEncodeOnMainThread(benchmark::State& state) {
    ColouredPage page;
    std::size_t bytes = 0;
    for (auto _ : state) bytes = EncodeCheckpoint(PageState{1, page.picture.pixels}).size();
    state.counters["bytes"] = double(bytes);
}

}  // namespace

BENCHMARK(BM_KeepHashOnMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepPngOnWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckpointEncodeOnMainThread)->Unit(benchmark::kMillisecond);

}  // namespace cg::bench
