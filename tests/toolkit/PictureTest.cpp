#include "toolkit/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TempFolder.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// The smallest GIF: one black pixel.
const unsigned char kOnePixelGif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                                      0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const void* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
}

// A 40 x 30 picture of four colour bands, saved in the given format by SDL_image.
std::string MakeFile(const test::TempFolder& folder, const std::string& name, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = x < 20 ? 0xFF0000FFu : 0xFFFFFFFFu;
    const std::string path = folder.Path() + "/" + name;
    if (jpeg) IMG_SaveJPG(s, path.c_str(), 95);
    else IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

}  // namespace

TEST(Picture, LoadsJpegGifAndBitmapByContentWhateverTheirNames) {
    test::TempFolder folder;
    const std::string jpeg = MakeFile(folder, "BAND.GIF", true);  // a JPEG under a GIF's name
    PictureRef p = LoadPicture(jpeg).Value();
    EXPECT_EQ(p->width, 40);
    EXPECT_EQ(p->height, 30);
    EXPECT_EQ(p->source, jpeg);
    EXPECT_GT(p->ColourAt(5, 5).r, 240);
    EXPECT_LT(p->ColourAt(5, 5).b, 15);

    WriteAll(folder.Path() + "/DOT.JPG", kOnePixelGif, sizeof kOnePixelGif);
    EXPECT_EQ(LoadPicture(folder.Path() + "/DOT.JPG")->ColourAt(0, 0), (Colour{0, 0, 0}));

    Picture page(3, 2, Colour{9, 0, 0});
    page.SetColour(2, 1, Colour{255, 128, 1});
    SavePicture(page, folder.Path() + "/SAVED.GIF");
    PictureRef back = LoadPicture(folder.Path() + "/SAVED.GIF").Value();
    ASSERT_EQ(back->width, 3);
    EXPECT_EQ(back->ColourAt(0, 0), (Colour{9, 0, 0}));
    EXPECT_EQ(back->ColourAt(2, 1), (Colour{255, 128, 1}));
    EXPECT_EQ(ReadAll(folder.Path() + "/SAVED.GIF")[0], 'B');  // a bitmap, whatever the name says
}

// A file that gives no picture says so, naming the file, and throws nothing.
void ExpectNoPicture(const std::string& path) {
    const Result<PictureRef> loaded = LoadPicture(path);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Reason().find(path), std::string::npos) << loaded.Reason();
}

TEST(Picture, BadFilesGiveNoPictureAndSayWhich) {
    test::TempFolder folder;
    const std::string jpeg = MakeFile(folder, "GOOD.JPG", true);
    const std::vector<char> bytes = ReadAll(jpeg);
    WriteAll(folder.Path() + "/HALF.JPG", bytes.data(), bytes.size() / 3);
    WriteAll(folder.Path() + "/HALF.GIF", kOnePixelGif, 20);
    WriteAll(folder.Path() + "/EMPTY.JPG", "", 0);
    MakeFile(folder, "OTHER.JPG", false);  // a PNG: not one of the picture formats
    WriteAll(folder.Path() + "/TEXT.JPG", "hello, world", 12);
    // A header that claims 60 000 x 60 000 pixels: refused before anything is allocated.
    std::vector<char> huge = bytes;
    for (std::size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == char(0xFF) && huge[i + 1] == char(0xC0)) {
            huge[i + 5] = huge[i + 7] = char(0xEA);
            huge[i + 6] = huge[i + 8] = char(0x60);
            break;
        }
    }
    WriteAll(folder.Path() + "/HUGE.JPG", huge.data(), huge.size());
    for (const char* name : {"MISSING.JPG", "HALF.JPG", "HALF.GIF", "EMPTY.JPG", "OTHER.JPG", "TEXT.JPG", "HUGE.JPG"}) {
        SCOPED_TRACE(name);
        ExpectNoPicture(folder.Path() + "/" + name);
    }
    ExpectNoPicture(folder.Path());  // a folder is no picture
}

TEST(Picture, TheCacheNeverHidesAFileThatWentAwayOrChanged) {
    test::TempFolder folder;
    const std::string path = folder.Path() + "/A.GIF";
    Picture red(2, 2, Colour{255, 0, 0});
    SavePicture(red, path);
    EXPECT_EQ(LoadPicture(path)->ColourAt(0, 0), (Colour{255, 0, 0}));
    std::filesystem::remove(path);
    ExpectNoPicture(path);
    SavePicture(Picture(3, 3, Colour{0, 0, 255}), path);
    EXPECT_EQ(LoadPicture(path)->width, 3);
}

// Controls tell a new picture from the one they show by identity: the same spelling must give the
// same object, whichever spelling was loaded first. Large pictures live only while they are held.
TEST(Picture, TheSamePathGivesTheSameObjectAndLargePicturesAreKeptOnlyWhileHeld) {
    test::TempFolder folder;
    SavePicture(Picture(2, 2, Colour{255, 0, 0}), folder.Path() + "/SMALL.GIF");
    SavePicture(Picture(300, 300, Colour{0, 0, 255}), folder.Path() + "/LARGE.GIF");
    const std::string small = folder.Path() + "/SMALL.GIF", otherSpelling = folder.Path() + "//small.gif";
    const PictureRef first = LoadPicture(small).Value(), renamed = LoadPicture(otherSpelling).Value();
    EXPECT_EQ(LoadPicture(small).Value(), first);
    EXPECT_EQ(LoadPicture(otherSpelling).Value(), renamed);
    EXPECT_EQ(renamed->source, otherSpelling);

    std::weak_ptr<const Picture> smallSeen = LoadPicture(small).Value(), largeSeen;
    {
        const PictureRef large = LoadPicture(folder.Path() + "/LARGE.GIF").Value();
        EXPECT_EQ(LoadPicture(folder.Path() + "/LARGE.GIF").Value(), large);
        largeSeen = large;
    }
    EXPECT_TRUE(largeSeen.expired());
    EXPECT_FALSE(smallSeen.expired());
    EXPECT_EQ(LoadPicture(folder.Path() + "/LARGE.GIF")->width, 300);
}

TEST(Picture, SavingIntoAMissingFolderFailsAndLeavesNothing) {
    test::TempFolder folder;
    EXPECT_THROW(SavePicture(Picture(2, 2), folder.Path() + "/NOWHERE/01.GIF"), ToolkitError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A save that fails half-way (here: the disk takes no more than 64 KB of the 1.3 MB page, as a
// full disk would) fails as a whole: the page saved before is still there whole, as is, and no
// half-written file is left beside it. The new page is written under another name first and only
// renamed over the old one once it is complete.
TEST(Picture, ASaveThatFailsHalfWayLeavesTheOldPageWhole) {
    test::TempFolder folder;
    const std::string page = folder.Path() + "/01.GIF";
    SavePicture(Picture(750, 600, Colour{200, 10, 10}), page);
    const std::vector<char> before = ReadAll(page);
    ASSERT_GT(before.size(), 1'000'000u);

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        SavePicture(Picture(750, 600, Colour{10, 200, 10}), page);
    } catch (const ToolkitError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(threw) << "a save that could not be written reported success";
    EXPECT_EQ(ReadAll(page), before) << "the old page was damaged";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"01.GIF"});
}

}  // namespace cg
