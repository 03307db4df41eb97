#include "toolkit/PathResolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace cg {

TEST(PathResolver, FoldsDoubledSeparators) {
    EXPECT_EQ(FoldSeparators("/opt/book//MUSIC/001.MID"), "/opt/book/MUSIC/001.MID");
    EXPECT_EQ(FoldSeparators("///PICTURE/01.GIF"), "/PICTURE/01.GIF");
    EXPECT_EQ(FoldSeparators(""), "");
}

TEST(PathResolver, MatchesEachComponentRegardlessOfCase) {
    test::TempFolder temp;
    std::filesystem::create_directories(temp.Path() + "/My Book/Picture");
    std::ofstream(temp.Path() + "/My Book/Picture/01.gif") << "x";
    const std::string upper = temp.Path() + "/MY BOOK/PICTURE/01.GIF";
    EXPECT_EQ(ResolvePath(upper), temp.Path() + "/My Book/Picture/01.gif");
    // An exact name wins, and a name that matches nothing comes back as it was, so opening it fails.
    EXPECT_EQ(ResolvePath(temp.Path() + "/My Book/Picture/01.gif"), temp.Path() + "/My Book/Picture/01.gif");
    EXPECT_EQ(ResolvePath(temp.Path() + "/MY BOOK/PICTURE/02.GIF"), temp.Path() + "/MY BOOK/PICTURE/02.GIF");
}

TEST(PathResolver, ForgetsAnAnswerWhoseFileWentAway) {
    test::TempFolder temp;
    std::ofstream(temp.Path() + "/a.jpg") << "x";
    EXPECT_EQ(ResolvePath(temp.Path() + "/A.JPG"), temp.Path() + "/a.jpg");
    std::filesystem::rename(temp.Path() + "/a.jpg", temp.Path() + "/A.jpg");
    EXPECT_EQ(ResolvePath(temp.Path() + "/A.JPG"), temp.Path() + "/A.jpg");
}

}  // namespace cg
