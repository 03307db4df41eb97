#include "audio/MusicSystem.h"
#include "main/FormaMain.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

constexpr std::uint8_t kVolumeIdle = 0;      // -30 dB, right after the performance is set up
constexpr std::uint8_t kVolumePlaying = 75;  // +1.5 dB, while the piece plays
constexpr int kDefaultPort = -1;
constexpr int kChannelGroups = 80;

}  // namespace

void FormaMain::WireAudio() {
    MusicOn.Click = [this] { MusicOn_Click(); };
    tmrRepeat.Tick = [this] { tmrRepeat_Timer(); };
}

// Every click builds a new loader and performance, then switches the music on or off. The
// Window enters it through the trap: the first failing step ends the click, what it wrote
// before stays.
void FormaMain::MusicOn_Click() {
    if (!MusicDirectX_) MusicDirectX_ = services.music.CreateDirectX();
    MusicLoader_ = MusicDirectX_->DirectMusicLoaderCreate();
    MusicPerformance_ = MusicDirectX_->DirectMusicPerformanceCreate();
    MusicPerformance_->Init();
    MusicPerformance_->SetPort(kDefaultPort, kChannelGroups);
    MusicPerformance_->SetMasterAutoDownload(true);
    std::uint8_t volume = kVolumeIdle;
    SetVolume(volume);
    if (sys.MusicStopped == 1) {
        // The state says "on" before the file is read: a missing piece leaves the button on in
        // silence, and the next click takes the way back to off.
        MusicPlaying = 1;
        sys.MusicStopped = 0;
        MusicSegment_ = MusicLoader_->LoadSegment(AppDir + "\\MUSIC\\001.MID");
        MusicSegment_->SetStandardMidiFile();
        volume = kVolumePlaying;
        SetVolume(volume);
        MusicSegmentState_ = MusicPerformance_->PlaySegment(MusicSegment_, 0, 0);
        tmrRepeat.SetEnabled(true);
    } else if (sys.MusicStopped == 0) {
        MusicPerformance_->Stop(MusicSegment_, MusicSegmentState_, 0, 0);
        tmrRepeat.SetEnabled(false);
        MusicPlaying = 0;
        sys.MusicStopped = 1;
    }
}

// Twice a second while the music is on: a piece that has ended starts again from its beginning.
// A failing tick (through the Window's trap) leaves the state as it was.
void FormaMain::tmrRepeat_Timer() {
    if (!MusicSegment_) return;
    const bool playing = MusicPerformance_->IsPlaying(MusicSegment_, MusicSegmentState_);
    lblPlay.SetCaption("");
    if (!playing) MusicSegmentState_ = MusicPerformance_->PlaySegment(MusicSegment_, 0, 0);
}

// The master volume in hundredths of a decibel, worked out in 16 bits: for any byte it lies
// between -3000 and 7710, so nothing overflows.
void FormaMain::SetVolume(std::uint8_t& nVolume) {
    const auto hundredthsDb = std::int16_t(std::int16_t(nVolume) * 42 - 3000);
    if (!MusicPerformance_) throw ToolkitError("no music performance");
    MusicPerformance_->SetMasterVolume(std::int32_t(hundredthsDb));
}

// Its own trap: a failing Stop leaves the timer and MusicPlaying as they were, and the caller
// (leaving the program) goes on regardless.
void FormaMain::StopMusic() {
    Trap([&] {
        if (!MusicPerformance_) throw ToolkitError("no music performance");
        MusicPerformance_->Stop(MusicSegment_, MusicSegmentState_, 0, 0);
        tmrRepeat.SetEnabled(false);
        MusicPlaying = 0;
    });
}

}  // namespace cg
