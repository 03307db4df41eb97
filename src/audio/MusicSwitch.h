#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/Control.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;
class MusicLoader;
class MusicPerformance;
class MusicPiece;
class MusicPlayback;
class MusicSession;
class MusicSystem;

// The master volume for a level of 0 to 255, in hundredths of a decibel: -30 dB to +77.1 dB,
// worked out in 16 bits (nothing overflows for any byte).
std::int16_t MasterVolumeHundredthsDb(std::uint8_t level);

// The music button: one tune, looped while the switch is on. Off at start.
class MusicSwitch {
public:
    MusicSwitch(MusicSystem& system, const Folders& folders, Control& musicButton, Timer& repeatTimer);

    // What the button shows: on from the click that starts the tune until the click that stops it,
    // even when the tune could not be read.
    bool On() const { return on_; }
    // Stops the tune if a click started it; a failure to stop is reported and left alone, since
    // the caller is on its way out of the program.
    void StopIfPlaying();
    // The last act on the way out: the performance lets go of the synthesiser.
    void CloseDown();
    // The music on as a click would put it, when it is off (a family that wants music from the
    // start), with the button showing it; a failure is reported and leaves the switch as the
    // failing step left it.
    void SwitchOn();

private:
    void OnClick();
    void OnRepeatTick();
    void SetVolume(std::uint8_t level);

    MusicSystem& system_;
    const Folders& folders_;
    Timer& repeatTimer_;
    std::shared_ptr<MusicSession> session_;
    std::shared_ptr<MusicPerformance> performance_;
    std::shared_ptr<MusicPiece> piece_;
    std::shared_ptr<MusicPlayback> playback_;
    bool on_ = false;
    bool playing_ = false;  // a click started the tune and nothing has stopped it since
    RollOver look_;
};

}  // namespace cg
