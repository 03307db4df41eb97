#include "keeping/KeptPages.h"
#include "main/PicturesFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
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
    const test::ScopedEnv utc("TZ", "UTC");
    ::tzset();
    for (const LeaveCase& c : kWaysOut) {
        Keeping keeping;
        keeping.Colour();
        const std::vector<Pixel> coloured = keeping.program->controls().canvas.ImagePixels();
        c.leave(*keeping.program);
        const std::vector<fs::path> kept = keeping.Kept();
        ASSERT_EQ(kept.size(), 1u) << c.how;
        const std::string name = kept[0].filename().string();
        EXPECT_EQ(name, "2026-12-05 11-00 page 01.png") << c.how << ": the test clock's date, hour and minute, and the page";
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

// Standard error into a pipe for a while: gtest's capture goes to a file, which would be under the
// same limit on file sizes as the pictures.
class StderrInPipe {
public:
    StderrInPipe() {
        if (::pipe(ends_) != 0) ADD_FAILURE() << "no pipe";
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(ends_[1], 2);
    }
    std::string Take() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        ::close(ends_[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(ends_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
        ::close(ends_[0]);
        return text;
    }

private:
    int ends_[2] = {-1, -1};
    int saved_ = -1;
};

// Every size a write can be cut at on a full disk (here a limit on the size of the files this
// process may write, the same failure at a chosen byte): no picture is left at all, the line says
// why, and the page is kept the next time it is left.
TEST(KeptPages, AFullDiskLeavesNoPartOfAPictureAndThePageIsKeptLater) {
    std::uintmax_t whole = 0;
    {
        Keeping keeping;
        keeping.Colour();
        ChoosePage(*keeping.program, 2);
        ASSERT_EQ(keeping.Kept().size(), 1u);
        whole = fs::file_size(keeping.Kept()[0]);
    }
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const std::uintmax_t room : {std::uintmax_t(0), std::uintmax_t(4096), whole - 1}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(whole) + " bytes");
        Keeping keeping;
        TestProgram& p = *keeping.program;
        p.app->writer().Finish();
        keeping.Colour();
        rlimit full = unlimited;
        full.rlim_cur = rlim_t(room);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
        StderrInPipe stderrPipe;
        ChoosePage(p, 2);
        p.app->writer().Finish();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        const std::string said = stderrPipe.Take();
        EXPECT_TRUE(keeping.Kept().empty()) << "no file, whole or hidden";
        EXPECT_NE(said.find("the coloured page was not kept"), std::string::npos) << said;
        EXPECT_NE(said.find("File too large"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

        p.ClickOn(p.controls().undoButton);  // the coloured page 1 again, not kept
        EXPECT_FALSE(p.app->keptPages().Known());
        ChoosePage(p, 3);
        const std::vector<fs::path> kept = keeping.Kept();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::file_size(kept[0]), whole);
    }
}

// A run that ended mid-write (a kill, the power) leaves a hidden file, or with earlier versions a
// visible "….png.saving"; the next start clears them away, and only them.
TEST(KeptPages, WhatAnEarlierRunLeftHalfWrittenIsClearedAtStart) {
    TempFolder pictures, state;
    const std::string folder = pictures.Path() + "/Crayon Garden";
    fs::create_directories(folder);
    fs::create_directories(state.Path());
    const std::string leftovers[] = {folder + "/.2026-12-05 10-59 page 03.png.saving", folder + "/2026-12-05 10-58 page 02.png.saving",
                                     state.Path() + "/.page.checkpoint.saving"};
    for (const std::string& file : leftovers) std::ofstream(file) << "half";
    std::ofstream(folder + "/2026-12-05 10-57 page 01.png") << "a picture of the family's";
    Settings settings;
    settings.picturesFolder = folder;
    TestProgram program(settings, state.Path());
    program.Start();
    program.app->writer().Finish();
    for (const std::string& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(folder + "/2026-12-05 10-57 page 01.png"));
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
