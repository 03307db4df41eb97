#include "toolkit/PenLine.h"

#include <algorithm>
#include <cmath>

namespace cg {

void DrawPenLine(Pixel* pixels, int width, int height, double x1, double y1, double x2, double y2, int penWidth,
                 Pixel colour) {
    if (pixels == nullptr || width <= 0 || height <= 0 || penWidth <= 0) return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const double radius = penWidth / 2.0;
    const double r2 = radius * radius + 1e-9;
    // Only the part of the stroke's bounding box that lies on the buffer is looked at, so even a
    // segment from far outside costs at most one pass over the buffer.
    const double minX = std::max(0.0, std::floor(std::min(x1, x2) - radius));
    const double maxX = std::min(width - 1.0, std::ceil(std::max(x1, x2) + radius));
    const double minY = std::max(0.0, std::floor(std::min(y1, y2) - radius));
    const double maxY = std::min(height - 1.0, std::ceil(std::max(y1, y2) + radius));
    if (minX > maxX || minY > maxY) return;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    for (int y = int(minY); y <= int(maxY); ++y) {
        Pixel* row = pixels + std::ptrdiff_t(y) * width;
        for (int x = int(minX); x <= int(maxX); ++x) {
            double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x1 + t * dx - x, ey = y1 + t * dy - y;
            if (ex * ex + ey * ey <= r2) row[x] = colour;
        }
    }
}

}  // namespace cg
