#pragma once
#include "toolkit/Control.h"

namespace cg {

class AudioDevice;
class Window;

// Closes the audio device after a quiet spell, from the main loop: a timer of the window, started
// afresh by every sound that wakes the device, whose tick closes the device if nothing sounds
// (and otherwise waits another spell). Being a tick of the main loop, it can never run at the
// same time as the way out; on the way out the device is closed at once and the timer stopped.
// Without a device (tests that need none) it does nothing.
class QuietTimer {
public:
    QuietTimer(Window& window, AudioDevice* device);
    ~QuietTimer();
    QuietTimer(const QuietTimer&) = delete;
    QuietTimer& operator=(const QuietTimer&) = delete;

    // The way out: the timer stops and the device closes, whatever still sounds.
    void CloseDevice();

    const Timer& timer() const { return timer_; }

private:
    void Restart();
    void OnTick();

    AudioDevice* device_;
    Timer& timer_;
};

}  // namespace cg
