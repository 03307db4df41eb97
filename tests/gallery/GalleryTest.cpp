#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/Shown.h"
#include "support/TestProgram.h"
#include "toolkit/Picture.h"

namespace cg {
namespace {

using test::Shown;
using test::ShownBackground;
using test::TestProgram;

struct Cell {
    float left, top;
    int nn;
};

// Where each thumbnail stands and which picture number it shows, thumbnail 1 first.
// clang-format off
constexpr std::array<Cell, 25> kGrid{{
    {54, 48, 1},   {198, 48, 3},   {341, 48, 5},   {485, 48, 7},   {629, 48, 9},
    {54, 185, 19}, {198, 185, 21}, {341, 185, 23}, {485, 185, 25}, {629, 185, 27},
    {54, 322, 37}, {198, 322, 39}, {341, 322, 41}, {485, 322, 43}, {629, 322, 45},
    {54, 459, 55}, {198, 459, 57}, {341, 459, 59}, {485, 459, 61}, {629, 459, 63},
    {54, 596, 73}, {198, 596, 75}, {341, 596, 77}, {485, 596, 79}, {629, 596, 81},
}};
// clang-format on

std::string Two(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
std::string White(int k) { return "PICTURE/GALERIJA1BELE_" + Two(kGrid[std::size_t(k - 1)].nn) + ".JPG"; }
std::string Yellow(int k) { return "PICTURE/GALERIJA1ZUTE_" + Two(kGrid[std::size_t(k - 1)].nn) + ".JPG"; }

constexpr float kBackgroundX = 10, kBackgroundY = 300;

struct Gallery {
    TestProgram program;
    TestProgram& f;
    explicit Gallery(test::ProgramDirectory::Assets assets = test::ProgramDirectory::Assets::Linked)
        : program(assets), f(program) {
        program.Start();
        program.ClickOn(f.controls().galleryButton);
    }
    Control& Thumbnail(int k) { return *f.controls().thumbnails[std::size_t(k - 1)]; }
    std::string ShownBy(int k) { return Shown(f, Thumbnail(k)); }
    void Hover(int k) { program.MoveOver(Thumbnail(k)); }
    void Background() { program.MoveTo(kBackgroundX, kBackgroundY); }
};

TEST(Gallery, EveryVisitPlacesTheThumbnailsOnTheGridInWhite) {
    Gallery g;
    for (int visit = 1; visit <= 2; ++visit) {
        for (int k = 1; k <= 25; ++k) {
            const Cell& cell = kGrid[std::size_t(k - 1)];
            EXPECT_EQ(g.Thumbnail(k).Left(), cell.left) << "thumbnail " << k;
            EXPECT_EQ(g.Thumbnail(k).Top(), cell.top) << "thumbnail " << k;
            EXPECT_EQ(g.ShownBy(k), White(k));
            EXPECT_TRUE(g.Thumbnail(k).Visible());
        }
        g.Hover(10);  // left lit, it comes back white
        g.program.ClickOn(g.f.controls().backButton);
        g.program.ClickOn(g.f.controls().galleryButton);
    }
    EXPECT_EQ(g.ShownBy(10), "PICTURE/GALERIJA1BELE_27.JPG");
    EXPECT_EQ(g.ShownBy(11), "PICTURE/GALERIJA1BELE_37.JPG");
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), 10) << "nothing forgets the last lit thumbnail";
}

TEST(Gallery, TheThumbnailUnderThePointerLightsAndTheOneBeforeTurnsWhite) {
    Gallery g;
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), std::nullopt);
    g.Hover(3);
    EXPECT_EQ(g.ShownBy(3), Yellow(3));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), 3);

    g.Hover(4);
    EXPECT_EQ(g.ShownBy(4), Yellow(4));
    EXPECT_EQ(g.ShownBy(3), White(3));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), 4);

    g.Background();
    EXPECT_EQ(g.ShownBy(4), White(4));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), 4);

    g.Hover(4);
    EXPECT_EQ(g.ShownBy(4), Yellow(4));
    for (int k = 1; k <= 25; ++k) {
        if (k == 4) continue;
        EXPECT_EQ(g.ShownBy(k), White(k));
    }
}

TEST(Gallery, AThumbnailOffItsGridRowOrOutsideTheGalleryNeverLights) {
    Gallery g;
    g.Thumbnail(8).SetTop(185.5f);
    g.Hover(8);
    EXPECT_EQ(g.ShownBy(8), White(8));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), std::nullopt);

    g.f.app->screens().SetCurrent(Screen::Main);
    g.Hover(9);
    EXPECT_EQ(g.ShownBy(9), White(9));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), std::nullopt);
}

TEST(Gallery, AFrozenGalleryNeitherLightsNorChooses) {
    Gallery g;
    g.f.app->screens().FreezeGalleryScreen();
    g.program.ClickOn(g.Thumbnail(5));
    EXPECT_EQ(g.ShownBy(5), White(5));
    EXPECT_EQ(g.f.app->screens().Current(), Screen::Gallery);
    EXPECT_EQ(g.f.app->gallery().CurrentPage(), 1);
}

TEST(Gallery, AClickPutsThatPageOnTheCanvasAndReturnsToTheMainScreen) {
    Gallery g;
    TestProgram& f = g.f;
    g.program.ClickOn(g.Thumbnail(7));
    EXPECT_EQ(f.app->gallery().CurrentPage(), 7);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
    EXPECT_EQ(Shown(f, f.controls().canvas), "PICTURE/07.GIF");
    const PictureRef page = LoadPicture(f.app->folders().Asset("PICTURE/07.GIF")).Value();
    for (int y = 0; y < Canvas::kHeight; y += 7)
        for (int x = 0; x < Canvas::kWidth; x += 5)
            ASSERT_EQ(f.controls().canvas.ColourAt(x, y), page->ColourAt(x, y)) << x << "," << y;
    EXPECT_TRUE(f.controls().galleryButton.Visible());
    EXPECT_TRUE(f.controls().canvas.Visible());
    EXPECT_FALSE(f.controls().backButton.Visible());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_FALSE(thumbnail->Visible());
    EXPECT_EQ(ShownBackground(f), "PICTURE/GLAVNA-1.JPG");
    EXPECT_EQ(Shown(f, g.Thumbnail(7)), Yellow(7)) << "hidden lit, white again on the next visit";
}

TEST(Gallery, AMissingPageKeepsTheGalleryAndTheCanvas) {
    Gallery g(test::ProgramDirectory::Assets::Copied);
    TestProgram& f = g.f;
    std::filesystem::remove(g.program.directory.File("PICTURE/07.GIF"));
    const auto before = f.controls().canvas.ImagePixels();
    g.program.ClickOn(g.Thumbnail(7));
    EXPECT_EQ(f.app->gallery().CurrentPage(), 1);
    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
    EXPECT_TRUE(g.Thumbnail(7).Visible());
    EXPECT_FALSE(f.controls().canvas.Visible());
    EXPECT_EQ(Shown(f, f.controls().canvas), "PICTURE/01.GIF");
    EXPECT_TRUE(f.controls().canvas.ImagePixels() == before);
}

TEST(Gallery, AMissingThumbnailPictureStopsTheShowingThere) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    program.Start();
    TestProgram& f = program;
    std::filesystem::remove(program.directory.File("PICTURE/GALERIJA1BELE_23.JPG"));  // thumbnail 8
    program.ClickOn(f.controls().galleryButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
    EXPECT_TRUE(f.controls().backButton.Visible());
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(f.controls().thumbnails[std::size_t(k - 1)]->Visible(), k < 8) << "thumbnail " << k;
    program.ClickOn(f.controls().backButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
}

TEST(Gallery, AMissingYellowPictureLeavesTheLitThumbnailLit) {
    Gallery g(test::ProgramDirectory::Assets::Copied);
    g.Hover(3);
    std::filesystem::remove(g.program.directory.File("PICTURE/GALERIJA1ZUTE_07.JPG"));  // thumbnail 4
    g.Hover(4);
    EXPECT_EQ(g.ShownBy(3), Yellow(3));
    EXPECT_EQ(g.ShownBy(4), White(4));
    EXPECT_EQ(g.f.app->gallery().LitThumbnail(), 3);
}

}  // namespace
}  // namespace cg
