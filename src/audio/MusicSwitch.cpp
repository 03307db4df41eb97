#include "audio/MusicSwitch.h"

#include "audio/MusicSystem.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {
namespace {

constexpr std::uint8_t kVolumeIdle = 0;      // -30 dB, right after the performance is set up
constexpr std::uint8_t kVolumePlaying = 75;  // +1.5 dB, while the tune plays

}  // namespace

MusicSwitch::MusicSwitch(MusicSystem& system, const Folders& folders, Control& musicButton, Timer& repeatTimer)
    : system_(system),
      folders_(folders),
      repeatTimer_(repeatTimer),
      look_(musicButton, folders, [this] { return RollOver::PicturesOf(AssetsOf("musicButton", on_ ? "on" : "off")); }) {
    musicButton.Click = [this] { OnClick(); };
    repeatTimer.Tick = [this] { OnRepeatTick(); };
}

// Every click builds a new loader and performance, then switches the music on or off. The window
// enters it through the trap: the first failing step ends the click, what it changed before stays.
void MusicSwitch::OnClick() {
    if (!session_) session_ = system_.OpenSession();
    const std::shared_ptr<MusicLoader> loader = session_->CreateLoader();
    performance_ = session_->CreatePerformance();
    SetVolume(kVolumeIdle);
    if (!on_) {
        // The switch says "on" before the file is read: a missing tune leaves the button on in
        // silence, and the next click takes the way back to off.
        playing_ = true;
        on_ = true;
        piece_ = loader->LoadPiece(folders_.Asset(asset::kTune)).Value();
        SetVolume(kVolumePlaying);
        playback_ = performance_->Play(piece_);
        repeatTimer_.SetEnabled(true);
    } else {
        performance_->Stop(piece_, playback_);
        repeatTimer_.SetEnabled(false);
        playing_ = false;
        on_ = false;
    }
}

// Twice a second while the music is on: a tune that has ended starts again from its beginning.
// A failing tick leaves everything as it was.
void MusicSwitch::OnRepeatTick() {
    if (!piece_) return;
    if (!performance_->IsPlaying(piece_, playback_)) playback_ = performance_->Play(piece_);
}

std::int16_t MasterVolumeHundredthsDb(std::uint8_t level) { return std::int16_t(std::int16_t(level) * 42 - 3000); }

void MusicSwitch::SetVolume(std::uint8_t level) {
    if (!performance_) throw ToolkitError("no music performance");
    performance_->SetMasterVolume(MasterVolumeHundredthsDb(level));
}

// A failing stop leaves the timer and the playing state as they were.
void MusicSwitch::StopIfPlaying() {
    if (!playing_) return;
    Trap("music switch", "stop", [&] {
        if (!performance_) throw ToolkitError("no music performance");
        performance_->Stop(piece_, playback_);
        repeatTimer_.SetEnabled(false);
        playing_ = false;
    });
}

void MusicSwitch::SwitchOn() {
    if (on_) return;
    Trap("music switch", "start", [&] { OnClick(); });
    Trap("music button", [&] { look_.Show(); });
}

void MusicSwitch::CloseDown() {
    if (performance_) performance_->CloseDown();
}

}  // namespace cg
