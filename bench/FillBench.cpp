// The fill bucket against its peers, side by side: our span fill, OpenCV's cv::floodFill
// (4-connected, zero tolerance, on the same pixels as one 32-bit channel) and a plain memset of
// as many pixels as the area holds. Cases: the white around the drawing of page 1 (the largest
// area a child fills), the house's wall (a mid-sized area with holes), and a serpentine maze of
// one-pixel walls, where every run is one pixel long: the worst case for a span fill.
//
// Every iteration fills the area with the other of two colours, so each one does the same work
// on the same pixels without copying the page back. The "ours" rows also show their time as a
// multiple of the memset and OpenCV rows of the same case (x_memset, x_opencv: below 1 is faster).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "PictureCodec.h"
#include "canvas/Canvas.h"
#include "toolkit/FloodFill.h"
#include "toolkit/Picture.h"

#ifdef CG_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using cg::Colour;
using cg::Pixel;
constexpr int kW = cg::Canvas::kWidth, kH = cg::Canvas::kHeight;
constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr Colour kOther{52, 204, 103};

struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    int x, y;
    std::int64_t area = 0;
};

std::vector<Pixel> Page(const char* file) {
    const std::string path = std::string(CG_BIN_DIR) + "/PICTURE/" + file;
    std::vector<Pixel> pixels(std::size_t(kW) * kH, cg::PixelOf(kWhite));
    try {
        cg::bench::UseSdlPictureCodec();
        cg::PictureRef picture = cg::LoadPicture(path).Value();
        for (int y = 0; y < std::min(kH, picture->height); ++y)
            for (int x = 0; x < std::min(kW, picture->width); ++x)
                pixels[std::size_t(y) * kW + std::size_t(x)] = cg::WithoutAlpha(picture->at(x, y));
    } catch (const std::exception&) {
        return {};
    }
    return pixels;
}

// Vertical one-pixel walls on every odd column, open alternately at the bottom and the top: one
// corridor that snakes through the whole canvas, one pixel wide.
std::vector<Pixel> SerpentineMaze() {
    std::vector<Pixel> pixels(std::size_t(kW) * kH, cg::PixelOf(kWhite));
    for (int x = 1; x < kW; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? kH - 1 : 0;
        for (int y = 0; y < kH; ++y)
            if (y != gap) pixels[std::size_t(y) * kW + std::size_t(x)] = cg::PixelOf(kBlack);
    }
    return pixels;
}

std::vector<Case>& Cases() {
    static std::vector<Case> cases = [] {
        std::vector<Case> list;
        std::vector<Pixel> page = Page("01.GIF");
        if (page.empty()) {
            std::fprintf(stderr, "FillBench: %s/PICTURE/01.GIF is missing; the page cases are skipped\n", CG_BIN_DIR);
        } else {
            list.push_back({"background", page, 5, 5});
            list.push_back({"wall", page, 260, 450});
        }
        list.push_back({"maze", SerpentineMaze(), 0, 0});
        for (Case& c : list) {
            std::vector<Pixel> copy = c.pixels;
            c.area = cg::FloodFillSurface(copy.data(), kW, kH, c.x, c.y, kWhite, kOther);
        }
        return list;
    }();
    return cases;
}

// CPU seconds per fill of each row, so the "ours" rows can state their ratios.
std::map<std::string, double>& Timings() {
    static std::map<std::string, double> timings;
    return timings;
}

// CPU time of this thread: the ratios should not depend on what else the machine is doing.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <class Fill>
void Run(benchmark::State& state, Case& c, const std::string& key, Fill fill) {
    Colour from = kWhite, to = kOther;
    const double began = ThreadSeconds();
    std::int64_t fills = 0;
    for (auto _ : state) {
        fill(c, from, to);
        benchmark::ClobberMemory();
        std::swap(from, to);
        ++fills;
    }
    const double seconds = ThreadSeconds() - began;
    if (from != kWhite) fill(c, from, to);  // leave the case as it was for the next row
    Timings()[key] = seconds / double(std::max<std::int64_t>(1, fills));
    state.SetItemsProcessed(state.iterations() * c.area);
    state.counters["pixels"] = double(c.area);
}

void Memset(benchmark::State& state, Case& c) {
    std::vector<Pixel> target(std::size_t(c.area));
    Run(state, c, c.name + "/memset", [&](Case&, Colour, Colour to) {
        std::memset(target.data(), int(to.r), target.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(target.data());
    });
}

#ifdef CG_HAVE_OPENCV
void OpenCv(benchmark::State& state, Case& c) {
    cv::Mat image(kH, kW, CV_32SC1, c.pixels.data());
    Run(state, c, c.name + "/opencv", [&](Case& k, Colour, Colour to) {
        cv::floodFill(image, cv::Point(k.x, k.y), cv::Scalar(double(cg::PixelOf(to))), nullptr, cv::Scalar(), cv::Scalar(), 4);
    });
}
#endif

void Ours(benchmark::State& state, Case& c) {
    Run(state, c, c.name + "/ours", [](Case& k, Colour from, Colour to) {
        benchmark::DoNotOptimize(cg::FloodFillSurface(k.pixels.data(), kW, kH, k.x, k.y, from, to));
    });
    const double ours = Timings()[c.name + "/ours"];
    if (auto m = Timings().find(c.name + "/memset"); m != Timings().end()) state.counters["x_memset"] = ours / m->second;
    if (auto o = Timings().find(c.name + "/opencv"); o != Timings().end()) state.counters["x_opencv"] = ours / o->second;
}

const bool kRegistered = [] {
    for (Case& c : Cases()) {
        benchmark::RegisterBenchmark(("Fill/" + c.name + "/memset").c_str(), Memset, std::ref(c))->Unit(benchmark::kMicrosecond);
#ifdef CG_HAVE_OPENCV
        benchmark::RegisterBenchmark(("Fill/" + c.name + "/opencv").c_str(), OpenCv, std::ref(c))->Unit(benchmark::kMicrosecond);
#endif
        benchmark::RegisterBenchmark(("Fill/" + c.name + "/ours").c_str(), Ours, std::ref(c))->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
