#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/Shown.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::Shown;
using test::ShownBackground;
using test::TestProgram;

const std::vector<std::string> kMainScreen{
    "canvas",       "galleryButton", "soundButton", "musicButton",  "eraserButton",    "freshPageButton", "bucketButton",
    "pencilButton", "undoButton",    "redSwatch",   "greenSwatch",  "yellowSwatch",    "lightBlueSwatch", "orangeSwatch",
    "purpleSwatch", "greySwatch",    "whiteSwatch", "brownSwatch",  "blueSwatch",      "blackSwatch",     "pinkSwatch"};

Control& Named(TestProgram& f, const std::string& name) { return *f.window().Find(name); }

struct Started {
    TestProgram program;
    TestProgram& f;
    Started() : f(program) { program.Start(); }
};

TEST(Screens, TheGalleryButtonSwapsTheScreensAndBackSwapsThemBackWithoutTouchingThePage) {
    Started s;
    TestProgram& f = s.f;
    const std::string page = Shown(f, f.controls().canvas);
    s.program.ClickOn(f.controls().galleryButton);

    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
    EXPECT_EQ(ShownBackground(f), asset::kGalleryBackground);
    for (const auto& name : kMainScreen) EXPECT_FALSE(Named(f, name).Visible()) << name;
    EXPECT_TRUE(f.controls().backButton.Visible());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_TRUE(thumbnail->Visible()) << thumbnail->Name();

    s.program.ClickOn(f.controls().backButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
    EXPECT_EQ(ShownBackground(f), asset::kMainBackground);
    for (const auto& name : kMainScreen) EXPECT_TRUE(Named(f, name).Visible()) << name;
    EXPECT_FALSE(f.controls().backButton.Visible());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_FALSE(thumbnail->Visible()) << thumbnail->Name();
    EXPECT_EQ(f.app->gallery().CurrentPage(), 1);
    EXPECT_EQ(Shown(f, f.controls().canvas), page);
}

TEST(Screens, FreezingTheMainScreenHidesThePaperAndDisablesTheOthers) {
    Started s;
    TestProgram& f = s.f;
    f.app->screens().SetFrozen(Screen::Main, true);
    f.app->screens().SetFrozen(Screen::Main, true);  // twice is harmless
    for (const auto& name : kMainScreen) {
        const Control& c = Named(f, name);
        if (name == "freshPageButton") {
            EXPECT_FALSE(c.Visible());
        } else {
            EXPECT_TRUE(c.Visible()) << name;
            EXPECT_FALSE(c.Enabled()) << name;
        }
    }
    s.program.ClickOn(f.controls().galleryButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main) << "a frozen gallery button does nothing";

    f.app->screens().SetFrozen(Screen::Main, false);
    for (const auto& name : kMainScreen) {
        EXPECT_TRUE(Named(f, name).Visible()) << name;
        EXPECT_TRUE(Named(f, name).Enabled()) << name;
    }
}

TEST(Screens, AFrozenGalleryCannotBeLeftByBack) {
    Started s;
    TestProgram& f = s.f;
    s.program.ClickOn(f.controls().galleryButton);
    f.app->screens().SetFrozen(Screen::Gallery, true);  // an overlay opens over the gallery
    EXPECT_FALSE(f.controls().backButton.Enabled());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_FALSE(thumbnail->Enabled());

    s.program.ClickOn(f.controls().backButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
    EXPECT_TRUE(f.controls().backButton.Visible());
    EXPECT_EQ(ShownBackground(f), asset::kGalleryBackground);

    f.app->screens().SetFrozen(Screen::Gallery, false);  // the overlay closes
    s.program.ClickOn(f.controls().backButton);
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
}

// Overlays freeze and unfreeze whichever screen is current when they open and close. Whatever
// the child and the adult do, a gallery on screen without an overlay has live thumbnails.
TEST(Screens, TheGalleryIsNeverLeftWithDeadThumbnails) {
    Started s;
    TestProgram& f = s.f;
    auto freeze = [&] { f.app->screens().SetFrozen(f.app->screens().Current(), true); };
    auto unfreeze = [&] { f.app->screens().SetFrozen(f.app->screens().Current(), false); };
    bool overlayOpen = false;
    std::mt19937 random(5);
    for (int step = 0; step < 400; ++step) {
        switch (random() % 5) {
            case 0: if (!overlayOpen) { freeze(); overlayOpen = true; } break;
            case 1: if (overlayOpen) { unfreeze(); overlayOpen = false; } break;
            case 2: s.program.ClickOn(f.controls().backButton); break;
            case 3: s.program.ClickOn(f.controls().galleryButton); break;
            case 4: s.program.ClickOn(*f.controls().thumbnails[random() % 25]); break;
        }
        if (f.app->screens().Current() != Screen::Gallery || overlayOpen) continue;
        ASSERT_TRUE(f.controls().backButton.Enabled()) << "step " << step;
        for (Control* thumbnail : f.controls().thumbnails) ASSERT_TRUE(thumbnail->Enabled()) << "step " << step;
    }
}

TEST(Screens, AMissingGalleryBackgroundStillShowsTheThumbnailsAndBack) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    program.Start();
    TestProgram& f = program;
    std::filesystem::remove(program.directory.File(asset::kGalleryBackground));
    program.ClickOn(f.controls().galleryButton);
    EXPECT_EQ(ShownBackground(f), asset::kMainBackground);
    EXPECT_TRUE(f.controls().backButton.Visible());
    for (Control* thumbnail : f.controls().thumbnails) EXPECT_TRUE(thumbnail->Visible());
    EXPECT_EQ(f.app->screens().Current(), Screen::Gallery);
}

}  // namespace
}  // namespace cg
