#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace cg {
namespace {

constexpr int kBufferFrames = 1024;

std::recursive_mutex mixerMutex;
// The device the quiet timer acts on; a timer left over from an earlier device finds another
// generation here and ends.
AudioDevice* current = nullptr;
std::uintptr_t lastGeneration = 0;

}  // namespace

AudioDevice::AudioDevice(std::uint32_t quietMs)
    : quietMs_(std::max<std::uint32_t>(quietMs, 1)), generation_(++lastGeneration) {
    MixerLock lock = Lock();
    current = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Every later opening asks for exactly this format and refuses any other.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(1);  // one channel: a new effect cuts off the one still playing
    available_ = open_ = true;
    Wake(lock);
}

AudioDevice::~AudioDevice() {
    MixerLock lock = Lock();
    if (timer_ != 0) SDL_RemoveTimer(timer_);
    timer_ = 0;
    Close();
    if (current == this) current = nullptr;
    if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::MixerLock AudioDevice::Lock() { return MixerLock(mixerMutex); }

bool AudioDevice::IsOpen() const {
    MixerLock lock = Lock();
    return open_;
}

bool AudioDevice::Wake(const MixerLock&) {
    if (!open_ && !Open()) return false;
    lastActiveMs_ = SDL_GetTicks64();
    if (timer_ == 0) timer_ = SDL_AddTimer(quietMs_, &AudioDevice::OnQuietTimer, reinterpret_cast<void*>(generation_));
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
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
}

bool AudioDevice::Busy() { return Mix_Playing(-1) > 0 || (musicSounding_ && musicSounding_()); }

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
    if (!open_ || Busy()) return false;
    Close();
    return true;
}

std::uint32_t AudioDevice::OnQuietTimer(std::uint32_t, void* generation) {
    MixerLock lock = Lock();
    if (current == nullptr || current->generation_ != reinterpret_cast<std::uintptr_t>(generation)) return 0;
    return current->QuietTimer(SDL_GetTicks64());
}

// Checks again when the quiet spell could next be over; stops once the device is closed.
std::uint32_t AudioDevice::QuietTimer(std::uint64_t now) {
    if (open_ && Busy()) lastActiveMs_ = now;
    const std::uint64_t quietFor = now - std::min(now, lastActiveMs_);
    if (open_ && quietFor < quietMs_) return std::uint32_t(quietMs_ - quietFor);
    Close();
    timer_ = 0;
    return 0;
}

}  // namespace cg
