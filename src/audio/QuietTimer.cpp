#include "audio/QuietTimer.h"

#include "audio/AudioDevice.h"
#include "toolkit/Window.h"

namespace cg {

QuietTimer::QuietTimer(Window& window, AudioDevice* device) : device_(device), timer_(window.AddTimer("audioQuietTimer")) {
    timer_.SetEnabled(false);
    if (device_ == nullptr) return;
    timer_.SetInterval(int(device_->QuietMs()));
    timer_.Tick = [this] { OnTick(); };
    device_->Woken = [this] { Restart(); };
    // The device opens at start to learn that there is one: its first quiet spell begins now.
    if (device_->IsOpen()) Restart();
}

QuietTimer::~QuietTimer() {
    if (device_ != nullptr) device_->Woken = nullptr;
}

// A sound woke the device: the quiet spell begins again now.
void QuietTimer::Restart() {
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
}

// The spell is over: the device closes if nothing sounds; while something does, the next tick
// comes a spell later.
void QuietTimer::OnTick() {
    if (device_->CloseIfQuiet() || !device_->IsOpen()) timer_.SetEnabled(false);
}

void QuietTimer::CloseDevice() {
    timer_.SetEnabled(false);
    if (device_ != nullptr) device_->Close();
}

}  // namespace cg
