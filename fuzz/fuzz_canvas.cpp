// The flood fill and the pencil stroke on arbitrary small images, with seeds and points anywhere,
// including far outside the image and NaN or huge pointer positions.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/FloodFill.h"
#include "toolkit/PenLine.h"

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    template <class T>
    T Take() {
        T value{};
        const std::size_t n = size < sizeof(T) ? size : sizeof(T);
        std::memcpy(&value, data, n);
        data += n;
        size -= n;
        return value;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    const int width = 1 + in.Take<std::uint8_t>() % 64, height = 1 + in.Take<std::uint8_t>() % 64;
    std::vector<cg::Pixel> pixels(std::size_t(width) * std::size_t(height));
    // Few colours, so areas form and meet.
    for (auto& p : pixels) p = in.Take<std::uint8_t>() % 4;
    const int seedX = in.Take<std::int32_t>(), seedY = in.Take<std::int32_t>();
    const cg::Colour seed{std::uint8_t(in.Take<std::uint8_t>() % 4)}, fill{std::uint8_t(in.Take<std::uint8_t>() % 5)};
    const std::vector<cg::Pixel> before = pixels;
    const std::int64_t painted = cg::FloodFillSurface(pixels.data(), width, height, seedX, seedY, seed, fill);
    // Only seed-coloured pixels may change, and only into the fill colour.
    std::int64_t changed = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == before[i]) continue;
        if (before[i] != cg::PixelOf(seed) || pixels[i] != cg::PixelOf(fill)) __builtin_trap();
        ++changed;
    }
    if (changed != painted) __builtin_trap();

    const double x1 = in.Take<double>(), y1 = in.Take<double>(), x2 = in.Take<double>(), y2 = in.Take<double>();
    cg::DrawPenLine(pixels.data(), width, height, x1, y1, x2, y2, 3, cg::Colour{7, 0, 0});
    return 0;
}
