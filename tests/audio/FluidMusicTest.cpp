#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "audio/AudioDevice.h"
#include "audio/FluidMusic.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

constexpr int kRate = 44100;
const std::string kPiece = std::string(CG_BIN_DIR) + "/MUSIC/001.MID";

// The length of a standard MIDI file in seconds, read independently of FluidSynth: the latest
// end of track, through the tempo map (500 000 us per quarter until the first tempo event).
double MidiDuration(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::size_t at = 0;
    auto u32 = [&] { at += 4; return std::uint32_t(b[at - 4]) << 24 | std::uint32_t(b[at - 3]) << 16 | std::uint32_t(b[at - 2]) << 8 | b[at - 1]; };
    auto u16 = [&] { at += 2; return unsigned(b[at - 2]) << 8 | b[at - 1]; };
    auto var = [&] {
        std::uint32_t v = 0;
        for (;;) {
            const unsigned char c = b[at++];
            v = v << 7 | (c & 0x7Fu);
            if ((c & 0x80u) == 0) return v;
        }
    };
    at = 8;  // "MThd", length 6
    u16();
    const unsigned tracks = u16(), division = u16();
    std::map<std::uint64_t, double> tempo{{0, 500000.0}};
    std::uint64_t end = 0;
    for (unsigned t = 0; t < tracks; ++t) {
        at += 4;  // "MTrk"
        const std::size_t stop = u32() + at;
        std::uint64_t tick = 0;
        unsigned char status = 0;
        while (at < stop) {
            tick += var();
            if (b[at] & 0x80u) status = b[at++];
            if (status == 0xFF) {
                const unsigned char type = b[at++];
                const std::uint32_t length = var();
                if (type == 0x51) tempo[tick] = double(b[at] << 16 | b[at + 1] << 8 | b[at + 2]);
                at += length;
            } else if (status == 0xF0 || status == 0xF7) {
                at += var();
            } else {
                at += (status & 0xF0u) == 0xC0 || (status & 0xF0u) == 0xD0 ? 1 : 2;
            }
        }
        end = std::max(end, tick);
    }
    double seconds = 0;
    for (auto it = tempo.begin(); it != tempo.end() && it->first < end; ++it) {
        const std::uint64_t until = std::next(it) == tempo.end() ? end : std::min(end, std::next(it)->first);
        seconds += double(until - it->first) / division * it->second / 1e6;
    }
    return seconds;
}

// One performance of the real layer rendering offline, the way the music button drives it.
class RealMusic : public testing::Test {
protected:
    void SetUp() override {
        if (FluidMusicSystem::FindSoundfont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
        if (!std::filesystem::exists(kPiece)) GTEST_SKIP() << "no " << kPiece;
        session = system.OpenSession();
        piece = session->CreateLoader()->LoadPiece(kPiece).Value();
    }
    std::shared_ptr<MusicPerformance> NewPerformance(std::int32_t volume = 150) {
        auto performance = session->CreatePerformance();
        performance->SetMasterVolume(volume);
        return performance;
    }
    // Renders `seconds` of output in device-sized buffers; returns the root mean square level.
    double RenderRms(double seconds, std::vector<std::int16_t>* keep = nullptr) {
        const int frames = int(seconds * kRate);
        std::vector<std::int16_t> buffer(std::size_t(frames) * 2);
        for (int done = 0; done < frames; done += 1024) system.Render(buffer.data() + std::size_t(done) * 2, std::min(1024, frames - done));
        double sum = 0;
        for (std::int16_t s : buffer) sum += double(s) * s;
        if (keep) *keep = buffer;
        return std::sqrt(sum / double(buffer.size()));
    }

    FluidMusicSystem system{kRate};
    std::shared_ptr<MusicSession> session;
    std::shared_ptr<MusicPiece> piece;
};

// The whole piece through FluidSynth: it sounds, and the player knows its end to the buffer.
TEST_F(RealMusic, ThePieceSoundsAndItsEndIsKnownOnTime) {
    const double duration = MidiDuration(kPiece);
    ASSERT_GT(duration, 5.0);
    auto performance = NewPerformance();
    const auto state = performance->Play(piece);
    std::vector<std::int16_t> buffer(1024 * 2);
    double sum = 0, endedAt = -1;
    int peak = 0;
    std::uint64_t frames = 0;
    while (frames < std::uint64_t((duration + 3) * kRate)) {
        system.Render(buffer.data(), 1024);
        frames += 1024;
        for (std::int16_t s : buffer) {
            sum += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
        if (!performance->IsPlaying(piece, state)) {
            endedAt = double(frames) / kRate;
            break;
        }
    }
    const double rms = std::sqrt(sum / double(frames * 2));
    EXPECT_GT(rms, 300.0) << "the music is (nearly) silent";
    EXPECT_LT(peak, 32767) << "the music clips";
    ASSERT_GT(endedAt, 0) << "the end was never detected";
    EXPECT_NEAR(endedAt, duration, 0.5);
    std::printf("piece %.2f s, end detected at %.2f s, rms %.0f, peak %d\n", duration, endedAt, rms, peak);
}

// A switch-off click stops, through a fresh performance, what the previous one started; the
// very next buffer is silent, with no reverb tail.
TEST_F(RealMusic, AStopFromAFreshPerformanceLeavesNothingSounding) {
    auto first = NewPerformance();
    const auto state = first->Play(piece);
    ASSERT_GT(RenderRms(2.0), 300.0);
    auto second = NewPerformance(-3000);
    second->Stop(piece, state);
    EXPECT_FALSE(second->IsPlaying(piece, state));
    EXPECT_FALSE(first->IsPlaying(piece, state));
    std::vector<std::int16_t> after;
    EXPECT_EQ(RenderRms(1.0, &after), 0.0);
}

// Starting again replaces the piece: one copy, as loud as a single start, never two layered.
TEST_F(RealMusic, StartingAgainPlaysExactlyOneCopy) {
    auto first = NewPerformance();
    const auto firstState = first->Play(piece);
    RenderRms(1.0);
    auto second = NewPerformance();
    const auto secondState = second->Play(piece);
    EXPECT_FALSE(second->IsPlaying(piece, firstState));
    EXPECT_TRUE(second->IsPlaying(piece, secondState));
    std::vector<std::int16_t> replaced;
    RenderRms(3.0, &replaced);

    FluidMusicSystem fresh{kRate};
    auto freshSession = fresh.OpenSession();
    auto performance = freshSession->CreatePerformance();
    performance->SetMasterVolume(150);
    performance->Play(freshSession->CreateLoader()->LoadPiece(kPiece).Value());
    std::vector<std::int16_t> single(replaced.size());
    for (std::size_t done = 0; done < single.size() / 2; done += 1024)
        fresh.Render(single.data() + done * 2, int(std::min<std::size_t>(1024, single.size() / 2 - done)));
    double a = 0, b = 0;
    for (std::size_t i = 0; i < single.size(); ++i) {
        a += double(replaced[i]) * replaced[i];
        b += double(single[i]) * single[i];
    }
    EXPECT_NEAR(std::sqrt(a / b), 1.0, 0.1);
}

TEST_F(RealMusic, TheMasterVolumeIsAGainOfTenToTheVOver2000) {
    auto performance = NewPerformance(150);
    performance->Play(piece);
    const double loud = RenderRms(3.0);
    performance->SetMasterVolume(-3000);
    performance->Play(piece);
    const double quiet = RenderRms(3.0);
    EXPECT_NEAR(quiet / loud, std::pow(10.0, -3150.0 / 2000.0), 0.003);
    for (auto [volume, gain] : std::vector<std::pair<std::int32_t, double>>{{0, 1.0}, {2000, 10.0}, {-3000, 0.0316228}, {150, 1.1885}})
        EXPECT_NEAR(MasterVolumeGain(volume), gain, 1e-4) << volume;
}

TEST_F(RealMusic, CloseDownSilencesThePerformanceForGood) {
    auto performance = NewPerformance();
    const auto state = performance->Play(piece);
    RenderRms(0.5);
    performance->CloseDown();
    EXPECT_FALSE(NewPerformance()->IsPlaying(piece, state));
    EXPECT_THROW(performance->Play(piece), ToolkitError);
}

TEST(RealMusicFiles, AMissingOrForeignFileIsNoPiece) {
    if (FluidMusicSystem::FindSoundfont().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    FluidMusicSystem system{kRate};
    auto loader = system.OpenSession()->CreateLoader();
    const auto missing = loader->LoadPiece("/nonexistent/MUSIC/001.MID");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Reason().find("/nonexistent/MUSIC/001.MID"), std::string::npos) << missing.Reason();
    const std::string foreign = std::filesystem::temp_directory_path() / "crayon-not-midi.mid";
    std::ofstream(foreign) << "RIFF....WAVEfmt ";
    const auto notMidi = loader->LoadPiece(foreign);
    EXPECT_FALSE(notMidi);
    EXPECT_NE(notMidi.Reason().find("no standard MIDI file"), std::string::npos) << notMidi.Reason();
    std::filesystem::remove(foreign);
}

// Without a sound device the music cannot be made: the button stays off, nothing is shown.
TEST(RealMusicDevice, WithoutAnAudioDeviceTheMusicCannotBeMade) {
    const char* before = ::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioDevice device;
        EXPECT_FALSE(device.IsOpen());
        FluidMusicSystem music(device);
        EXPECT_THROW(music.OpenSession(), ToolkitError);
    }
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace cg
