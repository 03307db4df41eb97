#include <gtest/gtest.h>

#include <algorithm>

#include "main/AppDirectory.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

TEST(Startup, ACompleteStartLeavesEveryVariableAtItsStartValue) {
    TestProgram program;
    const std::uint64_t began = program.platform.now;
    program.Start();
    FormaMain& f = *program.form;
    EXPECT_EQ(f.sys.CurrentColor, 255);
    EXPECT_EQ(f.sys.MusicStopped, 1);
    EXPECT_EQ(f.sys.SoundOn, 1);
    EXPECT_EQ(f.sys.ActiveScreen, 0);
    EXPECT_EQ(f.sys.CurrentPicture, 1);
    EXPECT_EQ(f.sys.LastX, 0);
    EXPECT_EQ(f.sys.LastY, 0);
    EXPECT_EQ(f.FillToolActive, -1);
    EXPECT_EQ(f.MusicPlaying, 0);
    EXPECT_EQ(f.HighlightedThumbnail, 0);
    for (auto flag : f.PaletteSelected) EXPECT_EQ(flag, 0);
    EXPECT_NE(f.KeyboardHook, 0);
    EXPECT_TRUE(program.platform.keyboardLocked);
    EXPECT_TRUE(program.platform.fullscreen);
    EXPECT_TRUE(program.platform.windowVisible);
    // The directories: AppDir keeps the case and gains a backslash, AssetDir is upper case.
    EXPECT_EQ(f.AppDir, program.directory.Path() + "\\");
    EXPECT_EQ(f.sys.AssetDir, FormAssetDir(program.directory.Path()));
    // The companion ran from the asset directory, shown normally.
    ASSERT_EQ(program.shell.started.size(), 1u);
    EXPECT_EQ(program.shell.started[0], f.sys.AssetDir + "\\DOVUVU.EXE");
    // Hidden for the first pause, shown after it, and six seconds in all.
    EXPECT_EQ(program.platform.calls.front(), "lock keyboard");
    ASSERT_TRUE(program.platform.firstShownAt.has_value());
    EXPECT_GE(*program.platform.firstShownAt - began, 3000u);
    EXPECT_GE(program.platform.now - began, 6000u);
}

TEST(Startup, ARefusedKeyboardFilterIsNoFailure) {
    TestProgram program;
    program.platform.refuseKeyboardLock = true;
    program.Start();
    EXPECT_EQ(program.form->KeyboardHook, 0);
    EXPECT_EQ(program.form->sys.CurrentColor, 255);
    EXPECT_TRUE(program.platform.fullscreen);
    // No exit path removes a filter that was never there.
    EXPECT_THROW(program.form->Da_Click(), ProcessEnded);
    EXPECT_EQ(std::count(program.platform.calls.begin(), program.platform.calls.end(), "unlock keyboard"), 0);
}

TEST(Startup, AMissingCompanionDoesNotLeaveTheChildWithABlackCrayon) {
    TestProgram program;
    program.shell.refuseStart = true;
    const std::uint64_t began = program.platform.now;
    program.Start();
    EXPECT_EQ(program.form->sys.CurrentColor, 255);
    EXPECT_EQ(program.form->sys.SoundOn, 1);
    EXPECT_EQ(program.form->sys.MusicStopped, 1);
    EXPECT_EQ(program.form->sys.CurrentPicture, 1);
    EXPECT_TRUE(program.platform.fullscreen);
    EXPECT_GE(program.platform.now - began, 6000u);
}

TEST(Startup, ARefusedDisplayKeepsTheStateAndSkipsTheSecondPause) {
    TestProgram program;
    program.platform.refuseDisplay = true;
    const std::uint64_t began = program.platform.now;
    program.Start();
    EXPECT_EQ(program.form->sys.CurrentColor, 255);
    EXPECT_EQ(program.form->sys.CurrentPicture, 1);
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_LT(program.platform.now - began, 6000u);
    EXPECT_TRUE(program.platform.windowVisible);
}

TEST(Startup, ThePauseHandlesEventsThatArriveDuringIt) {
    TestProgram program;
    int moves = 0;
    program.form->window.MouseMove = [&](int, int, float, float) { ++moves; };
    InputEvent move{InputEvent::Type::MouseMove, 5, 5};
    program.platform.Queue(move);
    program.platform.Queue(move);
    const std::uint64_t began = program.platform.now;
    Pause(program.form->window);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(program.platform.now - began, 3000u);
}

TEST(Startup, TheExitRestoresTheDisplayUnloadsRemovesTheFilterAndEnds) {
    TestProgram program;
    program.Start();
    program.platform.calls.clear();
    EXPECT_THROW(program.form->Da_Click(), ProcessEnded);
    EXPECT_TRUE(program.form->window.Unloaded());
    const std::vector<std::string> expected{"leave full screen", "unlock keyboard", "hide", "unlock keyboard", "end 0"};
    EXPECT_EQ(program.platform.calls, expected);
}

TEST(Startup, AnUnloadFromTheDesktopRemovesTheFilterButLeavesTheDisplay) {
    TestProgram program;
    program.Start();
    program.platform.calls.clear();
    program.form->window.Dispatch(InputEvent{InputEvent::Type::Quit});
    EXPECT_TRUE(program.form->window.Unloaded());
    EXPECT_EQ(program.platform.calls, (std::vector<std::string>{"unlock keyboard", "hide"}));
}

}  // namespace
}  // namespace cg
