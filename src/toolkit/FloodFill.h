#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/ScreenRect.h"

namespace cg {

// Surface flood fill over a row-major buffer of stored pixels (PixelOf: alpha zero): every pixel
// of exactly the colour `seed` that is 4-connected to (x, y) through pixels of `seed` becomes `fill`; nothing else changes. Diagonal
// neighbours do not connect. A start outside the buffer, or on another colour, changes nothing;
// so does seed == fill. A scanline span fill with an explicit stack, so the deepest area costs no
// recursion. Returns the number of pixels painted; `spans`, when given, receives each run of a row
// painted, in no particular order, so that what changed, and where, is known without comparing
// pictures.
struct RowSpan {
    int y, left, right;  // pixels [left, right) of row y
};
std::int64_t FloodFillSurface(Pixel* pixels, int width, int height, int x, int y, Colour seed, Colour fill,
                              std::vector<RowSpan>* spans = nullptr);

// The smallest rectangle that holds every span; empty for none.
ScreenRect BoundsOf(const std::vector<RowSpan>& spans);

}  // namespace cg
