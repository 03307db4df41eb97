#include "toolkit/PenLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "toolkit/FloodFill.h"

namespace cg {
namespace {

constexpr Colour kWhite{255, 255, 255}, kInk{30, 30, 30}, kGreen{52, 204, 103};

struct Sheet {
    int width, height;
    std::vector<Pixel> px;
    Sheet(int w, int h) : width(w), height(h), px(std::size_t(w) * h, PixelOf(kWhite)) {}
    Colour at(int x, int y) const { return ColourOf(px[std::size_t(y) * width + x]); }
    void Line(double x1, double y1, double x2, double y2) { DrawPenLine(px.data(), width, height, x1, y1, x2, y2, 3, kInk); }
    int Inked() const {
        int n = 0;
        for (Pixel p : px) n += ColourOf(p) == kInk;
        return n;
    }
};

TEST(PenLine, ADotIsTheThreeByThreeAroundIt) {
    Sheet s(9, 9);
    s.Line(4, 4, 4, 4);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(s.at(x, y) == kInk, std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1) << x << "," << y;
}

TEST(PenLine, AStraightStrokeIsThreePixelsWideWithRoundEnds) {
    Sheet s(30, 20);
    s.Line(10, 10, 20, 10);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(s.at(x, y) == kInk, x >= 9 && x <= 21 && y >= 9 && y <= 11) << x << "," << y;
}

TEST(PenLine, PaintsExactlyThePixelsWithinHalfThePenOfTheSegment) {
    // The definition checked pixel by pixel over the whole sheet, on random segments, some
    // reaching beyond the edges; every pixel is either untouched or exactly the ink.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-15, 55);
    for (int round = 0; round < 300; ++round) {
        Sheet s(40, 30);
        const double x1 = std::round(coordinate(random)), y1 = std::round(coordinate(random));
        const double x2 = std::round(coordinate(random)), y2 = std::round(coordinate(random));
        s.Line(x1, y1, x2, y2);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
                const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
                const double ex = x1 + t * dx - x, ey = y1 + t * dy - y;
                const bool within = ex * ex + ey * ey <= 2.25 + 1e-9;
                ASSERT_EQ(s.at(x, y), within ? kInk : kWhite)
                    << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") at " << x << "," << y;
            }
    }
}

TEST(PenLine, AStrokeAcrossTheSheetSplitsItForTheFill) {
    // Whatever the slope, no 4-connected path leaks through a stroke from edge to edge.
    const double strokes[][4] = {{0, 0, 49, 39}, {0, 39, 49, 0}, {0, 10, 49, 29}, {20, 0, 29, 39}, {0, 20, 49, 21},
                                 {3, 0, 4, 39},  {0, 1, 49, 38}, {-5, -5, 60, 44}};
    for (auto& k : strokes) {
        Sheet s(50, 40);
        s.Line(k[0], k[1], k[2], k[3]);
        // Fill one side from a corner the stroke does not cover; the opposite corner keeps white.
        int sx = 49, sy = 0, ox = 0, oy = 39;
        if (s.at(sx, sy) != kWhite) sx = 0, sy = 0, ox = 49, oy = 39;
        ASSERT_EQ(s.at(sx, sy), kWhite);
        FloodFillSurface(s.px.data(), s.width, s.height, sx, sy, kWhite, kGreen);
        EXPECT_EQ(s.at(ox, oy), kWhite) << k[0] << "," << k[1] << " - " << k[2] << "," << k[3];
    }
}

TEST(PenLine, ConsecutiveSegmentsJoinWithoutGaps) {
    // A zigzag drawn as a stroke of several segments holds in a fill like one line would.
    Sheet s(60, 40);
    const double points[][2] = {{0, 20}, {12, 3}, {20, 35}, {33, 5}, {41, 30}, {59, 18}};
    for (std::size_t i = 1; i < std::size(points); ++i) s.Line(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1]);
    FloodFillSurface(s.px.data(), s.width, s.height, 0, 0, kWhite, kGreen);
    EXPECT_EQ(s.at(59, 39), kWhite);
    EXPECT_EQ(s.at(0, 39), kWhite);
}

TEST(PenLine, CoordinatesFarAwayAreClippedAndOnesThatAreNotNumbersDrawNothing) {
    const double far = double(std::numeric_limits<float>::max());
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x1, y1, x2, y2;
        int inked;
    } cases[] = {
        {-far, 5, far, 5, 3 * 20},     // across the whole sheet: rows 4..6 in full
        {5, -far, 5, far, 3 * 10},     // down the whole sheet
        {-1e9, -1e9, -1e9 + 3, -1e9, 0},  // far outside
        {-10, 5, 5, 5, 3 * 7},         // from outside: columns 0..6
        {-far, -far, far, far, -1},    // a diagonal from afar: bounded work, whatever it hits
        {nan, 5, 5, 5, 0},
        {5, 5, 5, inf, 0},
        {-inf, 5, inf, 5, 0},
    };
    for (const Case& c : cases) {
        Sheet s(20, 10);
        s.Line(c.x1, c.y1, c.x2, c.y2);
        if (c.inked >= 0) {
            EXPECT_EQ(s.Inked(), c.inked) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        }
    }
}

}  // namespace
}  // namespace cg
