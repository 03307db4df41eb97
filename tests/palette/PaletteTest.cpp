#include <gtest/gtest.h>

#include <filesystem>

#include "support/Pages.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

struct SwatchRow {
    const char* name;
    Colour colour;
    const char* sound;
};

// The palette as a child sees it, left to right.
const SwatchRow kRow[12] = {
    {"redSwatch", Colour{255, 0, 0}, "SOUND/CRVENA.WAV"},
    {"greenSwatch", Colour{52, 204, 103}, "SOUND/ZELENA.WAV"},
    {"yellowSwatch", Colour{255, 255, 0}, "SOUND/ZUTA.WAV"},
    {"lightBlueSwatch", Colour{0, 204, 255}, "SOUND/SVPLAVA.WAV"},
    {"orangeSwatch", Colour{255, 102, 0}, "SOUND/ORANZ.WAV"},
    {"purpleSwatch", Colour{204, 51, 255}, "SOUND/LJUBICASTA.WAV"},
    {"greySwatch", Colour{178, 178, 178}, "SOUND/SIVA.WAV"},
    {"whiteSwatch", Colour{255, 255, 255}, "SOUND/TAMNOZUTA.WAV"},
    {"brownSwatch", Colour{204, 103, 51}, "SOUND/BRAON.WAV"},
    {"blueSwatch", Colour{0, 0, 255}, "SOUND/PLAVA.WAV"},
    {"blackSwatch", Colour{30, 30, 30}, "SOUND/CRNA.WAV"},
    {"pinkSwatch", Colour{255, 0, 255}, "SOUND/PINK.WAV"},
};

class Palette : public ::testing::Test {
protected:
    void SetUp() override { program.Start(); }
    // The picture swatch t (0-based) shows: "1" normal, "2" highlight, "3" selected.
    std::string Look(int t) const {
        const std::string path = form.controls().swatches[std::size_t(t)]->PicturePath();
        const std::string nn = (t < 9 ? "0" : "") + std::to_string(t + 1);
        for (char look : {'1', '2', '3'}) {
            // The design-time pictures name the folder as the platform spells it, later ones
            // through the asset folder: only the file name tells the look.
            const std::string tail = std::string("PICTURE/BOJE") + look + "_" + nn + ".JPG";
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
                return std::string(1, look);
        }
        return path;
    }
    std::string Looks() const {
        std::string all;
        for (int t = 0; t < 12; ++t) all += Look(t).size() == 1 ? Look(t) : "?";
        return all;
    }

    TestProgram program;
    TestProgram& form = program;
};

TEST_F(Palette, EachSwatchChoosesItsColourPlaysItsSoundAndIsTheOnlyOneMarked) {
    for (int s = 0; s < 12; ++s) {
        ASSERT_EQ(form.controls().swatches[std::size_t(s)]->Name(), kRow[s].name);
        program.ClickOn(*form.controls().swatches[std::size_t(s)]);
        EXPECT_EQ(form.CurrentColour(), kRow[s].colour) << kRow[s].name;
        ASSERT_FALSE(program.sound.played.empty());
        EXPECT_EQ(program.sound.played.back(), form.app->folders().Asset(kRow[s].sound).string());
        EXPECT_EQ(form.app->palette().Chosen(), std::size_t(s)) << kRow[s].name;
        std::string expected(12, '1');
        expected[std::size_t(s)] = '3';
        EXPECT_EQ(Looks(), expected) << kRow[s].name;
    }
    EXPECT_EQ(program.sound.played.size(), 12u);
}

TEST_F(Palette, TheSelectedSwatchClickedAgainSoundsAgain) {
    program.ClickOn(*form.controls().swatches[4]);
    program.ClickOn(*form.controls().swatches[4]);
    EXPECT_EQ(program.sound.played.size(), 2u);
    EXPECT_EQ(Looks(), "111131111111");
}

TEST_F(Palette, AMovePutsOnlyTheNeighboursBack) {
    // Every swatch starts from a picture that is none of its three, so the move's loads show.
    auto mark = [&] {
        auto other = std::make_shared<Picture>(1, 1);
        other->source = "marker";
        for (Control* swatch : form.controls().swatches) swatch->SetPicture(other);
    };
    for (int s = 0; s < 12; ++s) {
        mark();
        program.MoveOver(*form.controls().swatches[std::size_t(s)]);
        for (int t = 0; t < 12; ++t) {
            const char* want = t == s ? "2" : (t == s - 1 || t == s + 1) ? "1" : "marker";
            EXPECT_EQ(Look(t), want) << "over " << kRow[s].name << ", swatch " << kRow[t].name;
        }
    }
}

TEST_F(Palette, FromYellowToLightBlueAcrossTheGapResetsBothNeighbours) {
    program.MoveOver(*form.controls().swatches[2]);
    EXPECT_EQ(Looks(), "112111111111");
    program.MoveTo(260.5f, 700);  // the one pixel of background between them reaches the window
    program.MoveOver(*form.controls().swatches[3]);
    EXPECT_EQ(Looks(), "111211111111");
}

TEST_F(Palette, TheSelectedSwatchKeepsItsMarkUnderThePointerAndBesideIt) {
    program.ClickOn(*form.controls().swatches[4]);
    program.MoveOver(*form.controls().swatches[4]);
    EXPECT_EQ(Looks(), "111131111111");
    program.MoveOver(*form.controls().swatches[3]);
    EXPECT_EQ(Looks(), "111231111111");
    program.MoveOver(*form.controls().swatches[5]);  // a jump over the chosen swatch: light blue keeps its highlight
    EXPECT_EQ(Looks(), "111232111111");
}

TEST(PaletteFiles, AMissingPictureStopsTheClickAtThatSwatchWithTheColourChosen) {
    TestProgram program(test::ProgramDirectory::Assets::Copied);
    program.Start();
    TestProgram& form = program;
    program.MoveOver(*form.controls().swatches[6]);  // grey shows its highlight
    std::filesystem::remove(program.directory.File("PICTURE/BOJE1_05.JPG"));
    program.ClickOn(*form.controls().swatches[1]);
    EXPECT_EQ(form.CurrentColour(), (Colour{52, 204, 103}));
    EXPECT_EQ(program.sound.played.size(), 1u);
    EXPECT_EQ(form.app->palette().Chosen(), 1u);
    const std::string dir = form.app->folders().Asset("PICTURE/").string();
    EXPECT_EQ(form.controls().swatches[1]->PicturePath(), dir + "BOJE3_02.JPG");
    EXPECT_EQ(form.controls().swatches[3]->PicturePath(), dir + "BOJE1_04.JPG");
    EXPECT_EQ(form.controls().swatches[6]->PicturePath(), dir + "BOJE2_07.JPG");  // never reached
}

TEST_F(Palette, PaintedBlackCanBeFilledAgainAndWhiteRestoresTheLook) {
    form.controls().canvas.SetPicture(test::PageBuilder().Frame(10, 10, 60, 60, Colour{0, 0, 0}).Build());
    auto fillAt = [&](int x, int y) { program.Click(30.f + float(x), 29.f + float(y)); };
    program.ClickOn(*form.controls().swatches[10]);
    fillAt(30, 30);
    EXPECT_EQ(form.controls().canvas.ColourAt(30, 30), (Colour{30, 30, 30}));
    program.ClickOn(*form.controls().swatches[1]);
    fillAt(30, 30);
    EXPECT_EQ(form.controls().canvas.ColourAt(11, 59), (Colour{52, 204, 103}));
    program.ClickOn(*form.controls().swatches[7]);
    fillAt(30, 30);
    EXPECT_EQ(form.controls().canvas.ColourAt(11, 59), (Colour{255, 255, 255}));
    EXPECT_EQ(form.controls().canvas.ColourAt(10, 10), (Colour{0, 0, 0}));
}

}  // namespace
}  // namespace cg
