#include "toolkit/FloodFill.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "toolkit/Picture.h"

namespace cg {
namespace {

constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGreen{52, 204, 103}, kRed{255, 0, 0};

// A small picture drawn in characters: '.' white, '#' black, 'g' green, 'r' red.
struct Grid {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

Grid Draw(const std::vector<std::string>& rows) {
    Grid g{int(rows[0].size()), int(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row) g.pixels.push_back(PixelOf(c == '#' ? kBlack : c == 'g' ? kGreen : c == 'r' ? kRed : kWhite));
    return g;
}

// The area by its definition: breadth-first over the four neighbours, one pixel at a time.
std::int64_t ReferenceFill(std::vector<Pixel>& px, int w, int h, int x, int y, Colour seedColour, Colour fillColour) {
    const Pixel seed = PixelOf(seedColour), fill = PixelOf(fillColour);
    if (x < 0 || y < 0 || x >= w || y >= h || seed == fill || px[std::size_t(y) * w + x] != seed) return 0;
    std::int64_t n = 0;
    std::deque<std::pair<int, int>> queue{{x, y}};
    px[std::size_t(y) * w + x] = fill;
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        ++n;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& s : steps) {
            const int nx = cx + s[0], ny = cy + s[1];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || px[std::size_t(ny) * w + nx] != seed) continue;
            px[std::size_t(ny) * w + nx] = fill;
            queue.push_back({nx, ny});
        }
    }
    return n;
}

struct Case {
    const char* name;
    std::vector<std::string> before;
    int x, y;
    std::vector<std::string> after;  // filled with green from white
};

TEST(FloodFill, PaintsExactlyTheFourConnectedArea) {
    const Case cases[] = {
        {"a one-pixel diagonal staircase closes an area",
         {"...#.", "..#..", ".#...", "#....", "....."}, 0, 0,
         {"ggg#.", "gg#..", "g#...", "#....", "....."}},
        {"areas touching only at a corner stay apart",
         {"..#..", "..#..", "###..", "....."}, 1, 1,
         {"gg#..", "gg#..", "###..", "....."}},
        {"a comb: the fill runs down every tooth and back",
         {".#.#.#.", ".#.#.#.", ".#.#.#.", "......."}, 0, 0,
         {"g#g#g#g", "g#g#g#g", "g#g#g#g", "ggggggg"}},
        {"a spiral reached only through its mouth",
         {"#######.", ".......#", "#####..#", "#...#..#", "#.#.#..#", "#.#....#", "#.######", "#......."}, 7, 7,
         {"#######.", "ggggggg#", "#####gg#", "#ggg#gg#", "#g#g#gg#", "#g#gggg#", "#g######", "#ggggggg"}},
        {"other colours are walls too", {".r.", "r.r", ".r."}, 1, 1, {".r.", "rgr", ".r."}},
        {"a start on another colour paints nothing", {"..#", "..."}, 2, 0, {"..#", "..."}},
        {"a start left of the picture paints nothing", {"...", "..."}, -1, 0, {"...", "..."}},
        {"a start below the picture paints nothing", {"...", "..."}, 0, 2, {"...", "..."}},
        {"a start far outside paints nothing", {"...", "..."}, 2147483647, -2147483647 - 1, {"...", "..."}},
    };
    for (const Case& c : cases) {
        Grid g = Draw(c.before);
        const std::int64_t painted = FloodFillSurface(g.pixels.data(), g.width, g.height, c.x, c.y, kWhite, kGreen);
        const Grid want = Draw(c.after);
        EXPECT_EQ(g.pixels, want.pixels) << c.name;
        std::int64_t changed = 0;
        for (std::size_t i = 0; i < g.pixels.size(); ++i) changed += Draw(c.before).pixels[i] != g.pixels[i];
        EXPECT_EQ(painted, changed) << c.name;
    }
}

TEST(FloodFill, TheSeedColourAsFillChangesNothingAndEnds) {
    Grid g = Draw({"...", ".#.", "..."});
    const Grid before = g;
    EXPECT_EQ(FloodFillSurface(g.pixels.data(), g.width, g.height, 0, 0, kWhite, kWhite), 0);
    EXPECT_EQ(g.pixels, before.pixels);
}

TEST(FloodFill, AgreesWithThePixelByPixelDefinitionOnNoiseAndReportsWhatItPainted) {
    // Random pictures of two or three colours make every shape of run and hole there is.
    std::mt19937 random(20240611);
    const int sizes[][2] = {{1, 1}, {1, 37}, {41, 1}, {5, 3}, {17, 13}, {64, 64}, {101, 7}};
    for (auto [w, h] : sizes) {
        for (int density : {20, 45, 60}) {
            for (int round = 0; round < 8; ++round) {
                std::vector<Pixel> px(std::size_t(w) * h);
                for (Pixel& p : px) {
                    const int r = int(random() % 100);
                    p = PixelOf(r < density ? kBlack : r < density + 5 ? kRed : kWhite);
                }
                const int x = int(random() % unsigned(w)), y = int(random() % unsigned(h));
                const Colour seed = ColourOf(px[std::size_t(y) * w + x]);
                std::vector<Pixel> expected = px;
                const std::int64_t n = ReferenceFill(expected, w, h, x, y, seed, kGreen);
                const std::vector<Pixel> original = px;
                std::vector<RowSpan> spans;
                EXPECT_EQ(FloodFillSurface(px.data(), w, h, x, y, seed, kGreen, &spans), n) << w << "x" << h;
                EXPECT_EQ(px, expected) << w << "x" << h << " density " << density << " from " << x << "," << y;
                // The spans hold every pixel that changed, once, and nothing else.
                std::vector<int> timesInASpan(px.size(), 0);
                for (const RowSpan& span : spans)
                    for (int sx = span.left; sx < span.right; ++sx) ++timesInASpan[std::size_t(span.y) * w + sx];
                for (std::size_t i = 0; i < px.size(); ++i)
                    ASSERT_EQ(timesInASpan[i], original[i] != px[i] ? 1 : 0) << w << "x" << h << " pixel " << i;
            }
        }
    }
}

TEST(FloodFill, ACanvasWideMazeOfOnePixelCorridorsIsFilledToItsEnd) {
    // One corridor snaking through the whole canvas: the deepest area there can be.
    const int w = 750, h = 600;
    std::vector<Pixel> px(std::size_t(w) * h, PixelOf(kWhite));
    for (int x = 1; x < w; x += 2)
        for (int y = 0; y < h; ++y)
            if (y != ((x / 2) % 2 == 0 ? h - 1 : 0)) px[std::size_t(y) * w + x] = PixelOf(kBlack);
    std::vector<Pixel> expected = px;
    const std::int64_t n = ReferenceFill(expected, w, h, 0, 0, kWhite, kGreen);
    EXPECT_EQ(FloodFillSurface(px.data(), w, h, 0, 0, kWhite, kGreen), n);
    EXPECT_EQ(px, expected);
    EXPECT_EQ(ColourOf(px[std::size_t(h - 1) * w + w - 1]), kGreen);  // the far end of the corridor
}

TEST(FloodFill, TheWhiteAroundARealPageFillsUpToItsOutlines) {
    PictureRef page;
    try {
        page = LoadPicture(std::string(CG_BIN_DIR) + "/PICTURE/01.GIF").Value();
    } catch (const std::exception&) {
        GTEST_SKIP() << "page 1 is not laid out beside the program";
    }
    std::vector<Pixel> px(page->pixels.size());
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = WithoutAlpha(page->pixels[i]);
    std::vector<Pixel> expected = px;
    const std::int64_t n = ReferenceFill(expected, page->width, page->height, 0, 0, kWhite, kGreen);
    EXPECT_GT(n, page->width * page->height / 4);
    EXPECT_EQ(FloodFillSurface(px.data(), page->width, page->height, 0, 0, kWhite, kGreen), n);
    EXPECT_EQ(px, expected);
}

}  // namespace
}  // namespace cg
