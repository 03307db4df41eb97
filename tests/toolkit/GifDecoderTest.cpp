#include "toolkit/GifDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "toolkit/Picture.h"
#include "toolkit/ToolkitError.h"

namespace fs = std::filesystem;

namespace cg {
namespace {

std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

TEST(GifDecoder, AgreesWithTheImageLibraryOnEveryDeliveredPage) {
    const fs::path pictures = fs::path(CG_DATA_DIR) / "PICTURE";
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(pictures)) {
        if (entry.path().extension() != ".GIF") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = ReadAll(entry.path());
        std::optional<Picture> ours = DecodeGif(bytes.data(), bytes.size());
        ASSERT_TRUE(ours.has_value());
        const SurfacePtr loaded(IMG_Load(entry.path().c_str()));
        ASSERT_NE(loaded, nullptr);
        const SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        ASSERT_NE(converted, nullptr);
        const SDL_Surface* theirs = converted.get();
        ASSERT_EQ(ours->width, theirs->w);
        ASSERT_EQ(ours->height, theirs->h);
        for (int y = 0; y < theirs->h; ++y)
            for (int x = 0; x < theirs->w; ++x)
                ASSERT_EQ(ours->ColourAt(x, y), ColourOf(static_cast<const Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x]));
        ++pages;
    }
    EXPECT_EQ(pages, 26);
}

TEST(GifDecoder, DamagedFilesAreRejectedNotGuessedAt) {
    const auto page = ReadAll(fs::path(CG_DATA_DIR) / "PICTURE" / "02.GIF");  // no padding after its image
    for (std::size_t cut : {std::size_t(6), std::size_t(13), std::size_t(100), page.size() / 2, page.size() - 40}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(DecodeGif(page.data(), cut).has_value());
    }
    // Inputs that once crashed the image library's own GIF reader.
    for (const auto& entry : fs::directory_iterator(fs::path(CG_SOURCE_DIR) / "fuzz" / "regressions" / "picture")) {
        const auto bytes = ReadAll(entry.path());
        try {
            DecodePicture(bytes.data(), bytes.size(), entry.path().string());
        } catch (const ToolkitError&) {
        }
    }
}

// A GIF of w x h pixels whose row y is all colour y (of a table of 16), its rows stored in the
// order given, the way an encoder writes them: top to bottom, or interlaced in four passes (every
// 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1). Each pixel is one literal
// LZW code, with a clear code often enough that the codes stay 5 bits wide.
std::vector<unsigned char> StripedGif(int w, int h, bool interlaced) {
    std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', (unsigned char)w, 0, (unsigned char)h, 0, 0xF3, 0, 0};
    for (int i = 0; i < 16; ++i) gif.insert(gif.end(), {(unsigned char)(16 * i), (unsigned char)(255 - 16 * i), (unsigned char)(i * 7)});
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, (unsigned char)w, 0, (unsigned char)h, 0, (unsigned char)(interlaced ? 0x40 : 0), 4});
    std::vector<int> rows;
    if (interlaced) {
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < h; y += step) rows.push_back(y);
    } else {
        for (int y = 0; y < h; ++y) rows.push_back(y);
    }
    std::vector<unsigned char> codes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    auto put = [&](int code) {
        bits |= std::uint32_t(code) << bitCount;
        for (bitCount += 5; bitCount >= 8; bitCount -= 8, bits >>= 8) codes.push_back((unsigned char)(bits & 0xFF));
    };
    int sinceClear = 0;
    for (int y : rows)
        for (int x = 0; x < w; ++x) {
            if (sinceClear++ % 12 == 0) put(16);  // clear
            put(y % 16);
        }
    put(17);  // end
    if (bitCount > 0) codes.push_back((unsigned char)(bits & 0xFF));
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
        gif.push_back((unsigned char)n);
        gif.insert(gif.end(), codes.begin() + std::ptrdiff_t(at), codes.begin() + std::ptrdiff_t(at + n));
    }
    gif.insert(gif.end(), {0, 0x3B});
    return gif;
}

struct StripesCase {
    int width, height;
    bool interlaced;
};

// Every row lands where it belongs, interlaced or not, for heights that end each pass at another
// place; the image library agrees.
class GifRows : public ::testing::TestWithParam<StripesCase> {};

TEST_P(GifRows, EachRowLandsInItsPlace) {
    const StripesCase c = GetParam();
    const std::vector<unsigned char> bytes = StripedGif(c.width, c.height, c.interlaced);
    const std::optional<Picture> ours = DecodeGif(bytes.data(), bytes.size());
    ASSERT_TRUE(ours.has_value());
    ASSERT_EQ(ours->width, c.width);
    ASSERT_EQ(ours->height, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const int i = y % 16;
            ASSERT_EQ(ours->ColourAt(x, y), (Colour{std::uint8_t(16 * i), std::uint8_t(255 - 16 * i), std::uint8_t(i * 7)})) << "row " << y;
        }
    // The image library vouches for the test's encoder. (It misplaces the rows of an interlaced
    // picture only two rows high itself, so it is asked about the taller ones.)
    if (c.height < 8) return;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const SurfacePtr loaded(IMG_Load_RW(rw, 1));
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    const SurfacePtr theirs(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    ASSERT_NE(theirs, nullptr);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(ours->ColourAt(x, y), ColourOf(static_cast<const Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x]))
                << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(GifDecoder, GifRows,
                         ::testing::Values(StripesCase{3, 16, true}, StripesCase{3, 16, false}, StripesCase{2, 13, true},
                                           StripesCase{1, 5, true}, StripesCase{4, 2, true}, StripesCase{5, 1, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.interlaced ? "Interlaced" : "InOrder");
                         });

}  // namespace
}  // namespace cg
