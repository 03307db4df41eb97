// The audio device's quiet spell, timed by the main loop on the headless clock with a real device
// under it (SDL's dummy driver), and the way out when "yes" comes at the very moment the spell
// ends: the device is only ever closed on the main thread, and "yes" always ends the main loop.
#include "audio/QuietTimer.h"

#include <SDL_mixer.h>
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestProgram.h"
#include "support/Tone.h"

namespace cg {
namespace {

using test::TestProgram;

constexpr std::uint64_t kQuietMs = AudioDevice::kQuietMs;

// The names of this process's threads, as the kernel knows them.
std::vector<std::string> ThreadNames() {
    std::vector<std::string> names;
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) return names;
    while (const dirent* task = ::readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name)) names.push_back(name);
    }
    ::closedir(tasks);
    return names;
}

// SDL names its timer thread "SDLTimer".
int ThreadsNamed(const char* prefix) {
    int n = 0;
    for (const std::string& name : ThreadNames()) n += name.rfind(prefix, 0) == 0;
    return n;
}

class QuietSpell : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteTone(tone_, 60.0, 6000, 100);  // plays far longer than any test runs
        ASSERT_TRUE(program.device->IsOpen()) << "SDL's dummy audio driver did not open: " << SDL_GetError();
        program.Start();
    }
    AudioDevice& Device() { return *program.device; }
    const Timer& QuietTimerControl() { return static_cast<const Timer&>(*program.window().Find("audioQuietTimer")); }
    // A sound that goes on playing (in real time: the headless clock does not hold it back).
    void PlayTone() { program.mixer->PlayAsync(tone_); }
    void Hush() {
        const auto lock = AudioDevice::Lock();
        Mix_HaltChannel(-1);
    }
    bool Playing() {
        const auto lock = AudioDevice::Lock();
        return Device().IsOpen() && Mix_Playing(-1) > 0;
    }
    void WaitUntil(std::uint64_t when) {
        ASSERT_LE(program.platform.now, when);
        if (when > program.platform.now) program.Wait(when - program.platform.now);
    }

    test::TempFolder folder_;
    const std::string tone_ = folder_.Path() + "/tone.wav";
    TestProgram program{TestProgram::WithSoundDevice{}};
};

TEST_F(QuietSpell, TheDeviceClosesAfterAQuietSpellButNeverWhileASoundPlaysOrTheMusicSounds) {
    // Start-up takes six seconds of the clock: the device opened at start has closed for quiet.
    EXPECT_FALSE(Device().IsOpen());
    EXPECT_FALSE(QuietTimerControl().Enabled());
    EXPECT_EQ(ThreadsNamed("SDLTimer"), 0) << "the quiet spell is timed by the main loop, not by SDL's timer thread";

    PlayTone();
    ASSERT_TRUE(Device().IsOpen());
    ASSERT_TRUE(QuietTimerControl().Enabled());
    const std::uint64_t spellEnds = program.platform.now + kQuietMs;
    EXPECT_EQ(QuietTimerControl().nextDueMs, spellEnds);
    WaitUntil(spellEnds);
    EXPECT_TRUE(Device().IsOpen()) << "the quiet timer closed the device while a sound played";
    EXPECT_TRUE(Playing());
    Hush();
    // Another whole spell, now quiet.
    WaitUntil(spellEnds + kQuietMs - 1);
    EXPECT_TRUE(Device().IsOpen());
    WaitUntil(spellEnds + kQuietMs);
    EXPECT_FALSE(Device().IsOpen());
    EXPECT_FALSE(QuietTimerControl().Enabled());

    // A sound in the middle of a spell starts it afresh.
    PlayTone();
    Hush();
    program.Wait(kQuietMs / 2);
    PlayTone();
    Hush();
    const std::uint64_t restarted = program.platform.now + kQuietMs;
    WaitUntil(restarted - 1);
    EXPECT_TRUE(Device().IsOpen()) << "the spell was not started afresh by the second sound";
    WaitUntil(restarted);
    EXPECT_FALSE(Device().IsOpen());

    // Music that sounds keeps the device open as an effect does.
    bool sounding = true;
    Device().SetMusic([](void*, std::uint8_t* stream, int bytes) { std::memset(stream, 0, std::size_t(bytes)); }, nullptr,
                      [&sounding] { return sounding; });
    PlayTone();
    Hush();
    program.Wait(kQuietMs);
    EXPECT_TRUE(Device().IsOpen()) << "the quiet timer closed the device while the music sounded";
    sounding = false;
    program.Wait(kQuietMs);
    EXPECT_FALSE(Device().IsOpen());
    Device().ClearMusic();
}

// Five seconds of quiet: a child colouring clicks more often than that, so the device is not
// opened again at every sound, and an idle program sleeps soon after. A millisecond short of them
// the device is still open; at them it closes.
TEST_F(QuietSpell, TheDeviceStaysOpenJustShortOfFiveQuietSecondsAndClosesAtThem) {
    EXPECT_EQ(AudioDevice::kQuietMs, 5000u);
    EXPECT_EQ(Device().QuietMs(), 5000u);
    PlayTone();
    Hush();
    const std::uint64_t quietSince = program.platform.now;
    WaitUntil(quietSince + 4999);
    EXPECT_TRUE(Device().IsOpen());
    WaitUntil(quietSince + 5000);
    EXPECT_FALSE(Device().IsOpen());
}

// "Yes" lands as the quiet timer falls due: a moment before it, in the very turn of the main loop
// in which the timer is due (the click handled first), and a moment after the tick; with a sound
// still playing (the tick keeps the device open) and without (the tick closes it). Every time the
// main loop ends in the turn that handled "yes", with status 0, the device closed on this thread
// and its timer stopped, and no timer thread of SDL's there to wait for.
struct YesCase {
    const char* what;
    bool soundPlays;
    int yesAfterDueMs;  // -1: the ms before the tick is due; 0: the tick is due as "yes" is handled; 1: the ms after
};

class YesAtTheQuietMoment : public QuietSpell, public ::testing::WithParamInterface<YesCase> {};

TEST_P(YesAtTheQuietMoment, EndsTheProgramOnTheMainThreadWithTheDeviceClosed) {
    const YesCase c = GetParam();
    program.TapKey(Key::X, true);
    ASSERT_TRUE(program.controls().exitPrompt.Visible());
    PlayTone();
    if (!c.soundPlays) Hush();
    ASSERT_TRUE(QuietTimerControl().Enabled());
    const std::uint64_t due = QuietTimerControl().nextDueMs;

    if (c.yesAfterDueMs < 0) {
        WaitUntil(due - 1);
    } else if (c.yesAfterDueMs == 0) {
        // Up to the ms before, then the clock stands at the tick's moment with "yes" waiting: the
        // turn handles the click and is due to tick.
        WaitUntil(due - 1);
        program.platform.now = due;
    } else {
        WaitUntil(due + 1);  // the tick came first
        EXPECT_EQ(Device().IsOpen(), c.soundPlays);
    }
    const Control& yes = program.controls().yesButton;
    const float x = yes.Left() + float(yes.Width()) / 2, y = yes.Top() + float(yes.Height()) / 2;
    InputEvent move{InputEvent::Type::MouseMove, x, y}, down{InputEvent::Type::MouseDown, x, y}, up{InputEvent::Type::MouseUp, x, y};
    down.button = up.button = MouseButton::Left;
    for (const InputEvent& e : {move, down, up}) program.platform.Queue(e);

    // The program's own main loop. (Were "yes" not to end it, the idle headless platform would
    // end it as a desktop's log-out does, with no exit status.)
    const std::uint64_t before = program.platform.now;
    program.window().Run();
    EXPECT_EQ(program.app->ExitStatus(), 0) << "yes did not end the program";
    EXPECT_TRUE(program.window().Unloaded());
    EXPECT_EQ(program.platform.now, before) << "the way out waited";
    EXPECT_TRUE(program.platform.queue.empty());
    EXPECT_FALSE(Device().IsOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "SDL_mixer's device is still open";
    EXPECT_FALSE(QuietTimerControl().Enabled());
    EXPECT_FALSE(program.platform.keyboardLocked);
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_EQ(ThreadsNamed("SDLTimer"), 0) << "a timer thread of SDL's runs, which the way out would wait for";
}

INSTANTIATE_TEST_SUITE_P(QuietSpell, YesAtTheQuietMoment,
                         ::testing::Values(YesCase{"QuietJustBefore", false, -1}, YesCase{"QuietSameMoment", false, 0},
                                           YesCase{"QuietJustAfter", false, 1}, YesCase{"PlayingJustBefore", true, -1},
                                           YesCase{"PlayingSameMoment", true, 0}, YesCase{"PlayingJustAfter", true, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace cg
