#pragma once

namespace cg {

// The one audio output the program shares between sound effects and music (SDL_mixer). Opened
// once at start; a machine without a sound device simply stays silent — never a reason not to
// start.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }

private:
    bool open_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace cg
