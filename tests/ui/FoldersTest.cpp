#include "ui/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "toolkit/PathResolver.h"
#include "toolkit/Picture.h"

namespace fs = std::filesystem;

namespace cg {

TEST(Folders, DataFilesAreNamedRelativeToTheProgramsFolder) {
    const Folders folders("/home/ana/Book", "/home/ana/.local/share/crayon-garden");
    EXPECT_EQ(folders.Program(), "/home/ana/Book");
    EXPECT_EQ(folders.Asset("PICTURE/01.GIF"), "/home/ana/Book/PICTURE/01.GIF");
    EXPECT_EQ(Folders("/", "").Asset("MUSIC/001.MID"), "/MUSIC/001.MID");
    EXPECT_EQ(folders.UserData(), "/home/ana/.local/share/crayon-garden");
}

// The program's pictures come from its own folder, named exactly as the system reports it, even
// when a twin folder whose name differs only in case lies beside it; the names inside it are still
// matched whatever their case.
TEST(Folders, PicturesComeFromTheProgramsOwnFolderNotFromATwinThatDiffersInCase) {
    test::TempFolder temp;
    const std::string own = temp.Path() + "/Book", twin = temp.Path() + "/BOOK";
    for (const std::string& folder : {own, twin}) fs::create_directories(folder + "/picture");
    SavePicture(Picture(2, 2, Colour{255, 0, 0}), own + "/picture/01.gif");
    SavePicture(Picture(2, 2, Colour{0, 0, 255}), twin + "/picture/01.gif");

    const Folders folders(own, "");
    EXPECT_EQ(ResolvePath(folders.Asset("PICTURE/01.GIF")), own + "/picture/01.gif");
    EXPECT_EQ(folders.LoadAsset("PICTURE/01.GIF")->ColourAt(0, 0), (Colour{255, 0, 0}));
    EXPECT_EQ(Folders(twin, "").LoadAsset("PICTURE/01.GIF")->ColourAt(0, 0), (Colour{0, 0, 255}));
}

}  // namespace cg
