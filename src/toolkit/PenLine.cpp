#include "toolkit/PenLine.h"

#include <algorithm>
#include <cmath>

namespace cg {
namespace {

// Cuts the segment to the box [loX, hiX] x [loY, hiY] (Liang-Barsky); false when nothing is left.
// A cut end is put exactly on the box edge that cut it, and both ends are kept inside the box, so a
// segment from far away keeps its direction along the axes and every later integer conversion is
// in range (coordinates near the float limit carry no sub-pixel precision of their own).
bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double loX, double hiX, double loY, double hiY) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - loX, hiX - x1, y1 - loY, hiY - y1};
    const double edge[4] = {loX, hiX, loY, hiY};
    double t0 = 0.0, t1 = 1.0;
    int cut0 = -1, cut1 = -1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0 && t > t0) t0 = t, cut0 = k;
        if (p[k] > 0.0 && t < t1) t1 = t, cut1 = k;
    }
    if (t0 > t1) return false;
    auto endAt = [&](double t, int cut, double& x, double& y) {
        x = cut < 0 ? x : cut < 2 ? edge[cut] : x1 + t * dx;
        y = cut < 0 ? y : cut >= 2 ? edge[cut] : y1 + t * dy;
        x = std::clamp(x, loX, hiX);
        y = std::clamp(y, loY, hiY);
    };
    double ax = x1, ay = y1, bx = x2, by = y2;
    endAt(t0, cut0, ax, ay);
    endAt(t1, cut1, bx, by);
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

}  // namespace

void DrawPenLine(Pixel* pixels, int width, int height, double x1, double y1, double x2, double y2, int penWidth,
                 Colour colour) {
    const Pixel ink = PixelOf(colour);
    if (pixels == nullptr || width <= 0 || height <= 0 || penWidth <= 0) return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    if (!std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) return;
    const double radius = penWidth / 2.0;
    const double r2 = radius * radius + 1e-9;
    // Whatever lies further than the radius outside the buffer colours nothing: cutting it off
    // first keeps the numbers small however far away the pointer was reported.
    if (!ClipToBox(x1, y1, x2, y2, -radius - 1.0, width + radius, -radius - 1.0, height + radius)) return;

    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    const int firstRow = std::max(0, int(std::ceil(std::min(y1, y2) - radius)));
    const int lastRow = std::min(height - 1, int(std::floor(std::max(y1, y2) + radius)));
    for (int y = firstRow; y <= lastRow; ++y) {
        // The part of the segment within the radius of this row, widened by the radius, bounds
        // the pixels of the row worth testing.
        double tLo = 0.0, tHi = 1.0;
        if (dy != 0.0) {
            const double ta = (y - radius - y1) / dy, tb = (y + radius - y1) / dy;
            tLo = std::max(0.0, std::min(ta, tb));
            tHi = std::min(1.0, std::max(ta, tb));
            if (tLo > tHi) continue;
        }
        const double xa = x1 + tLo * dx, xb = x1 + tHi * dx;
        const int firstColumn = std::max(0, int(std::ceil(std::min(xa, xb) - radius)));
        const int lastColumn = std::min(width - 1, int(std::floor(std::max(xa, xb) + radius)));
        Pixel* row = pixels + std::ptrdiff_t(y) * width;
        for (int x = firstColumn; x <= lastColumn; ++x) {
            double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x1 + t * dx - x, ey = y1 + t * dy - y;
            if (ex * ex + ey * ey <= r2) row[x] = ink;
        }
    }
}

}  // namespace cg
