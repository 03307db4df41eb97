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
    "Slika",        "MoreImages",   "MuteWave",   "MusicOn",       "Rubber",           "Papir",      "kapljica",
    "olovka",       "PaletaCrvena", "PaletaZelena", "PaletaZuta",  "PaletaSvPlava",    "PaletaOranz", "PaletaLjubicasta",
    "PaletaSiva",   "PaletaTamnozuta", "PaletaBraon", "PaletaPlava", "PaletaCrna",     "PaletaPink"};

Control& Named(FormaMain& f, const std::string& name) { return *f.window.Find(name); }

struct Started {
    TestProgram program;
    FormaMain& f;
    Started() : f(*program.form) { program.Start(); }
};

TEST(Screens, TheGalleryButtonSwapsTheScreensAndBackSwapsThemBackWithoutTouchingThePage) {
    Started s;
    FormaMain& f = s.f;
    const std::string page = Shown(f, f.Slika);
    s.program.ClickOn(f.MoreImages);

    EXPECT_EQ(f.sys.ActiveScreen, 1);
    EXPECT_EQ(ShownBackground(f), "\\PICTURE\\GALERIJA-1.JPG");
    for (const auto& name : kMainScreen) EXPECT_FALSE(Named(f, name).Visible()) << name;
    EXPECT_TRUE(f.Back.Visible());
    for (PictureBox* thumbnail : f.Galerija) EXPECT_TRUE(thumbnail->Visible()) << thumbnail->Name();

    s.program.ClickOn(f.Back);
    EXPECT_EQ(f.sys.ActiveScreen, 0);
    EXPECT_EQ(ShownBackground(f), "\\PICTURE\\GLAVNA-1.JPG");
    for (const auto& name : kMainScreen) EXPECT_TRUE(Named(f, name).Visible()) << name;
    EXPECT_FALSE(f.Back.Visible());
    for (PictureBox* thumbnail : f.Galerija) EXPECT_FALSE(thumbnail->Visible()) << thumbnail->Name();
    EXPECT_EQ(f.sys.CurrentPicture, 1);
    EXPECT_EQ(Shown(f, f.Slika), page);
}

TEST(Screens, FreezingTheMainScreenHidesThePaperAndDisablesTheOtherNineteen) {
    Started s;
    FormaMain& f = s.f;
    f.glavni_ekran_zamrznut();
    f.glavni_ekran_zamrznut();  // twice is harmless
    for (const auto& name : kMainScreen) {
        const Control& c = Named(f, name);
        if (name == "Papir") {
            EXPECT_FALSE(c.Visible());
        } else {
            EXPECT_TRUE(c.Visible()) << name;
            EXPECT_FALSE(c.Enabled()) << name;
        }
    }
    s.program.ClickOn(f.MoreImages);
    EXPECT_EQ(f.sys.ActiveScreen, 0) << "a frozen gallery button does nothing";

    f.glavni_ekran_odmrznut();
    for (const auto& name : kMainScreen) {
        EXPECT_TRUE(Named(f, name).Visible()) << name;
        EXPECT_TRUE(Named(f, name).Enabled()) << name;
    }
}

TEST(Screens, AFrozenGalleryCannotBeLeftByBack) {
    Started s;
    FormaMain& f = s.f;
    s.program.ClickOn(f.MoreImages);
    f.galerijski_ekran_zamrznut();  // an overlay opens over the gallery
    EXPECT_FALSE(f.Back.Enabled());
    for (PictureBox* thumbnail : f.Galerija) EXPECT_FALSE(thumbnail->Enabled());

    s.program.ClickOn(f.Back);
    EXPECT_EQ(f.sys.ActiveScreen, 1);
    EXPECT_TRUE(f.Back.Visible());
    EXPECT_EQ(ShownBackground(f), "\\PICTURE\\GALERIJA-1.JPG");

    f.galerijski_ekran_odmrznut();  // the overlay closes
    s.program.ClickOn(f.Back);
    EXPECT_EQ(f.sys.ActiveScreen, 0);
}

// Overlays freeze and unfreeze whichever screen is current when they open and close. Whatever
// the child and the adult do, a gallery on screen without an overlay has live thumbnails.
TEST(Screens, TheGalleryIsNeverLeftWithDeadThumbnails) {
    Started s;
    FormaMain& f = s.f;
    auto freeze = [&] { f.sys.ActiveScreen == 0 ? f.glavni_ekran_zamrznut() : f.galerijski_ekran_zamrznut(); };
    auto unfreeze = [&] { f.sys.ActiveScreen == 0 ? f.glavni_ekran_odmrznut() : f.galerijski_ekran_odmrznut(); };
    bool overlayOpen = false;
    std::mt19937 random(5);
    for (int step = 0; step < 400; ++step) {
        switch (random() % 5) {
            case 0: if (!overlayOpen) { freeze(); overlayOpen = true; } break;
            case 1: if (overlayOpen) { unfreeze(); overlayOpen = false; } break;
            case 2: s.program.ClickOn(f.Back); break;
            case 3: s.program.ClickOn(f.MoreImages); break;
            case 4: s.program.ClickOn(*f.Galerija[random() % 25]); break;
        }
        if (f.sys.ActiveScreen != 1 || overlayOpen) continue;
        ASSERT_TRUE(f.Back.Enabled()) << "step " << step;
        for (PictureBox* thumbnail : f.Galerija) ASSERT_TRUE(thumbnail->Enabled()) << "step " << step;
    }
}

TEST(Screens, AMissingGalleryBackgroundStillShowsTheThumbnailsAndBack) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    program.Start();
    FormaMain& f = *program.form;
    std::filesystem::remove(program.directory.File("PICTURE/GALERIJA-1.JPG"));
    program.ClickOn(f.MoreImages);
    EXPECT_EQ(ShownBackground(f), "\\PICTURE\\GLAVNA-1.JPG");
    EXPECT_TRUE(f.Back.Visible());
    for (PictureBox* thumbnail : f.Galerija) EXPECT_TRUE(thumbnail->Visible());
    EXPECT_EQ(f.sys.ActiveScreen, 1);
}

}  // namespace
}  // namespace cg
