#include "toolkit/GifDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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
                ASSERT_EQ(ours->at(x, y) & kColourMask, static_cast<const Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] & kColourMask);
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

}  // namespace
}  // namespace cg
