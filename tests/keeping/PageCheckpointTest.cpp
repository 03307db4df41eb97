#include "keeping/PageCheckpoint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"
#include "support/TestProgram.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/WholeFile.h"

namespace cg {
namespace {

using test::TempFolder;
using test::TestProgram;
namespace fs = std::filesystem;

constexpr float kCanvasLeft = 30, kCanvasTop = 29;

PageState SomePage() {
    PageState state;
    state.page = 7;
    state.pixels.assign(std::size_t(Canvas::kWidth) * Canvas::kHeight, PixelOf(Colour{255, 255, 255}));
    std::fill(state.pixels.begin() + 1000, state.pixels.begin() + 5000, PixelOf(Colour{230, 40, 40}));
    state.pixels[77] = 0;
    return state;
}

TEST(PageCheckpoint, ReadsBackWhatItWroteAndNothingElse) {
    const PageState page = SomePage();
    const std::string bytes = EncodeCheckpoint(page);
    const PageState back = DecodeCheckpoint(bytes);
    EXPECT_EQ(back.page, 7);
    EXPECT_TRUE(back.pixels == page.pixels);
    EXPECT_LT(bytes.size(), 200u);  // long runs of one colour

    PageState last = SomePage();
    last.page = 25;
    last.kept = true;
    const PageState lastBack = DecodeCheckpoint(EncodeCheckpoint(last));
    EXPECT_EQ(lastBack.page, 25) << "the book's last page is a page";
    EXPECT_TRUE(lastBack.kept);
    EXPECT_TRUE(lastBack.pixels == last.pixels);

    PageState blank = SomePage();
    blank.page = 0;
    PageState beyond = SomePage();
    beyond.page = 26;
    std::string overrun = bytes;
    overrun[overrun.size() - 8] = char(0x7F);  // the last run reaches past the canvas
    const struct {
        const char* what;
        std::string bytes;
    } broken[] = {
        {"nothing", ""},
        {"another program's file", "P6\n750 600\n255\n"},
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"one run missing", bytes.substr(0, bytes.size() - 8)},
        {"a run too long", overrun},
        {"no page of the book", EncodeCheckpoint(blank)},
        {"page 26", EncodeCheckpoint(beyond)},
        {"neither kept nor not", [&] { std::string b = bytes; b[32 + 4] = 2; return b; }()},
        {"another size", [&] { std::string b = bytes; b[32 + 8] = 1; return b; }()},
    };
    for (const auto& c : broken) EXPECT_THROW(DecodeCheckpoint(c.bytes), ToolkitError) << c.what;
}

// The program with its state folder, as one run of it.
struct OneRun {
    explicit OneRun(const std::string& state) : program(Settings{}, state) { program.Start(); }
    void Colour(float x, float y) { program.Click(kCanvasLeft + x, kCanvasTop + y); }
    TestProgram program;
};

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// While a child colours steadily, at most two seconds of colouring are ever lost and a change
// every tenth of a second costs one write every two seconds; a page left alone costs none.
TEST(PageCheckpoint, WrittenWithinTwoSecondsOfAChangeAndNeverWhileNothingChanges) {
    TempFolder state;
    OneRun run(state.Path());
    TestProgram& p = run.program;
    const std::string file = p.app->checkpoint().Path();
    const auto written = [&] {
        p.app->writer().Finish();
        return fs::exists(file) ? DecodeCheckpoint(FileText(file)).pixels : std::vector<Pixel>();
    };
    run.Colour(5, 5);
    std::uint64_t waited = 0;
    while (written() != p.controls().canvas.ImagePixels() && waited <= PageCheckpoint::kIntervalMs) {
        p.Wait(100);
        waited += 100;
    }
    EXPECT_LE(waited, 2000u) << "not written within two seconds of the change";

    // Nothing but checkpoints is written here (no pictures folder), so the writer's jobs count them.
    p.app->writer().Finish();
    const std::uint64_t before = p.app->writer().JobsDone();
    // A minute of steady colouring, three colours in turn, so that the page at each look differs
    // from the page at the one before.
    for (int tenth = 0; tenth < 600; ++tenth) {
        p.ClickOn(*p.controls().swatches[std::size_t(1 + tenth % 3)]);
        run.Colour(5, 5);
        p.Wait(100);
    }
    p.app->writer().Finish();
    const int writes = int(p.app->writer().JobsDone() - before);
    std::printf("checkpoint writes in a minute of steady colouring: %d\n", writes);
    EXPECT_LE(writes, 60000 / PageCheckpoint::kIntervalMs + 1);
    EXPECT_GE(writes, 60000 / PageCheckpoint::kIntervalMs - 1);
    p.Wait(2000);
    EXPECT_TRUE(written() == p.controls().canvas.ImagePixels()) << "not written two seconds after the last change";
    const std::uint64_t still = p.app->writer().JobsDone();
    p.Wait(30000);
    p.app->writer().Finish();
    EXPECT_EQ(p.app->writer().JobsDone(), still) << "written while nothing changed";
    EXPECT_EQ(PageCheckpoint::kIntervalMs, 2000);
}

// A write that cannot be finished (here a folder sits where the new checkpoint is made) leaves
// the checkpoint before it as it was, byte for byte, and says so.
TEST(PageCheckpoint, AWriteThatFailsLeavesTheLastCheckpointWhole) {
    TempFolder state;
    OneRun run(state.Path());
    TestProgram& p = run.program;
    run.Colour(5, 5);
    p.app->checkpoint().WriteNow();
    const std::string path = p.app->checkpoint().Path(), before = FileText(path);
    ASSERT_FALSE(before.empty());
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(path).permissions() & others, fs::perms::none) << "the child's page is the account's own";
    fs::create_directories(HalfWrittenName(path));
    p.ClickOn(*p.controls().swatches[3]);
    run.Colour(5, 5);
    testing::internal::CaptureStderr();
    p.app->checkpoint().WriteNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileText(path), before);
    EXPECT_NE(said.find("the page in progress was not saved"), std::string::npos) << said;
    EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
    fs::remove(HalfWrittenName(path));
    p.Wait(PageCheckpoint::kIntervalMs);
    p.app->writer().Finish();
    EXPECT_TRUE(DecodeCheckpoint(FileText(path)).pixels == p.controls().canvas.ImagePixels()) << "written at the next chance";
}

// A program that ends without "yes" (killed, the power gone): the next start opens on the page
// with its colours. After "yes" the next start is a fresh one.
TEST(PageCheckpoint, AnUncleanEndComesBackAndYesStartsAfresh) {
    TempFolder state;
    std::vector<Pixel> coloured;
    {
        OneRun first(state.Path());
        first.program.ClickOn(first.program.controls().galleryButton);
        first.program.ClickOn(*first.program.controls().thumbnails[1]);
        first.Colour(5, 5);
        first.program.Wait(PageCheckpoint::kIntervalMs);
        first.program.app->writer().Finish();
        coloured = first.program.controls().canvas.ImagePixels();
    }  // gone without a word
    {
        OneRun second(state.Path());
        EXPECT_TRUE(second.program.controls().canvas.ImagePixels() == coloured);
        EXPECT_EQ(second.program.app->gallery().CurrentPage(), 2);
        second.program.TapKey(Key::X, true);
        EXPECT_THROW(second.program.ClickOn(second.program.controls().yesButton), test::ProcessEnded);
        EXPECT_FALSE(fs::exists(second.program.app->checkpoint().Path()));
    }
    OneRun third(state.Path());
    EXPECT_EQ(third.program.app->gallery().CurrentPage(), 1);
    EXPECT_NE(third.program.controls().canvas.PicturePath().find("01.GIF"), std::string::npos);
}

// The desktop's close request and the end of the session write at once.
TEST(PageCheckpoint, ACloseRequestOrTheSessionsEndWritesAtOnce) {
    for (const auto type : {InputEvent::Type::CloseRequest, InputEvent::Type::Quit}) {
        TempFolder state;
        OneRun run(state.Path());
        run.Colour(5, 5);
        run.program.window().Dispatch(InputEvent{type});
        EXPECT_TRUE(fs::exists(run.program.app->checkpoint().Path()));
    }
}

// The display gone under the program (the X server ended with the session): the page is kept and
// the page in progress noted before the process ends, with no event to come.
TEST(PageCheckpoint, LosingTheDisplayKeepsThePageAndNotesItAtOnce) {
    TempFolder state, pictures;
    Settings settings;
    settings.picturesFolder = pictures.Path() + "/Crayon Garden";
    TestProgram program(settings, state.Path());
    program.Start();
    program.Click(kCanvasLeft + 5, kCanvasTop + 5);
    ASSERT_TRUE(program.platform.DisplayLost);
    program.platform.DisplayLost();
    EXPECT_TRUE(fs::exists(program.app->checkpoint().Path()));
    EXPECT_FALSE(fs::is_empty(settings.picturesFolder));
}

// A page kept at the session's end and brought back at the next start is not kept a second time
// when left unchanged; one the program could not keep before it was killed is kept then.
TEST(PageCheckpoint, ARestoredPageIsKeptOnceWhateverTheEnding) {
    for (const bool sessionEnded : {true, false}) {
        TempFolder state, pictures;
        Settings settings;
        settings.picturesFolder = pictures.Path() + "/Crayon Garden";
        {
            TestProgram first(settings, state.Path());
            first.Start();
            first.Click(kCanvasLeft + 5, kCanvasTop + 5);
            if (sessionEnded) first.window().Dispatch(InputEvent{InputEvent::Type::Quit});
            else first.Wait(PageCheckpoint::kIntervalMs);
            first.app->writer().Finish();
        }  // killed, when the session did not end
        TestProgram second(settings, state.Path());
        second.Start();
        second.ClickOn(second.controls().galleryButton);
        second.ClickOn(*second.controls().thumbnails[4]);
        second.app->writer().Finish();
        const auto kept = std::distance(fs::directory_iterator(settings.picturesFolder), fs::directory_iterator());
        EXPECT_EQ(kept, 1) << (sessionEnded ? "after the session's end" : "after a kill");
    }
}

TEST(PageCheckpoint, ACorruptCheckpointIsSetAsideWithALine) {
    TempFolder state;
    fs::create_directories(state.Path());
    std::ofstream(state.Path() + "/page.checkpoint") << "crayon-garden page checkpoint 1\nbroken";
    testing::internal::CaptureStderr();
    OneRun run(state.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("starting afresh"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(run.program.app->gallery().CurrentPage(), 1);
    EXPECT_FALSE(fs::exists(state.Path() + "/page.checkpoint"));
    EXPECT_EQ(FileText(state.Path() + "/page.checkpoint.damaged"), "crayon-garden page checkpoint 1\nbroken") << "set aside as it was";
}

TEST(PageCheckpoint, TheStateFolder) {
    EXPECT_EQ(StateFolder("/home/ana/state", "/home/ana"), "/home/ana/state/crayon-garden");
    EXPECT_EQ(StateFolder("state", "/home/ana"), "/home/ana/.local/state/crayon-garden");
    EXPECT_EQ(StateFolder(nullptr, nullptr), "");
}

}  // namespace
}  // namespace cg
