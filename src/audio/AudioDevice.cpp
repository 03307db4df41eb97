#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace cg {
namespace {

constexpr int kBufferFrames = 1024;

std::recursive_mutex mixerMutex;

}  // namespace

AudioDevice::AudioDevice(std::uint32_t quietMs) : quietMs_(std::max<std::uint32_t>(quietMs, 1)) {
    MixerLock lock = Lock();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Every later opening asks for exactly this format and refuses any other.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(1);  // one channel: a new effect cuts off the one still playing
    available_ = open_ = true;
}

AudioDevice::~AudioDevice() {
    MixerLock lock = Lock();
    Woken = nullptr;
    CloseLocked();
    if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::MixerLock AudioDevice::Lock() { return MixerLock(mixerMutex); }

bool AudioDevice::IsOpen() const {
    MixerLock lock = Lock();
    return open_;
}

bool AudioDevice::Wake(const MixerLock&) {
    if (!open_ && !Open()) return false;
    if (Woken) Woken();
    return true;
}

bool AudioDevice::Open() {
    if (!available_) return false;
    if (Mix_OpenAudioDevice(frequency_, format_, channels_, kBufferFrames, nullptr, 0) != 0) return false;
    Mix_AllocateChannels(1);  // one channel: a new effect cuts off the one still playing
    if (musicHook_ != nullptr) Mix_HookMusic(musicHook_, musicTarget_);
    open_ = true;
    return true;
}

void AudioDevice::Close() {
    MixerLock lock = Lock();
    CloseLocked();
}

void AudioDevice::CloseLocked() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
}

bool AudioDevice::Busy() const {
    MixerLock lock = Lock();
    return BusyLocked();
}

bool AudioDevice::BusyLocked() const { return open_ && (Mix_Playing(-1) > 0 || (musicSounding_ && musicSounding_())); }

void AudioDevice::SetMusic(MusicHook hook, void* target, std::function<bool()> sounding) {
    MixerLock lock = Lock();
    musicHook_ = hook;
    musicTarget_ = target;
    musicSounding_ = std::move(sounding);
    if (open_) Mix_HookMusic(hook, target);
}

void AudioDevice::ClearMusic() { SetMusic(nullptr, nullptr, {}); }

bool AudioDevice::CloseIfQuiet() {
    MixerLock lock = Lock();
    if (!open_ || BusyLocked()) return false;
    CloseLocked();
    return true;
}

}  // namespace cg
