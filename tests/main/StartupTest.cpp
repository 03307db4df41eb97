#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

TEST(Startup, ACompleteStartLeavesEveryVariableAtItsStartValue) {
    TestProgram program;
    const std::uint64_t began = program.platform.now;
    program.Start();
    TestProgram& f = program;
    EXPECT_EQ(f.CurrentColour(), (Colour{255, 0, 0}));
    EXPECT_FALSE(f.app->music().On());
    EXPECT_TRUE(f.app->soundEffects().On());
    EXPECT_EQ(f.app->screens().Current(), Screen::Main);
    EXPECT_EQ(f.app->gallery().CurrentPage(), 1);
    EXPECT_EQ(f.app->tools().StrokeX(), 0);
    EXPECT_EQ(f.app->tools().StrokeY(), 0);
    EXPECT_EQ(f.app->tools().Current(), ToolKind::Bucket);
    EXPECT_EQ(f.app->gallery().LitThumbnail(), std::nullopt);
    EXPECT_EQ(f.app->palette().Chosen(), std::nullopt);
    EXPECT_TRUE(f.app->keyboardLock().Installed());
    EXPECT_TRUE(program.platform.keyboardLocked);
    EXPECT_TRUE(program.platform.fullscreen);
    EXPECT_TRUE(program.platform.windowVisible);
    // The program's folder exactly as reported.
    EXPECT_EQ(f.app->folders().Program(), program.directory.Path());
    // The companion ran from the program's folder.
    ASSERT_EQ(program.shell.started.size(), 1u);
    EXPECT_EQ(program.shell.started[0], f.app->folders().Asset("DOVUVU.EXE").string());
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
    EXPECT_FALSE(program.app->keyboardLock().Installed());
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
    EXPECT_TRUE(program.platform.fullscreen);
    // No exit path removes a filter that was never there.
    program.app->Quit();
    EXPECT_EQ(program.app->ExitStatus(), 0);
    EXPECT_EQ(std::count(program.platform.calls.begin(), program.platform.calls.end(), "unlock keyboard"), 0);
}

TEST(Startup, AMissingCompanionDoesNotLeaveTheChildWithABlackCrayon) {
    TestProgram program;
    program.shell.refuseStart = true;
    const std::uint64_t began = program.platform.now;
    program.Start();
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
    EXPECT_TRUE(program.app->soundEffects().On());
    EXPECT_FALSE(program.app->music().On());
    EXPECT_EQ(program.app->gallery().CurrentPage(), 1);
    EXPECT_TRUE(program.platform.fullscreen);
    EXPECT_GE(program.platform.now - began, 6000u);
}

TEST(Startup, ARefusedDisplayKeepsTheStateAndSkipsTheSecondPause) {
    TestProgram program;
    program.platform.refuseDisplay = true;
    const std::uint64_t began = program.platform.now;
    program.Start();
    EXPECT_EQ(program.CurrentColour(), (Colour{255, 0, 0}));
    EXPECT_EQ(program.app->gallery().CurrentPage(), 1);
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_LT(program.platform.now - began, 6000u);
    EXPECT_TRUE(program.platform.windowVisible);
}

TEST(Startup, ThePauseHandlesEventsThatArriveDuringIt) {
    TestProgram program;
    int moves = 0;
    program.window().MouseMove = [&](MouseButtons, float, float) { ++moves; };
    InputEvent move{InputEvent::Type::MouseMove, 5, 5};
    program.platform.Queue(move);
    program.platform.Queue(move);
    const std::uint64_t began = program.platform.now;
    program.window().Pause(3000);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(program.platform.now - began, 3000u);
}

TEST(Startup, TheExitRestoresTheDisplayUnloadsRemovesTheFilterAndEnds) {
    TestProgram program;
    program.Start();
    program.platform.calls.clear();
    program.app->Quit();
    EXPECT_TRUE(program.window().Unloaded());
    EXPECT_EQ(program.app->ExitStatus(), 0);
    const std::vector<std::string> expected{"leave full screen", "unlock keyboard", "hide", "unlock keyboard"};
    EXPECT_EQ(program.platform.calls, expected);
}

TEST(Startup, AnUnloadFromTheDesktopRemovesTheFilterButLeavesTheDisplay) {
    TestProgram program;
    program.Start();
    program.platform.calls.clear();
    program.window().Dispatch(InputEvent{InputEvent::Type::Quit});
    EXPECT_TRUE(program.window().Unloaded());
    EXPECT_EQ(program.platform.calls, (std::vector<std::string>{"unlock keyboard", "hide"}));
}

}  // namespace
}  // namespace cg
