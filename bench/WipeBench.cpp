// The eraser's sweep and the music's start, measured.
//   WipePassPixelWrites/<pass>: one pass of 450 000 pixel writes without pacing (the pixel work
//     must be far below the pass's 900 ms, so the clock and not the machine sets the pace).
//   PacedWipe: pattern 6 (two passes) on a real clock: frames presented per second and the
//     longest gap between two frames (goal: the display's rate, no gap over 25 ms). The frames go
//     to a platform that composes the whole 1024 x 768 scene and copies it as a screen would.
//   MusicFirstSwitchOn: the synthesiser and soundfont load, the switch-on click to its first
//     buffer of sound, offline (plus the device's own 1024-frame buffer, 23 ms at 44.1 kHz,
//     before it reaches the speaker), and VmRSS of this process before and with the music on.
//   MusicSwitchOnToFirstSample: the same click on later switch-ons.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "audio/FluidMusic.h"
#include "canvas/Canvas.h"
#include "canvas/WipeAnimation.h"
#include "canvas/WipePasses.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/sdl/SdlPlatform.h"
#include "toolkit/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void WipePassPixelWrites(benchmark::State& state) {
    cg::HeadlessPlatform platform;
    cg::Window window(platform);
    cg::Canvas& canvas = cg::AddCanvas(window, "canvas");
    canvas.SetAutoRedraw(false);
    const auto pass = cg::WipePass(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < cg::kWipeStepsPerPass; ++i) {
            const cg::WipeStep s = cg::WipePassStep(pass, i);
            canvas.PaintPixel(s.x, s.y, cg::Colour{255, 255, 255});
        }
        benchmark::DoNotOptimize(canvas.ScreenPixels().data());
    }
}
BENCHMARK(WipePassPixelWrites)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A platform on the real clock that sleeps for real and copies what changed of each frame as a
// present would.
class RealClockPlatform : public cg::HeadlessPlatform {
public:
    std::uint64_t NowMs() override {
        return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
    }
    void SleepUntil(std::uint64_t deadlineMs) override {
        const auto now = NowMs();
        if (deadlineMs > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
    }
    void Present(const cg::Frame& frame, const std::vector<cg::ScreenRect>& changed) override {
        for (const cg::ScreenRect& r : changed)
            for (int y = r.top; y < r.bottom; ++y) {
                const std::size_t at = std::size_t(y) * cg::Frame::kWidth + std::size_t(r.left);
                std::memcpy(screen.data() + at, frame.pixels.data() + at, std::size_t(r.Width()) * sizeof(cg::Pixel));
            }
        presents.push_back(Clock::now());
    }
    std::vector<cg::Pixel> screen = std::vector<cg::Pixel>(std::size_t(cg::Frame::kWidth) * cg::Frame::kHeight);
    std::vector<Clock::time_point> presents;
};

void PacedWipe(benchmark::State& state) {
    double fps = 0, longest = 0, seconds = 0;
    for (auto _ : state) {
        RealClockPlatform platform;
        cg::Window window(platform);
        cg::Canvas& canvas = cg::AddCanvas(window, "canvas");
        canvas.SetSize(cg::Canvas::kWidth, cg::Canvas::kHeight);
        canvas.SetLeft(30);
        canvas.SetTop(29);
        canvas.SetAutoRedraw(false);
        const auto start = Clock::now();
        cg::AnimateWipe(window, canvas, cg::WipePatternNumber(6));
        seconds = MsSince(start) / 1000;
        auto previous = start;
        longest = 0;
        for (auto t : platform.presents) {
            longest = std::max(longest, std::chrono::duration<double, std::milli>(t - previous).count());
            previous = t;
        }
        fps = double(platform.presents.size()) / seconds;
    }
    state.counters["frames_per_s"] = fps;
    state.counters["longest_frame_ms"] = longest;
    state.counters["wipe_s"] = seconds;
}
BENCHMARK(PacedWipe)->Iterations(2)->Unit(benchmark::kMillisecond);

// The same on the real SDL platform, when a display is there (run it under Xvfb or a desktop):
// each frame is uploaded, scaled to the screen and presented.
class TimedSdlPlatform : public cg::SdlPlatform {
public:
    using SdlPlatform::SdlPlatform;
    void Present(const cg::Frame& frame, const std::vector<cg::ScreenRect>& changed) override {
        SdlPlatform::Present(frame, changed);
        presents.push_back(Clock::now());
    }
    std::vector<Clock::time_point> presents;
};

void PacedWipeOnSdl(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display");
    double fps = 0, longest = 0;
    {
        TimedSdlPlatform platform(std::string(CG_BIN_DIR) + "/DESIGN", cg::Colour{144, 211, 255});
        platform.SetWindowVisible(true);
        for (auto _ : state) {
            platform.presents.clear();
            cg::Window window(platform);
            cg::Canvas& canvas = cg::AddCanvas(window, "canvas");
            canvas.SetSize(cg::Canvas::kWidth, cg::Canvas::kHeight);
            canvas.SetAutoRedraw(false);
            const auto start = Clock::now();
            cg::AnimateWipe(window, canvas, cg::WipePatternNumber(6));
            const double seconds = MsSince(start) / 1000;
            auto previous = start;
            longest = 0;
            for (auto t : platform.presents) {
                longest = std::max(longest, std::chrono::duration<double, std::milli>(t - previous).count());
                previous = t;
            }
            fps = double(platform.presents.size()) / seconds;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.counters["frames_per_s"] = fps;
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(PacedWipeOnSdl)->Iterations(2)->Unit(benchmark::kMillisecond);

const std::string kPiece = std::string(CG_BIN_DIR) + "/MUSIC/001.MID";

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

std::shared_ptr<cg::MusicPerformance> SwitchOn(cg::MusicSession& session, std::shared_ptr<cg::MusicPiece>& piece) {
    auto loader = session.CreateLoader();
    auto performance = session.CreatePerformance();
    performance->SetMasterVolume(-3000);
    piece = loader->LoadPiece(kPiece).Value();
    performance->SetMasterVolume(150);
    performance->Play(piece);
    return performance;
}

// The first switch-on of a run: the synthesiser and soundfont load (FluidSynth then keeps the
// samples cached for the process), the click, and the first sample; and the memory it takes.
// Once per process, so it runs before the other music benchmarks.
void MusicFirstSwitchOn(benchmark::State& state) {
    if (cg::FluidMusicSystem::FindSoundfont().empty() || !std::filesystem::exists(kPiece)) return state.SkipWithError("no soundfont or piece");
    double loadMs = 0, clickMs = 0;
    long before = 0, after = 0;
    for (auto _ : state) {
        before = ResidentKb();
        const auto start = Clock::now();
        cg::FluidMusicSystem system(44100);
        auto session = system.OpenSession();
        loadMs = MsSince(start);
        const auto click = Clock::now();
        std::shared_ptr<cg::MusicPiece> piece;
        auto performance = SwitchOn(*session, piece);
        std::vector<std::int16_t> buffer(1024 * 2);
        system.Render(buffer.data(), 1024);
        clickMs = MsSince(click);
        if (std::all_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s == 0; })) state.SkipWithError("no sound in the first buffer");
        for (int i = 0; i < 200; ++i) system.Render(buffer.data(), 1024);
        after = ResidentKb();
    }
    state.counters["load_ms"] = loadMs;
    state.counters["click_to_first_buffer_ms"] = clickMs;
    state.counters["rss_before_MB"] = double(before) / 1024;
    state.counters["rss_music_on_MB"] = double(after) / 1024;
}
BENCHMARK(MusicFirstSwitchOn)->Iterations(1)->Unit(benchmark::kMillisecond);

void MusicSwitchOnToFirstSample(benchmark::State& state) {
    if (cg::FluidMusicSystem::FindSoundfont().empty() || !std::filesystem::exists(kPiece)) return state.SkipWithError("no soundfont or piece");
    cg::FluidMusicSystem system(44100);
    auto session = system.OpenSession();
    std::vector<std::int16_t> buffer(1024 * 2);
    double audioMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::shared_ptr<cg::MusicPiece> piece;
        auto performance = SwitchOn(*session, piece);
        int frames = 0;
        for (bool sound = false; !sound && frames < 44100 * 2; frames += 1024) {
            system.Render(buffer.data(), 1024);
            sound = std::any_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s != 0; });
        }
        state.SetIterationTime(MsSince(start) / 1000);
        audioMs = frames * 1000.0 / 44100;
        performance->Stop(nullptr, nullptr);
    }
    state.counters["audio_before_sound_ms"] = audioMs;
}
BENCHMARK(MusicSwitchOnToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
