#include "assets/Folders.h"

#include <gtest/gtest.h>

namespace cg {

// The literals the program appends start with a separator of their own; the resolver folds the
// doubled one.
TEST(Folders, TheProgramFolderGetsOneSeparatorAndTheAssetFolderIsItsUpperCaseTwin) {
    const Folders folders("/home/ana/Book", "/home/ana/.local/share/crayon-garden");
    EXPECT_EQ(folders.Program(), "/home/ana/Book\\");
    EXPECT_EQ(folders.Assets(), "/HOME/ANA/BOOK");
    EXPECT_EQ(folders.AssetPath("\\PICTURE\\01.GIF"), "/HOME/ANA/BOOK\\PICTURE\\01.GIF");
    EXPECT_EQ(folders.ProgramPath("\\MUSIC\\001.MID"), "/home/ana/Book\\\\MUSIC\\001.MID");
    EXPECT_EQ(folders.UserData(), "/home/ana/.local/share/crayon-garden");
}

TEST(Folders, TheRootKeepsItsOwnSeparator) {
    EXPECT_EQ(Folders("/", "").Program(), "/\\");
    EXPECT_EQ(Folders("\\", "").Program(), "\\");
    EXPECT_EQ(Folders("/", "").Assets(), "/");
}

}  // namespace cg
