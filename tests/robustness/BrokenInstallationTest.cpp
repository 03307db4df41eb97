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

using test::ProcessEnded;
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
             p.ClickOn(p.controls().galleryButton);
             p.ClickOn(*p.controls().thumbnails[4]);
             EXPECT_EQ(p.app->screens().Current(), Screen::Gallery);
             EXPECT_EQ(p.app->gallery().CurrentPage(), 1);
             p.ClickOn(p.controls().backButton);
             EXPECT_EQ(p.app->screens().Current(), Screen::Main);
         }},
        {"a damaged thumbnail shows the ones before it and Back still leads home",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/GALERIJA1BELE_19.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(p.controls().galleryButton);
             EXPECT_TRUE(p.controls().thumbnails[4]->Visible());
             EXPECT_FALSE(p.controls().thumbnails[5]->Visible());
             p.ClickOn(p.controls().backButton);
             EXPECT_TRUE(p.controls().canvas.Visible());
         }},
        {"a damaged background leaves the previous one",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/GALERIJA-1.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(p.controls().galleryButton);
             EXPECT_EQ(p.app->screens().Current(), Screen::Gallery);
             EXPECT_TRUE(p.controls().backButton.Visible());
         }},
        {"a damaged hover picture keeps the button's picture",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/MOREIMAGES2.JPG")); },
         [](TestProgram& p) {
             p.MoveOver(p.controls().galleryButton);
             EXPECT_NE(p.controls().galleryButton.PicturePath().find("MOREIMAGES1"), std::string::npos);
         }},
        {"a damaged swatch picture still chooses the colour",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/BOJE3_04.JPG")); },
         [](TestProgram& p) {
             p.ClickOn(*p.controls().swatches[3]);
             EXPECT_EQ(p.CurrentColour(), (Colour{0, 204, 255}));
         }},
        {"a missing pointer icon still switches the tool",
         [](const ProgramDirectory& d) { fs::remove(d.File("PICTURE/CETKA.ICO")); },
         [](TestProgram& p) {
             p.ClickOn(p.controls().pencilButton);
             EXPECT_EQ(p.app->tools().Current(), ToolKind::Pencil);
         }},
        {"missing sounds leave colouring silent but working",
         [](const ProgramDirectory& d) { fs::remove_all(d.File("SOUND")); },
         [](TestProgram& p) {
             p.ClickOn(*p.controls().swatches[1]);
             EXPECT_EQ(p.CurrentColour(), (Colour{52, 204, 103}));
         }},
        {"missing music leaves the switch on in silence, and the next click turns it off",
         [](const ProgramDirectory& d) { fs::remove_all(d.File("MUSIC")); },
         [](TestProgram& p) {
             p.ClickOn(p.controls().musicButton);
             EXPECT_TRUE(p.app->music().On());
             EXPECT_FALSE(p.controls().musicRepeatTimer.Enabled());
             p.ClickOn(p.controls().musicButton);
             EXPECT_FALSE(p.app->music().On());
         }},
        {"a damaged blank sheet leaves the eraser's page as it was",
         [](const ProgramDirectory& d) { Damage(d.File("PICTURE/00.GIF")); },
         [](TestProgram& p) {
             const auto before = p.controls().canvas.ImagePixels();
             p.ClickOn(p.controls().eraserButton);
             EXPECT_EQ(p.controls().canvas.ImagePixels(), before);
         }},
        {"MY_PICTURE and the user's data folder that cannot be written to save and print nothing",
         [](const ProgramDirectory& d) {
             // As root no permission bit stops a write, so a file stands where each folder should.
             fs::remove_all(d.File("MY_PICTURE"));
             std::ofstream(d.File("MY_PICTURE")) << "not a folder";
             std::ofstream(d.UserData()) << "not a folder";
         },
         [](TestProgram& p) {
             p.TapKey(Key::P, true);
             p.Wait(4000);
             EXPECT_TRUE(p.printer.pages.empty());
             EXPECT_FALSE(p.controls().printingNotice.Visible());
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
        ASSERT_EQ(program.CurrentColour(), (Colour{255, 0, 0})) << "start-up did not go on";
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
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
}

}  // namespace
}  // namespace cg
