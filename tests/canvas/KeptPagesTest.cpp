#include "canvas/KeptPages.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TempFolder;
using test::TestProgram;
namespace fs = std::filesystem;

constexpr float kCanvasLeft = 30, kCanvasTop = 29;
constexpr float kBackgroundX = 5, kBackgroundY = 5;

// The program keeping its pages in a folder of the test's own.
struct Keeping {
    TempFolder pictures;
    std::unique_ptr<TestProgram> program;
    Keeping() {
        Settings settings;
        settings.picturesFolder = pictures.Path() + "/Crayon Garden";
        program = std::make_unique<TestProgram>(settings);
        program->Start();
    }
    void Colour() { program->Click(kCanvasLeft + kBackgroundX, kCanvasTop + kBackgroundY); }
    std::vector<fs::path> Kept() {
        program->app->writer().Finish();
        std::vector<fs::path> files;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(pictures.Path() + "/Crayon Garden", ignored)) files.push_back(entry.path());
        return files;
    }
};

// The pixels of a kept PNG, as the canvas holds them.
std::vector<Pixel> PixelsOfPng(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<Pixel> pixels(std::size_t(rgba->w) * std::size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            pixels[std::size_t(y) * std::size_t(rgba->w) + std::size_t(x)] =
                WithoutAlpha(static_cast<const Pixel*>(rgba->pixels)[std::size_t(y) * std::size_t(rgba->pitch / 4) + std::size_t(x)]);
    SDL_FreeSurface(rgba);
    return pixels;
}

struct LeaveCase {
    const char* how;
    std::function<void(TestProgram&)> leave;
};

void ChoosePage(TestProgram& p, int page) {
    p.ClickOn(p.controls().galleryButton);
    p.ClickOn(*p.controls().thumbnails[std::size_t(page - 1)]);
}

void SayYes(TestProgram& p) {
    p.TapKey(Key::X, true);
    EXPECT_THROW(p.ClickOn(p.controls().yesButton), test::ProcessEnded);
}

const LeaveCase kWaysOut[] = {
    {"another page from the gallery", [](TestProgram& p) { ChoosePage(p, 7); }},
    {"the eraser", [](TestProgram& p) { p.ClickOn(p.controls().eraserButton); }},
    {"the fresh page", [](TestProgram& p) { p.ClickOn(p.controls().freshPageButton); }},
    {"yes", SayYes},
    {"a log-out or SIGTERM", [](TestProgram& p) { p.window().Dispatch(InputEvent{InputEvent::Type::Quit}); }},
};

TEST(KeptPages, EachWayOfLeavingAChangedPageKeepsItOnceAsItWas) {
    for (const LeaveCase& c : kWaysOut) {
        Keeping keeping;
        keeping.Colour();
        const std::vector<Pixel> coloured = keeping.program->controls().canvas.ImagePixels();
        c.leave(*keeping.program);
        const std::vector<fs::path> kept = keeping.Kept();
        ASSERT_EQ(kept.size(), 1u) << c.how;
        const std::string name = kept[0].filename().string();
        EXPECT_EQ(name.substr(name.size() - 12), " page 01.png") << c.how << ": " << name;
        EXPECT_EQ(name.size(), std::string("2026-12-11 17-42 page 01.png").size()) << c.how << ": " << name;
        EXPECT_TRUE(PixelsOfPng(kept[0]) == coloured) << c.how;
    }
}

TEST(KeptPages, APageLeftAsItWasGivenIsNotKept) {
    for (const LeaveCase& c : kWaysOut) {
        Keeping keeping;
        c.leave(*keeping.program);
        EXPECT_TRUE(keeping.Kept().empty()) << c.how;
    }
}

// Coloured, then taken back by undo to the page as given: nothing to keep. Kept once, brought
// back by undo and left again: not kept a second time.
TEST(KeptPages, UndoBackToAPictureAlreadyKnownKeepsNothingNew) {
    Keeping keeping;
    TestProgram& p = *keeping.program;
    keeping.Colour();
    p.ClickOn(p.controls().undoButton);
    ChoosePage(p, 3);
    EXPECT_TRUE(keeping.Kept().empty());

    keeping.Colour();
    ChoosePage(p, 4);
    ASSERT_EQ(keeping.Kept().size(), 1u);
    p.ClickOn(p.controls().undoButton);  // back to the coloured page 3
    ChoosePage(p, 5);
    EXPECT_EQ(keeping.Kept().size(), 1u);
}

// Two pages kept within one minute do not overwrite each other; a blank sheet has no number.
TEST(KeptPages, TwoPagesInOneMinuteAndTheBlankSheet) {
    Keeping keeping;
    TestProgram& p = *keeping.program;
    keeping.Colour();
    ChoosePage(p, 1);
    p.ClickOn(*p.controls().swatches[1]);  // the same page in another colour is another picture
    keeping.Colour();
    p.ClickOn(p.controls().freshPageButton);
    keeping.Colour();
    ChoosePage(p, 2);
    std::vector<std::string> names;
    for (const fs::path& file : keeping.Kept()) names.push_back(file.filename().string());
    ASSERT_EQ(names.size(), 3u);
    std::sort(names.begin(), names.end());
    EXPECT_NE(names[0].find("blank sheet.png"), std::string::npos) << names[0];
    EXPECT_NE(names[1].find("page 01 (2).png"), std::string::npos) << names[1];
    EXPECT_NE(names[2].find("page 01.png"), std::string::npos) << names[2];
}

// A folder that cannot be made costs a line on standard error and nothing else.
TEST(KeptPages, AFolderThatCannotBeWrittenCostsOnlyALine) {
    TempFolder root;
    std::ofstream(root.Path() + "/a file") << "not a folder";
    Settings settings;
    settings.picturesFolder = root.Path() + "/a file/Crayon Garden";
    TestProgram program(settings);
    program.Start();
    program.Click(kCanvasLeft + kBackgroundX, kCanvasTop + kBackgroundY);
    testing::internal::CaptureStderr();
    ChoosePage(program, 2);
    program.app->writer().Finish();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the coloured page was not kept"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(program.app->gallery().CurrentPage(), 2);
}

TEST(KeptPages, OffOrWithoutAFolderKeepsNothing) {
    TempFolder pictures;
    Settings off;
    off.picturesFolder = pictures.Path() + "/Crayon Garden";
    off.keepPictures = false;
    TestProgram program(off);
    program.Start();
    program.Click(kCanvasLeft + kBackgroundX, kCanvasTop + kBackgroundY);
    ChoosePage(program, 2);
    program.app->writer().Finish();
    EXPECT_FALSE(fs::exists(off.picturesFolder));
}

TEST(PicturesFolder, TheUsersPicturesFolderAsTheDesktopNamesIt) {
    TempFolder config;
    std::ofstream(config.Path() + "/user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    TempFolder homeless;
    std::ofstream(homeless.Path() + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
    const std::string c = config.Path(), h = homeless.Path();
    EXPECT_EQ(PicturesFolder("/home/ana", c.c_str(), nullptr), "/home/ana/Bilder/Crayon Garden");
    EXPECT_EQ(PicturesFolder("/home/ana", c.c_str(), "/srv/pics"), "/srv/pics/Crayon Garden");
    EXPECT_EQ(PicturesFolder("/home/ana", "/nowhere", nullptr), "/home/ana/Pictures/Crayon Garden");
    EXPECT_EQ(PicturesFolder("/home/ana", h.c_str(), nullptr), "/home/ana/Pictures/Crayon Garden");
    EXPECT_EQ(PicturesFolder(nullptr, c.c_str(), nullptr), "");
}

}  // namespace
}  // namespace cg
