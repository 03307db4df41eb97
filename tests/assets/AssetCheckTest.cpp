#include "assets/AssetCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TestProgram.h"

namespace fs = std::filesystem;

namespace cg {
namespace {

using test::ProcessEnded;
using test::ProgramDirectory;
using test::TestProgram;

bool Called(const TestProgram& p, const std::string& call) {
    return std::find(p.platform.calls.begin(), p.platform.calls.end(), call) != p.platform.calls.end();
}

TEST(AssetCheck, TheDeliveredSetPassesAndStartUpGoesOn) {
    TestProgram program;
    program.Start();
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
    EXPECT_TRUE(program.platform.fullscreen);
}

TEST(AssetCheck, AFileOfAnotherSizeEndsStartUpAtOnceAndMeasuresNothingMore) {
    TestProgram program(ProgramDirectory::Assets::Copied);
    std::ofstream(program.directory.File("PICTURE/01.GIF"), std::ios::app) << '!';
    fs::remove(program.directory.File("PICTURE/ZVUCNIK2.JPG"));
    EXPECT_EQ(MeasureAssetFiles(program.app->folders().Program(), kAssetManifest).kind, AssetCheckResult::Kind::Mismatch);
    try {
        program.Start();
        FAIL() << "start-up went on";
    } catch (const ProcessEnded& end) {
        EXPECT_NE(end.status, 0);
    }
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_TRUE(Called(program, "unlock keyboard"));
}

TEST(AssetCheck, AMissingLastEntryIsMeasuredLastAndEndsThroughTheErrorExit) {
    TestProgram program(ProgramDirectory::Assets::Copied);
    fs::remove(program.directory.File("PICTURE/ZVUCNIK2.JPG"));
    const AssetCheckResult result = MeasureAssetFiles(program.app->folders().Program(), kAssetManifest);
    EXPECT_EQ(result.kind, AssetCheckResult::Kind::Unmeasurable);
    EXPECT_EQ(result.index, kManifestEntryCount - 1);
    EXPECT_THROW(program.Start(), ProcessEnded);
    EXPECT_FALSE(Called(program, "unlock keyboard"));
}

TEST(AssetCheck, FilesOutsideTheManifestAndSameSizedReplacementsPass) {
    TestProgram program(ProgramDirectory::Assets::Copied);
    fs::remove_all(program.directory.File("SOUND"));
    fs::remove_all(program.directory.File("MUSIC"));
    fs::remove(program.directory.File("PICTURE/KANTICA8.ICO"));
    fs::remove(program.directory.File("PICTURE/CETKA.ICO"));
    // Another picture of exactly the same length: only sizes are compared.
    const auto size = fs::file_size(program.directory.File("PICTURE/02.GIF"));
    fs::copy_file(program.directory.File("PICTURE/03.GIF"), program.directory.File("PICTURE/02.GIF"), fs::copy_options::overwrite_existing);
    fs::resize_file(program.directory.File("PICTURE/02.GIF"), size);
    program.Start();
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
}

}  // namespace
}  // namespace cg
