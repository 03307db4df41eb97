// What the pictures themselves must be: the pixel size each control expects,
// colouring pages of nothing but pure black and white, and pointer icons
// that SDL_image can read.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/AssetManifest.h"
#include "ui/Assets.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A data file by its name relative to the data folder.
Surface Load(std::string_view file) {
    const std::filesystem::path path = std::filesystem::path(CG_DATA_DIR) / file;
    return Surface(IMG_Load(path.c_str()));
}

struct Size {
    int w, h;
};

// Pixel size of every manifest picture, by file name.
Size ExpectedPixels(std::string_view name) {
    auto is = [&](std::string_view prefix) { return name.starts_with(prefix); };
    if (name.ends_with(".GIF")) return {750, 600};
    if (is("GALERIJA1")) return {131, 122};
    if (is("GALERIJA-1") || is("GLAVNA-1")) return {1024, 768};
    if (is("CTRL-R-1") || is("CTRLX") || is("PRINTING")) return {400, 250};
    if (is("MOREIMAGES")) return {160, 169};
    if (is("KAPLJICA")) return {58, 81};
    if (is("OLOVKA")) return {62, 81};
    if (is("BOJE")) {
        static constexpr int kWidths[12] = {85, 84, 84, 84, 83, 85, 83, 84, 84, 84, 84, 86};
        const int nn = std::stoi(std::string(name.substr(6, 2)));
        return {kWidths[nn - 1], 85};
    }
    if (is("BACK")) return {192, 40};
    if (is("CLOSE")) return {73, 27};
    if (is("CTRLRZEB")) return {110, 35};
    if (is("VISIT")) return {330, 62};
    if (is("GUMICA")) return {112, 61};
    if (is("PAPIR")) return {63, 61};
    if (is("YES")) return {107, 50};
    if (is("NO")) return {85, 50};
    if (is("ZVUCNIK") || is("SOUNDOFF") || is("MUZIKA") || is("MUSICOFF")) return {78, 79};
    return {0, 0};
}

TEST(AssetPictures, EveryPictureHasItsControlsSize) {
    for (const auto& e : cg::kAssetManifest) {
        const auto name = e.file.substr(std::string_view("PICTURE/").size());
        Surface s = Load(e.file);
        ASSERT_TRUE(s) << e.file << ": " << IMG_GetError();
        const Size want = ExpectedPixels(name);
        EXPECT_EQ(s->w, want.w) << e.file;
        EXPECT_EQ(s->h, want.h) << e.file;
    }
}

TEST(AssetPictures, PagesArePureBlackOnWhite) {
    for (int k = 0; k <= 25; ++k) {
        const std::string literal = cg::asset::Page(k).string();
        Surface s = Load(literal);
        ASSERT_TRUE(s) << literal;
        ASSERT_EQ(s->w, 750);
        ASSERT_EQ(s->h, 600);
        Surface rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(rgba);
        long black = 0, other = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const Uint8* p = row + 4 * x;
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                    ++black;
                } else if (!(p[0] == 255 && p[1] == 255 && p[2] == 255)) {
                    ++other;
                }
            }
        }
        EXPECT_EQ(other, 0) << literal << " has grey pixels";
        if (k == 0) {
            EXPECT_EQ(black, 0) << "the blank sheet must be all white";
        } else {
            EXPECT_GT(black, 5000) << literal << " has hardly any outline";
        }
    }
}

TEST(AssetPictures, PointerIconsLoad) {
    for (std::string_view literal : {cg::asset::kBucketPointer, cg::asset::kPencilPointer}) {
        Surface s = Load(literal);
        ASSERT_TRUE(s) << literal << ": " << IMG_GetError();
        EXPECT_EQ(s->w, 32);
        EXPECT_EQ(s->h, 32);
    }
}

}  // namespace
