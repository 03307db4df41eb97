// What scaling the canvas's part of page 1 to the screen costs, as after a fill of its largest
// area: the screen rectangles a software window sends, at the commonest family screens and 4K.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchProgram.h"
#include "toolkit/SceneScaler.h"

namespace cg {
namespace {

using bench::BenchProgram;

// A thread that runs one job each time it is asked, and is waited for.
class ServerThread {
public:
    explicit ServerThread(std::function<void()> job) : job_(std::move(job)), thread_([this] { Serve(); }) {}
    ~ServerThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void RunOnce() {
        std::unique_lock lock(mutex_);
        ++asked_;
        wake_.notify_all();
        wake_.wait(lock, [&] { return done_ == asked_; });
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || done_ != asked_; });
            if (stop_) return;
            lock.unlock();
            job_();
            lock.lock();
            ++done_;
            wake_.notify_all();
        }
    }
    std::function<void()> job_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int asked_ = 0, done_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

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

// The same, with the screen read on another core after each frame, as the display server reads
// it: each frame then writes lines that another core's cache holds. Only the scaling is timed.
void BM_ScaleCanvasPartReadElsewhere(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    BenchProgram program;
    const Frame& frame = program.window().LastFrame();
    SceneScaler scaler(Frame::kWidth, Frame::kHeight, width, height, SceneScaler::RedAt::ThirdByte);
    std::vector<std::uint32_t> screen(std::size_t(width) * std::size_t(height)), server(screen.size());
    const ScreenRect part = scaler.ScreenPartOf(kCanvasInScene);
    ServerThread reader([&] {
        for (int y = part.top; y < part.bottom; ++y) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(part.left);
            std::memcpy(server.data() + at, screen.data() + at, std::size_t(part.Width()) * 4);
        }
    });
    for (auto _ : state) {
        scaler.Scale(frame.pixels.data(), part, screen.data(), width * 4);
        benchmark::DoNotOptimize(screen.data());
        state.PauseTiming();
        reader.RunOnce();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScaleCanvasPartReadElsewhere)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cg
