// An installation nobody maintains: each kind of asset removed or damaged in turn. The program
// behaves as its quiet-failure rule says, and never crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/TestProgram.h"

namespace fs = std::filesystem;

namespace cg {
namespace {

using test::ProgramDirectory;
using test::TestProgram;

// Replaces a file's content by rubbish of the same length, so the size check still passes.
void Damage(const std::string& path) {
    const auto size = fs::file_size(path);
    fs::remove(path);
    std::ofstream out(path, std::ios::binary);
    for (std::uintmax_t i = 0; i < size; ++i) out.put(char(i * 7 + 3));
}

struct BrokenCase {
    const char* what;
    std::function<void(const ProgramDirectory&)> breakIt;
    std::function<void(TestProgram&)> checkIt;  // runs after a start-up that went on
};

const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases{
        {"a damaged page keeps the gallery and the old page",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/05.GIF")); },
         [](TestProgram& p) {
             p.ClickOn(p.form->MoreImages);
             p.ClickOn(*p.form->Galerija[4]);
             EXPECT_EQ(p.form->sys.ActiveScreen, 1);
             EXPECT_EQ(p.form->sys.CurrentPicture, 1);
             p.ClickOn(p.form->Back);
             EXPECT_EQ(p.form->sys.ActiveScreen, 0);
         }},
        {"a damaged thumbnail shows the ones before it and Back still leads home",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/GALERIJA1BELE_19.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(p.form->MoreImages);
             EXPECT_TRUE(p.form->Galerija[4]->Visible());
             EXPECT_FALSE(p.form->Galerija[5]->Visible());
             p.ClickOn(p.form->Back);
             EXPECT_TRUE(p.form->Slika.Visible());
         }},
        {"a damaged background leaves the previous one",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/GALERIJA-1.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(p.form->MoreImages);
             EXPECT_EQ(p.form->sys.ActiveScreen, 1);
             EXPECT_TRUE(p.form->Back.Visible());
         }},
        {"a damaged hover picture keeps the button's picture",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/MOREIMAGES2.JPG")); },
         [](TestProgram& p) {
             p.MoveOver(p.form->MoreImages);
             EXPECT_NE(p.form->MoreImages.PicturePath().find("MOREIMAGES1"), std::string::npos);
         }},
        {"a damaged swatch picture still chooses the colour",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/BOJE3_04.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(*p.form->Paleta[3]);
             EXPECT_EQ(p.form->sys.CurrentColor, std::int32_t(Rgb(0, 204, 255)));
         }},
        {"a missing pointer icon still switches the tool",
         [](const ProgramDirectory& d) { fs::remove(d.File("PICTURE/CETKA.ICO")); },
         [](TestProgram& p) {
             p.ClickOn(p.form->olovka);
             EXPECT_EQ(p.form->FillToolActive, 0);
         }},
        {"missing sounds leave colouring silent but working",
         [](const ProgramDirectory& d) { fs::remove_all(d.File("SOUND")); },
         [](TestProgram& p) {
             p.ClickOn(*p.form->Paleta[1]);
             EXPECT_EQ(p.form->sys.CurrentColor, std::int32_t(Rgb(52, 204, 103)));
         }},
        {"missing music leaves the switch on in silence, and the next click turns it off",
         [](const ProgramDirectory& d) { fs::remove_all(d.File("MUSIC")); },
         [](TestProgram& p) {
             p.ClickOn(p.form->MusicOn);
             EXPECT_EQ(p.form->sys.MusicStopped, 0);
             EXPECT_FALSE(p.form->tmrRepeat.Enabled());
             p.ClickOn(p.form->MusicOn);
             EXPECT_EQ(p.form->sys.MusicStopped, 1);
         }},
        {"a damaged blank sheet leaves the eraser's page as it was",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/00.GIF")); },
         [](TestProgram& p) {
             const auto before = p.form->Slika.ImagePixels();
             p.ClickOn(p.form->Rubber);
             EXPECT_EQ(p.form->Slika.ImagePixels(), before);
         }},
        {"MY_PICTURE and the user's data folder that cannot be written to save and print nothing",
         [](const ProgramDirectory& d) {
             // As root no permission bit stops a write, so a file stands where each folder should.
             fs::remove_all(d.File("MY_PICTURE"));
             std::ofstream(d.File("MY_PICTURE")) << "not a folder";
             std::ofstream(d.UserData()) << "not a folder";
         },
         [](TestProgram& p) {
             p.Key('P', true);
             p.Wait(4000);
             EXPECT_TRUE(p.printer.pages.empty());
             EXPECT_FALSE(p.form->PrintPict.Visible());
         }},
    };
    return cases;
}

TEST(BrokenInstallation, EveryKindOfDamageFailsQuietly) {
    for (const BrokenCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        TestProgram program(ProgramDirectory::Assets::Copied);
        c.breakIt(program.directory);
        program.Start();
        ASSERT_EQ(program.form->sys.CurrentColor, 255) << "start-up did not go on";
        c.checkIt(program);
    }
}

TEST(BrokenInstallation, AMissingPictureOfTheManifestEndsStartUpWithAMessage) {
    for (const char* file : {"PICTURE/13.GIF", "PICTURE/GALERIJA1ZUTE_41.JPG", "PICTURE/GLAVNA-1.JPG", "PICTURE/BOJE2_07.JPG"}) {
        SCOPED_TRACE(file);
        TestProgram program(ProgramDirectory::Assets::Copied);
        fs::remove(program.directory.File(file));
        EXPECT_THROW(program.Start(), ProcessEnded);
    }
}

TEST(BrokenInstallation, AMissingCompanionIsNoReasonNotToStart) {
    TestProgram program;
    program.shell.refuseStart = true;
    program.Start();
    EXPECT_EQ(program.form->sys.CurrentColor, 255);
}

}  // namespace
}  // namespace cg
