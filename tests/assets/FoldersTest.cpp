#include "assets/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "toolkit/Picture.h"
#include "toolkit/PathResolver.h"

namespace fs = std::filesystem;

namespace cg {

// The literals the program appends start with a separator of their own; the resolver folds the
// doubled one.
TEST(Folders, TheProgramFolderGetsOneSeparatorAndTheAssetFolderIsItExactly) {
    const Folders folders("/home/ana/Book", "/home/ana/.local/share/crayon-garden");
    EXPECT_EQ(folders.Program(), "/home/ana/Book\\");
    EXPECT_EQ(folders.Assets(), "/home/ana/Book");
    EXPECT_EQ(folders.AssetPath("\\PICTURE\\01.GIF"), "/home/ana/Book\\PICTURE\\01.GIF");
    EXPECT_EQ(folders.ProgramPath("\\MUSIC\\001.MID"), "/home/ana/Book\\\\MUSIC\\001.MID");
    EXPECT_EQ(folders.UserData(), "/home/ana/.local/share/crayon-garden");
}

TEST(Folders, TheRootKeepsItsOwnSeparator) {
    EXPECT_EQ(Folders("/", "").Program(), "/\\");
    EXPECT_EQ(Folders("\\", "").Program(), "\\");
    EXPECT_EQ(Folders("/", "").Assets(), "/");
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
    EXPECT_EQ(ResolvePath(folders.AssetPath("\\PICTURE\\01.GIF")), own + "/picture/01.gif");
    EXPECT_EQ(folders.LoadAsset("\\PICTURE\\01.GIF")->ColourAt(0, 0), (Colour{255, 0, 0}));
    EXPECT_EQ(Folders(twin, "").LoadAsset("\\PICTURE\\01.GIF")->ColourAt(0, 0), (Colour{0, 0, 255}));
}

}  // namespace cg
