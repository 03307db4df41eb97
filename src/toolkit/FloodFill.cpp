#include "toolkit/FloodFill.h"

#include <vector>

namespace cg {
namespace {

struct Span {
    int left, right, y;  // a painted run [left, right] on row y whose neighbour rows are still to be seen
};

}  // namespace

std::int64_t FloodFillSurface(Pixel* pixels, int width, int height, int x, int y, Pixel seed, Pixel fill) {
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (seed == fill) return 0;
    auto row = [&](int r) { return pixels + std::ptrdiff_t(r) * width; };
    if (row(y)[x] != seed) return 0;

    std::int64_t painted = 0;
    std::vector<Span> stack;
    // Paints the run of seed colour through (sx, sy) and returns it.
    auto paintRun = [&](int sx, int sy) {
        Pixel* r = row(sy);
        int left = sx, right = sx;
        while (left > 0 && r[left - 1] == seed) --left;
        while (right + 1 < width && r[right + 1] == seed) ++right;
        for (int i = left; i <= right; ++i) r[i] = fill;
        painted += right - left + 1;
        return std::pair{left, right};
    };
    // Queues every run of seed colour on row ny that touches columns [left, right].
    auto scan = [&](int left, int right, int ny) {
        if (ny < 0 || ny >= height) return;
        Pixel* r = row(ny);
        for (int i = left; i <= right; ++i) {
            if (r[i] != seed) continue;
            auto [runLeft, runRight] = paintRun(i, ny);
            stack.push_back(Span{runLeft, runRight, ny});
            i = runRight;
        }
    };

    auto [left, right] = paintRun(x, y);
    stack.push_back(Span{left, right, y});
    while (!stack.empty()) {
        const Span span = stack.back();
        stack.pop_back();
        // Runs are painted as soon as they are found, so a row seen twice finds nothing new.
        scan(span.left, span.right, span.y - 1);
        scan(span.left, span.right, span.y + 1);
    }
    return painted;
}

}  // namespace cg
