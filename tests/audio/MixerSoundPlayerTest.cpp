// The sound effects through the real SDL_mixer: SDL's disk driver records what would have been
// heard, and the dummy driver lets the mixer run without a sound card.
#include "audio/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioDevice.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "support/Tone.h"

namespace cg {
namespace {

using test::ScopedEnv;
using test::WriteTone;
constexpr int kRate = test::kToneRate;
constexpr int kFrameBytes = test::kToneFrameBytes;

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ignored;
    const auto size = std::filesystem::file_size(path, ignored);
    return ignored ? 0 : size;
}

// The disk driver writes the output as the audio thread produces it, in real time; the test can
// only wait for it (bounded, so a stuck driver fails instead of hanging).
bool AwaitOutput(const std::string& path, std::uintmax_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SizeOf(path) < bytes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(MixerSoundPlayer, PlaysThroughTheRealMixerAndANewSoundCutsOffTheOldOne) {
    test::TempFolder dir;
    const std::string longTone = dir.Path() + "/long.wav", shortTone = dir.Path() + "/short.wav";
    const std::string recording = dir.Path() + "/out.raw";
    WriteTone(longTone, 3.0, 6000, 100);
    WriteTone(shortTone, 0.15, 14000, 40);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", recording);
    {
        AudioDevice device;
        ASSERT_TRUE(device.IsOpen()) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
        ASSERT_EQ(device.Frequency(), kRate);
        ASSERT_EQ(device.Channels(), 2);
        MixerSoundPlayer player(device);
        player.PlayAsync(longTone);
        ASSERT_TRUE(AwaitOutput(recording, std::uintmax_t(0.4 * kRate) * kFrameBytes));
        player.PlayAsync(shortTone);
        const std::uintmax_t cut = SizeOf(recording);
        ASSERT_TRUE(AwaitOutput(recording, cut + std::uintmax_t(1.0 * kRate) * kFrameBytes));
    }

    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    // Each frame: 0 silent, 1 the long tone, 2 the short one, 3 anything else (a mix).
    std::vector<int> kind;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const int v = std::abs(int(samples[i]));
        kind.push_back(v == 0 ? 0 : v > 4000 && v < 8000 ? 1 : v > 10000 && v < 18000 ? 2 : 3);
    }
    std::size_t firstLong = kind.size(), firstShort = kind.size(), lastSound = 0, longFrames = 0, shortFrames = 0;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        if (kind[i] == 1 && firstLong == kind.size()) firstLong = i;
        if (kind[i] == 2 && firstShort == kind.size()) firstShort = i;
        if (kind[i] != 0) lastSound = i;
        longFrames += kind[i] == 1;
        shortFrames += kind[i] == 2;
        ASSERT_NE(kind[i], 3) << "a frame that is neither tone at " << i;
    }
    ASSERT_LT(firstLong, firstShort) << "the long tone came out first";
    EXPECT_GT(longFrames, std::size_t(0.3 * kRate));
    EXPECT_LT(longFrames, std::size_t(2.0 * kRate)) << "the long tone was cut off";
    EXPECT_NEAR(double(shortFrames), 0.15 * kRate, 0.01 * kRate);
    for (std::size_t i = firstShort; i < kind.size(); ++i) ASSERT_NE(kind[i], 1) << "the long tone went on at " << i;
    // After the short tone: silence, where the long one would still have been playing.
    EXPECT_GT(kind.size() - lastSound, std::size_t(0.5 * kRate));
}

TEST(MixerSoundPlayer, SkipsWhatCannotBePlayedAndNeverPlaysADeletedFileFromMemory) {
    test::TempFolder dir;
    std::filesystem::create_directory(dir.Path() + "/SOUND");
    const std::string tone = dir.Path() + "/SOUND/tone.wav";
    WriteTone(tone, 1.0, 6000, 100);
    std::ofstream(dir.Path() + "/SOUND/broken.wav") << "not a sound at all";
    {
        // No device at all: nothing is played and nothing fails.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        AudioDevice device;
        ASSERT_FALSE(device.IsOpen());
        MixerSoundPlayer player(device);
        player.PlayAsync(tone);
    }
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice device;
    ASSERT_TRUE(device.IsOpen()) << SDL_GetError();
    MixerSoundPlayer player(device);

    struct Step {
        std::string path;
        bool plays;
    } steps[] = {
        {dir.Path() + "/SOUND/TONE.WAV", true},
        {dir.Path() + "/SOUND/MISSING.WAV", false},
        {dir.Path() + "/SOUND/BROKEN.WAV", false},
        {dir.Path() + "/SOUND/BROKEN.WAV", false},  // the failed decode is remembered, not retried
    };
    for (const Step& s : steps) {
        Mix_HaltChannel(0);
        player.PlayAsync(s.path);
        EXPECT_EQ(Mix_Playing(0) != 0, s.plays) << s.path;
    }
    // A longer file in its place is read again; a deleted one is not played from memory.
    Mix_HaltChannel(0);
    WriteTone(tone, 0.5, 6000, 100);
    player.PlayAsync(tone);
    ASSERT_NE(Mix_Playing(0), 0);
    EXPECT_EQ(Mix_GetChunk(0)->alen, Uint32(0.5 * kRate) * kFrameBytes);
    std::filesystem::remove(tone);
    player.PlayAsync(tone);
    EXPECT_NE(Mix_Playing(0), 0) << "a missing file leaves the sound that plays alone";
    Mix_HaltChannel(0);
    player.PlayAsync(tone);
    EXPECT_EQ(Mix_Playing(0), 0);
}

// The device closes when nothing sounds (so an idle program sleeps) and opens again, as it was,
// for the next sound; music that sounds keeps it open and is mixed in again after a reopening.
TEST(AudioDevice, ClosesWhenQuietAndOpensAgainForTheNextSound) {
    test::TempFolder dir;
    const std::string tone = dir.Path() + "/tone.wav";
    WriteTone(tone, 2.0, 6000, 100);
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice device;  // without the main loop's quiet timer it closes only when told
    ASSERT_TRUE(device.IsOpen()) << SDL_GetError();
    const int frequency = device.Frequency(), channels = device.Channels();
    MixerSoundPlayer player(device);

    player.PlayAsync(tone);
    EXPECT_FALSE(device.CloseIfQuiet()) << "a sound is playing";
    {
        const auto lock = AudioDevice::Lock();
        Mix_HaltChannel(0);
    }
    EXPECT_TRUE(device.CloseIfQuiet());
    EXPECT_FALSE(device.IsOpen());
    player.PlayAsync(tone);
    ASSERT_TRUE(device.IsOpen());
    EXPECT_NE(Mix_Playing(0), 0) << "the remembered sound plays on the device opened again";
    EXPECT_EQ(device.Frequency(), frequency);
    EXPECT_EQ(device.Channels(), channels);
    {
        const auto lock = AudioDevice::Lock();
        Mix_HaltChannel(0);
    }

    struct Music {
        std::atomic<bool> sounding{true};
        std::atomic<int> buffers{0};
    } music;
    device.SetMusic(
        [](void* target, std::uint8_t* stream, int bytes) {
            std::memset(stream, 0, std::size_t(bytes));
            ++static_cast<Music*>(target)->buffers;
        },
        &music, [&music] { return music.sounding.load(); });
    EXPECT_FALSE(device.CloseIfQuiet()) << "the music sounds";
    music.sounding = false;
    EXPECT_TRUE(device.CloseIfQuiet());
    music.sounding = true;
    ASSERT_TRUE(device.Wake(AudioDevice::Lock()));
    music.buffers = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (music.buffers < 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(music.buffers, 3) << "the music is mixed in again after the reopening";
    device.ClearMusic();
}

}  // namespace
}  // namespace cg
