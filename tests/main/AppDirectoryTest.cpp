#include "main/AppDirectory.h"

#include <gtest/gtest.h>

namespace cg {

TEST(AppDirectory, OrdinaryDirectoryGetsOneBackslashAndAnUpperCaseTwin) {
    EXPECT_EQ(FormAppDir("C:\\Games\\Book"), "C:\\Games\\Book\\");
    EXPECT_EQ(FormAssetDir("C:\\Games\\Book"), "C:\\GAMES\\BOOK");
    EXPECT_EQ(FormAssetDir("C:\\Games\\Book") + "\\PICTURE\\01.GIF", "C:\\GAMES\\BOOK\\PICTURE\\01.GIF");
    EXPECT_EQ(FormAppDir("C:\\Games\\Book") + "\\MUSIC\\001.MID", "C:\\Games\\Book\\\\MUSIC\\001.MID");
}

TEST(AppDirectory, DriveRootKeepsItsOwnBackslash) {
    EXPECT_EQ(FormAppDir("C:\\"), "C:\\");
    EXPECT_EQ(FormAssetDir("c:\\"), "C:\\");
    EXPECT_EQ(FormAssetDir("C:\\") + "\\PICTURE\\01.GIF", "C:\\\\PICTURE\\01.GIF");
}

TEST(AppDirectory, LinuxDirectoriesFormTheSameWay) {
    EXPECT_EQ(FormAppDir("/home/ana/Book"), "/home/ana/Book\\");
    EXPECT_EQ(FormAssetDir("/home/ana/Book"), "/HOME/ANA/BOOK");
    EXPECT_EQ(FormAppDir("/"), "/\\");
}

}  // namespace cg
