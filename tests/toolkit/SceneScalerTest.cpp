#include "toolkit/SceneScaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace cg {
namespace {

constexpr int kSceneWidth = 1024, kSceneHeight = 768;

struct Screen {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Screen(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), 0x12345678u) {}
    int Pitch() const { return width * 4; }
};

std::vector<Pixel> RandomScene(std::mt19937& random) {
    std::vector<Pixel> scene(std::size_t(kSceneWidth) * kSceneHeight);
    for (Pixel& p : scene) p = random() & 0x00FFFFFFu;
    return scene;
}

void ScaleWhole(SceneScaler& scaler, const std::vector<Pixel>& scene, Screen& screen) {
    for (const ScreenRect& bar : scaler.Bars()) scaler.Fill(bar, 0, screen.pixels.data(), screen.Pitch());
    scaler.Scale(scene.data(), scaler.Area(), screen.pixels.data(), screen.Pitch());
}

// What a frame changes after another: a scattering of rectangles, along the edges too, and some
// one pixel wide, where a part scaled alone is most likely to come out a pixel off.
std::vector<ScreenRect> Changes(std::mt19937& random) {
    std::vector<ScreenRect> changes = {{0, 0, 1, 1}, {1023, 767, 1024, 768}, {0, 300, 1024, 301}, {511, 0, 512, 768}};
    for (int i = 0; i < 40; ++i) {
        const int left = int(random() % kSceneWidth), top = int(random() % kSceneHeight);
        const int right = left + 1 + int(random() % std::uint32_t(std::min(60, kSceneWidth - left)));
        const int bottom = top + 1 + int(random() % std::uint32_t(std::min(60, kSceneHeight - top)));
        changes.push_back({left, top, right, bottom});
    }
    return changes;
}

// A frame that scales only the parts that changed leaves the screen exactly as scaling the whole
// new scene would: enlarged by a fraction, by more than two, barely (a fraction of a pixel per
// pixel), reduced, and unscaled; with red in either byte.
TEST(SceneScaler, ScalingOnlyTheChangedPartsGivesTheWholeFramesPixels) {
    const struct {
        int width, height;
        SceneScaler::RedAt redAt;
    } screens[] = {
        {1920, 1080, SceneScaler::RedAt::ThirdByte}, {3840, 2160, SceneScaler::RedAt::ThirdByte},
        {1280, 800, SceneScaler::RedAt::LowByte},    {1366, 768, SceneScaler::RedAt::ThirdByte},
        {800, 600, SceneScaler::RedAt::ThirdByte},   {1024, 768, SceneScaler::RedAt::LowByte},
    };
    for (const auto& size : screens) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        std::mt19937 random(7);
        SceneScaler scaler(kSceneWidth, kSceneHeight, size.width, size.height, size.redAt);
        std::vector<Pixel> scene = RandomScene(random);
        Screen partly(size.width, size.height), wholly(size.width, size.height);
        ScaleWhole(scaler, scene, partly);
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<ScreenRect> changes = Changes(random);
            for (const ScreenRect& change : changes)
                for (int y = change.top; y < change.bottom; ++y)
                    for (int x = change.left; x < change.right; ++x) scene[std::size_t(y) * kSceneWidth + std::size_t(x)] ^= 0x00A5C3E1u;
            for (const ScreenRect& change : changes) scaler.Scale(scene.data(), scaler.ScreenPartOf(change), partly.pixels.data(), partly.Pitch());
        }
        ScaleWhole(scaler, scene, wholly);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < wholly.pixels.size(); ++i) differing += partly.pixels[i] != wholly.pixels[i];
        EXPECT_EQ(differing, 0u);
    }
}

// The scaling's definition, written plainly: along one axis, per screen pixel, each source pixel
// it covers with its share in 256ths, the shares being the rounded running sum of the cover (so
// they add up to 256); a share that rounds to nothing is not read.
std::vector<std::vector<std::pair<int, int>>> Shares(int source, int screen) {
    auto shares = std::vector<std::vector<std::pair<int, int>>>(std::size_t(screen));
    for (int i = 0; i < screen; ++i) {
        const long low = long(i) * source, high = long(i + 1) * source;
        int given = 0;
        for (long j = low / screen; j * screen < high; ++j) {
            const int upTo = int((std::min(high, (j + 1) * screen) - low) * 256 + source / 2) / source;
            if (upTo > given) shares[std::size_t(i)].push_back({int(j), upTo - given});
            given = upTo;
        }
    }
    return shares;
}

// A scene like the real ones: flat areas, outlines, runs of every length up to a dozen pixels,
// lone pixels, rows that differ from the next only here and there or at an end, and a block of
// noise.
std::vector<Pixel> DrawingScene() {
    std::mt19937 random(11);
    std::vector<Pixel> scene(std::size_t(kSceneWidth) * kSceneHeight);
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < kSceneWidth; ++x) scene[std::size_t(y) * kSceneWidth + std::size_t(x)] = y < 300 ? 0x00FFC080u : 0x0030C040u;
    const auto at = [&](int x, int y) -> Pixel& { return scene[std::size_t(y) * kSceneWidth + std::size_t(x)]; };
    for (int y = 29; y < 629; ++y)
        for (int x = 30; x < 780; ++x) at(x, y) = 0x00FFFFFFu;
    for (int y = 40; y < 620; y += 23)
        for (int x = 40; x < 770; ++x) at(x, y + (x / 7) % 5) = 0;  // stepped outlines
    for (int y = 100; y < 400; ++y)
        for (int x = 100, length = 1; x + length < 700; x += length, length = length % 12 + 1) at(x, y) = Pixel(length * 0x00101010u);
    // Rows of sky that differ from those around them at their first or last pixel alone; the
    // lone pixels keep below them.
    for (int y = 10; y < 20; y += 3) at(y % 2 == 0 ? 0 : kSceneWidth - 1, y) = 0x00204080u;
    for (int i = 0; i < 3000; ++i) at(int(random() % kSceneWidth), 24 + int(random() % (kSceneHeight - 24))) = random() & 0x00FFFFFFu;
    for (int y = 650; y < 760; ++y)
        for (int x = 800; x < 1000; ++x) at(x, y) = random() & 0x00FFFFFFu;
    return scene;
}

// Whatever way a row is drawn (runs filled, detail blended pixel by pixel, rows that agree
// copied, reduced by many pixels at once), each screen pixel is the one the definition gives:
// across first, rounded to a byte, then down.
TEST(SceneScaler, EveryScreenPixelIsTheOneTheDefinitionGives) {
    const std::vector<Pixel> scene = DrawingScene();
    const struct {
        int width, height;
    } screens[] = {{1920, 1080}, {3840, 2160}, {1280, 800}, {1366, 768}, {800, 600}, {1280, 1024}, {1600, 900}, {2560, 1440}};
    for (const auto [width, height] : screens) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SceneScaler scaler(kSceneWidth, kSceneHeight, width, height, SceneScaler::RedAt::LowByte);
        Screen screen(width, height);
        ScaleWhole(scaler, scene, screen);
        const ScreenRect area = scaler.Area();
        const auto across = Shares(kSceneWidth, area.Width()), down = Shares(kSceneHeight, area.Height());
        // Each scene row scaled across, in bytes.
        std::vector<std::vector<std::uint8_t>> rows(kSceneHeight);
        const auto rowAcross = [&](int y) -> const std::vector<std::uint8_t>& {
            std::vector<std::uint8_t>& row = rows[std::size_t(y)];
            if (!row.empty()) return row;
            row.resize(std::size_t(area.Width()) * 3);
            for (int x = 0; x < area.Width(); ++x)
                for (int byte = 0; byte < 3; ++byte) {
                    int sum = 128;
                    for (const auto& [j, share] : across[std::size_t(x)]) sum += int(scene[std::size_t(y) * kSceneWidth + std::size_t(j)] >> (8 * byte) & 0xFFu) * share;
                    row[std::size_t(x) * 3 + std::size_t(byte)] = std::uint8_t(sum >> 8);
                }
            return row;
        };
        std::size_t differing = 0;
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) {
                std::uint32_t expected = 0xFF000000u;
                for (int byte = 0; byte < 3; ++byte) {
                    int sum = 128;
                    for (const auto& [j, share] : down[std::size_t(y)]) sum += rowAcross(j)[std::size_t(x) * 3 + std::size_t(byte)] * share;
                    expected |= std::uint32_t(sum >> 8) << (8 * byte);
                }
                differing += screen.pixels[std::size_t(y + area.top) * std::size_t(width) + std::size_t(x + area.left)] != expected;
            }
        EXPECT_EQ(differing, 0u);
    }
}

// Fitted with its aspect kept and centred; the bars and the scene together cover the screen once.
TEST(SceneScaler, TheSceneIsCentredWithItsAspectKeptAndTheBarsCoverTheRest) {
    const struct {
        int width, height;
        ScreenRect area;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},     {1920, 1080, {240, 0, 1680, 1080}}, {3840, 2160, {480, 0, 3360, 2160}},
        {1280, 1024, {0, 32, 1280, 992}},   {1366, 768, {171, 0, 1195, 768}},   {1280, 800, {107, 0, 1173, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const SceneScaler scaler(kSceneWidth, kSceneHeight, c.width, c.height, SceneScaler::RedAt::LowByte);
        EXPECT_EQ(scaler.Area(), c.area);
        long covered = long(c.area.Width()) * c.area.Height();
        for (const ScreenRect& bar : scaler.Bars()) {
            EXPECT_TRUE(bar.Intersect(c.area).Empty());
            covered += long(bar.Width()) * bar.Height();
        }
        EXPECT_EQ(covered, long(c.width) * c.height);
    }
}

// At a whole-number scale each scene pixel becomes a square of screen pixels of exactly its
// colour (here with the screen's red in the third byte), as at no scale at all.
TEST(SceneScaler, AWholeNumberScaleCopiesEachPixelExactly) {
    std::mt19937 random(3);
    const std::vector<Pixel> scene = RandomScene(random);
    for (const int factor : {1, 2}) {
        SceneScaler scaler(kSceneWidth, kSceneHeight, kSceneWidth * factor, kSceneHeight * factor, SceneScaler::RedAt::ThirdByte);
        Screen screen(kSceneWidth * factor, kSceneHeight * factor);
        ScaleWhole(scaler, scene, screen);
        std::size_t differing = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                const Pixel p = scene[std::size_t(y / factor) * kSceneWidth + std::size_t(x / factor)];
                const std::uint32_t expected = 0xFF000000u | (p & 0xFF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
                differing += screen.pixels[std::size_t(y) * std::size_t(screen.width) + std::size_t(x)] != expected;
            }
        EXPECT_EQ(differing, 0u) << "at " << factor << " x";
    }
}

// Enlarged by a fraction, a one-pixel black line on white keeps its true width wherever it lies
// (its ink across the screen row is the scale, to rounding) and is blended only at its two edges:
// nearest-pixel scaling would draw it one screen pixel wide here and two there.
TEST(SceneScaler, ALineKeepsItsWidthAndIsSoftOnlyAtItsEdges) {
    SceneScaler scaler(kSceneWidth, kSceneHeight, 1920, 1080, SceneScaler::RedAt::LowByte);
    const double scale = 1080.0 / kSceneHeight;
    for (int lineX = 100; lineX < 110; ++lineX) {
        std::vector<Pixel> scene(std::size_t(kSceneWidth) * kSceneHeight, 0x00FFFFFFu);
        for (int y = 0; y < kSceneHeight; ++y) scene[std::size_t(y) * kSceneWidth + std::size_t(lineX)] = 0;
        Screen screen(1920, 1080);
        ScaleWhole(scaler, scene, screen);
        double ink = 0;
        int touched = 0, solid = 0;
        for (int x = scaler.Area().left; x < scaler.Area().right; ++x) {
            const unsigned red = screen.pixels[std::size_t(500) * 1920 + std::size_t(x)] & 0xFFu;
            ink += (255 - red) / 255.0;
            touched += red != 255;
            solid += red == 0;
        }
        EXPECT_NEAR(ink, scale, 0.02) << "line at " << lineX;
        EXPECT_LE(touched, 3) << "line at " << lineX;
        EXPECT_LE(touched - solid, 2) << "line at " << lineX;
    }
}

// The bars go on with the scene's own colours: beside it, its left edge's colour row by row (a
// sky above grass stays a sky above grass, on both sides), above and below it, its top and bottom
// rows' average; they never draw over the scene.
TEST(SceneScaler, TheBarsTakeTheirColoursFromTheScenesEdges) {
    constexpr Pixel kSky = 0x00FFC080u, kGrass = 0x0030C040u, kTop = 0x00112233u, kBottom = 0x00445566u, kSentinel = 0x01020304u;
    std::mt19937 random(5);
    std::vector<Pixel> scene = RandomScene(random);
    for (int y = 0; y < kSceneHeight; ++y) scene[std::size_t(y) * kSceneWidth] = y < kSceneHeight / 2 ? kSky : kGrass;
    std::fill(scene.begin() + 1, scene.begin() + kSceneWidth, kTop);
    scene[0] = kTop;
    std::fill(scene.end() - kSceneWidth, scene.end(), kBottom);
    const auto opaque = [](Pixel p) { return 0xFF000000u | p; };
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const SceneScaler scaler(kSceneWidth, kSceneHeight, width, height, SceneScaler::RedAt::LowByte);
        Screen screen(width, height);
        std::fill(screen.pixels.begin(), screen.pixels.end(), kSentinel);
        scaler.DrawBars(scaler.BarColoursOf(scene.data()), screen.pixels.data(), screen.Pitch());
        const auto at = [&](int x, int y) { return screen.pixels[std::size_t(y) * std::size_t(screen.width) + std::size_t(x)]; };
        const ScreenRect area = scaler.Area();
        std::size_t drawnOver = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) drawnOver += at(x, y) != kSentinel;
        EXPECT_EQ(drawnOver, 0u);
        if (area.left > 0) {
            const int skyRow = area.top + area.Height() / 4, grassRow = area.top + area.Height() * 3 / 4;
            EXPECT_EQ(at(0, skyRow), opaque(kSky));
            EXPECT_EQ(at(width - 1, skyRow), opaque(kSky));
            EXPECT_EQ(at(area.left - 1, grassRow), opaque(kGrass));
            EXPECT_EQ(at(area.right, grassRow), opaque(kGrass));
        } else {
            EXPECT_EQ(at(0, 0), opaque(kTop));
            EXPECT_EQ(at(width - 1, area.top - 1), opaque(kTop));
            EXPECT_EQ(at(0, height - 1), opaque(kBottom));
            EXPECT_EQ(at(width / 2, area.bottom), opaque(kBottom));
        }
    }
}

}  // namespace
}  // namespace cg
