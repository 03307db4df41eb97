#pragma once
#include <cstdint>
#include <functional>
#include <mutex>

namespace cg {

// The one audio output the program shares between sound effects and music (SDL_mixer). Opened
// at start to learn whether the machine has a sound device at all: one without simply stays
// silent, never a reason not to start.
//
// An open device keeps an audio thread mixing silence dozens of times a second, so an idle
// program would never sleep. After a quiet spell with no effect playing and no music sounding
// the device is closed, and the next sound opens it again in exactly the same format (decoded
// sounds stay valid). The quiet spell is timed by the program's main loop (`QuietTimer`), and the
// device is opened and closed on the main thread only: no thread of SDL's ever closes it, so the
// way out never waits for one that is closing it. SDL_mixer is one global object that the audio
// thread reads too, so every call into it is made holding the mixer lock.
class AudioDevice {
public:
    using MixerLock = std::unique_lock<std::recursive_mutex>;
    // SDL_mixer's music hook: fills `bytes` bytes of the device's format.
    using MusicHook = void (*)(void* target, std::uint8_t* stream, int bytes);

    // How long the device stays open with nothing sounding.
    static constexpr std::uint32_t kQuietMs = 5000;

    explicit AudioDevice(std::uint32_t quietMs = kQuietMs);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Open right now (false both without a device and while closed for quiet).
    bool IsOpen() const;
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    std::uint32_t QuietMs() const { return quietMs_; }

    static MixerLock Lock();
    // Opens the device again if quiet closed it, and starts the quiet spell afresh (telling
    // `Woken`). False when there is no device to play on. Main thread only.
    bool Wake(const MixerLock& held);
    // Told, on the main thread and holding the mixer lock, each time a sound wakes the device:
    // the quiet spell begins now.
    std::function<void()> Woken;

    // The music mixed in beside the effects, kept across closing and opening again; `sounding`
    // tells the quiet check whether it is audible now.
    void SetMusic(MusicHook hook, void* target, std::function<bool()> sounding);
    void ClearMusic();

    // Whether an effect plays or the music sounds right now.
    bool Busy() const;
    // Closes the device at once if no effect plays and no music sounds; true when it closed.
    // Main thread only.
    bool CloseIfQuiet();
    // Closes the device at once, whatever it plays (the way out); the next sound opens it again.
    // Main thread only.
    void Close();

private:
    bool Open();          // lock held
    void CloseLocked();   // lock held
    bool BusyLocked() const;  // lock held

    const std::uint32_t quietMs_;
    bool available_ = false;
    bool open_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    std::uint16_t format_ = 0;
    MusicHook musicHook_ = nullptr;
    void* musicTarget_ = nullptr;
    std::function<bool()> musicSounding_;
};

}  // namespace cg
