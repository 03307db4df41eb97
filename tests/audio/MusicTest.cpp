#include <gtest/gtest.h>

#include "audio/MusicSwitch.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;
using Calls = std::vector<std::string>;

class MusicButton : public testing::Test {
protected:
    void SetUp() override { program.Start(); }
    TestProgram& f() { return program; }
    test::FakeMusicSystem& music() { return program.music; }
    void Click() { program.ClickOn(f().controls().musicButton); }
    Calls CallsSince(std::size_t from) const { return Calls(program.music.calls.begin() + std::ptrdiff_t(from), program.music.calls.end()); }
    TestProgram program;
};

// Every click builds a new loader and performance and sets them up the same way.
const Calls kEveryClick{"loader", "performance", "volume -3000"};

Calls Then(Calls head, const Calls& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(MusicButton, TheFirstClickStartsThePieceAtVolume150) {
    Click();
    EXPECT_TRUE(f().app->music().On());
    EXPECT_TRUE(f().controls().musicRepeatTimer.Enabled());
    EXPECT_EQ(music().calls, Then(Then({"session"}, kEveryClick), {"load", "volume 150", "play"}));
    EXPECT_EQ(music().loadedPaths, Calls{f().app->folders().Asset("MUSIC/001.MID").string()});
    EXPECT_EQ(music().Sounding(), 1);
}

TEST_F(MusicButton, TheSecondClickStopsItAtOnceAndTheThirdPlaysExactlyOneCopy) {
    Click();
    const std::size_t mark = music().calls.size();
    Click();
    EXPECT_EQ(CallsSince(mark), Then(kEveryClick, {"stop"}));
    EXPECT_EQ(music().Sounding(), 0);
    EXPECT_FALSE(f().controls().musicRepeatTimer.Enabled());
    EXPECT_FALSE(f().app->music().On());
    Click();
    EXPECT_EQ(music().Sounding(), 1);
    EXPECT_TRUE(f().app->music().On());
    EXPECT_EQ(music().sessionsOpened, 1);  // the root object serves every click
    EXPECT_EQ(music().volumes, (std::vector<std::int32_t>{-3000, 150, -3000, -3000, 150}));
}

TEST_F(MusicButton, APieceThatEndsStartsAgainWithinHalfASecond) {
    Click();
    program.Wait(2000);
    EXPECT_EQ(music().plays, 1);  // still playing: the ticks only ask
    EXPECT_GE(music().Count("is playing"), 3);
    program.music.EndPiece();
    program.Wait(500);
    EXPECT_EQ(music().plays, 2);
    EXPECT_EQ(music().Sounding(), 1);
    EXPECT_TRUE(f().app->music().On());
    EXPECT_TRUE(f().controls().musicRepeatTimer.Enabled());
    // The restarted piece is the one the switch-off click stops.
    Click();
    EXPECT_EQ(music().Sounding(), 0);
}

TEST_F(MusicButton, ATickWithNoPieceDoesNothing) {
    f().controls().musicRepeatTimer.Tick();
    EXPECT_TRUE(music().calls.empty());
}

TEST_F(MusicButton, AMissingPieceLeavesTheButtonOnInSilenceAndTheNextClickTurnsItOff) {
    music().failLoad = true;
    Click();
    EXPECT_TRUE(f().app->music().On());
    EXPECT_FALSE(f().controls().musicRepeatTimer.Enabled());
    EXPECT_EQ(music().plays, 0);
    EXPECT_EQ(music().volumes, std::vector<std::int32_t>{-3000});
    Click();
    EXPECT_FALSE(f().app->music().On());
    EXPECT_EQ(music().Count("stop"), 1);
    EXPECT_EQ(music().Sounding(), 0);
}

TEST_F(MusicButton, WithoutMusicTheButtonStaysOffAndTheNextClickTriesAgain) {
    music().failSession = true;
    Click();
    EXPECT_FALSE(f().app->music().On());
    EXPECT_FALSE(f().controls().musicRepeatTimer.Enabled());
    EXPECT_EQ(music().calls, Calls{"session"});
    music().failSession = false;
    Click();
    EXPECT_TRUE(f().app->music().On());
    EXPECT_EQ(music().Sounding(), 1);
}

// The decided change: a tick runs through the trap, and one that fails changes nothing.
TEST_F(MusicButton, AFailingTickLeavesTheMusicStateAsItWas) {
    Click();
    for (bool* fail : {&music().failIsPlaying, &music().failPlay}) {
        *fail = true;
        program.music.EndPiece();
        program.Wait(1000);
        EXPECT_EQ(music().plays, 1);
        EXPECT_TRUE(f().app->music().On());
        EXPECT_TRUE(f().controls().musicRepeatTimer.Enabled());
        *fail = false;
    }
    program.Wait(500);
    EXPECT_EQ(music().Sounding(), 1);  // the next good tick brings the piece back
}

TEST_F(MusicButton, LeavingWithMusicOnStopsItBeforeTheWindowUnloads) {
    Click();
    const std::size_t mark = music().calls.size();
    f().app->Quit();
    EXPECT_EQ(f().app->ExitStatus(), 0);
    EXPECT_EQ(CallsSince(mark), (Calls{"stop", "close down"}));
    EXPECT_FALSE(f().controls().musicRepeatTimer.Enabled());
    EXPECT_EQ(music().Sounding(), 0);
}

TEST_F(MusicButton, LeavingWithMusicOffDoesNotStopIt) {
    Click();
    Click();
    const std::size_t mark = music().calls.size();
    f().app->Quit();
    EXPECT_EQ(f().app->ExitStatus(), 0);
    EXPECT_EQ(CallsSince(mark), Calls{"close down"});
}

TEST_F(MusicButton, AFailingStopLeavesTheTimerAndTheStateForTheCallerToGoOn) {
    Click();
    music().failStop = true;
    f().app->music().StopIfPlaying();
    EXPECT_TRUE(f().app->music().On());
    EXPECT_TRUE(f().controls().musicRepeatTimer.Enabled());
}

TEST(MusicVolume, IsWorkedOutInSixteenBits) {
    const std::vector<std::pair<std::uint8_t, std::int32_t>> table{{0, -3000}, {1, -2958}, {75, 150}, {255, 7710}};
    for (auto [level, expected] : table) EXPECT_EQ(MasterVolumeHundredthsDb(level), expected) << int(level);
}

}  // namespace
}  // namespace cg
