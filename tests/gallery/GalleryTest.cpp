#include <gtest/gtest.h>

#include <array>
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

// The picture number each thumbnail shows, thumbnail 1 first.
constexpr std::array<int, 25> kPictureNumber{1,  3,  5,  7,  9,  19, 21, 23, 25, 27, 37, 39, 41,
                                             43, 45, 55, 57, 59, 61, 63, 73, 75, 77, 79, 81};

std::string White(int k) { return asset::WhiteThumbnail(kPictureNumber[std::size_t(k - 1)]).string(); }
std::string Yellow(int k) { return asset::LitThumbnail(kPictureNumber[std::size_t(k - 1)]).string(); }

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
            // A 5 x 5 grid, left to right and then top to bottom, no two thumbnails overlapping.
            const Control& columnTop = g.Thumbnail(1 + (k - 1) % 5);
            const Control& rowStart = g.Thumbnail(k - (k - 1) % 5);
            EXPECT_EQ(g.Thumbnail(k).Left(), columnTop.Left()) << "thumbnail " << k << " is in its column";
            EXPECT_EQ(g.Thumbnail(k).Top(), rowStart.Top()) << "thumbnail " << k << " is on its row";
            if (k % 5 != 1) {
                EXPECT_GE(g.Thumbnail(k).Left(), g.Thumbnail(k - 1).Left() + float(g.Thumbnail(k - 1).Width())) << k;
            }
            if (k > 5) {
                EXPECT_GE(g.Thumbnail(k).Top(), g.Thumbnail(k - 5).Top() + float(g.Thumbnail(k - 5).Height())) << k;
            }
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
    g.f.app->screens().SetFrozen(Screen::Gallery, true);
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
    EXPECT_EQ(Shown(f, f.controls().canvas), asset::Page(7));
    const PictureRef page = LoadPicture(f.app->folders().Asset(asset::Page(7))).Value();
    for (int y = 0; y < Canvas::kHeight; y += 7)
        for (int x = 0; x < Canvas::kWidth; x += 5)
            ASSERT_EQ(f.controls().canvas.ColourAt(x, y), page->ColourAt(x, y)) << x << "," << y;
    EXPECT_TRUE(f.controls().galleryButton.Visible());
    EXPECT_TRUE(f.controls().canvas.Visible());
    EXPECT_FALSE(f.controls().backButton.Visible());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_FALSE(thumbnail->Visible());
    EXPECT_EQ(ShownBackground(f), asset::kMainBackground);
    EXPECT_EQ(Shown(f, g.Thumbnail(7)), Yellow(7)) << "hidden lit, white again on the next visit";
}

TEST(Gallery, AMissingPageKeepsTheGalleryAndTheCanvas) {
    Gallery g(test::ProgramDirectory::Assets::Copied);
    TestProgram& f = g.f;
    std::filesystem::remove(g.program.directory.File(asset::Page(7)));
    const auto before = f.controls().canvas.ImagePixels();
    g.program.ClickOn(g.Thumbnail(7));
    EXPECT_EQ(f.app->gallery().CurrentPage(), 1);
    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
    EXPECT_TRUE(g.Thumbnail(7).Visible());
    EXPECT_FALSE(f.controls().canvas.Visible());
    EXPECT_EQ(Shown(f, f.controls().canvas), asset::Page(1));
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
