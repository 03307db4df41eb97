#include "audio/MixerSoundPlayer.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <exception>

#include "toolkit/PathResolver.h"

namespace cg {
namespace {

constexpr int kEffectChannel = 0;   // the device allocates exactly one channel
constexpr std::size_t kMostFiles = 64;  // far above the twelve sound files; a bound, not a tuning

// A kept chunk, or why the file has none.
Result<Mix_Chunk*> Decoded(Mix_Chunk* chunk, const std::string& file) {
    if (chunk == nullptr) return Failed{"cannot decode " + file};
    return chunk;
}

}  // namespace

MixerSoundPlayer::~MixerSoundPlayer() {
    const AudioDevice::MixerLock lock = AudioDevice::Lock();
    for (auto& [file, entry] : cache_) Release(entry);
}

void MixerSoundPlayer::Release(Entry& entry) {
    if (entry.chunk == nullptr) return;
    // A chunk must not be freed while the mixer still reads it.
    if (device_.IsOpen() && Mix_GetChunk(kEffectChannel) == entry.chunk) Mix_HaltChannel(kEffectChannel);
    Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

Result<Mix_Chunk*> MixerSoundPlayer::Chunk(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Failed{"missing sound " + file};
    const long long mtimeNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;

    auto found = cache_.find(file);
    if (found != cache_.end()) {
        if (found->second.size == st.st_size && found->second.mtimeNs == mtimeNs) return Decoded(found->second.chunk, file);
        Release(found->second);
    } else if (cache_.size() >= kMostFiles) {
        for (auto& [other, entry] : cache_) Release(entry);
        cache_.clear();
    }
    Entry& entry = cache_[file];
    entry = Entry{st.st_size, mtimeNs, Mix_LoadWAV(file.c_str())};
    return Decoded(entry.chunk, file);
}

void MixerSoundPlayer::PlayAsync(const std::string& path) {
    try {
        const AudioDevice::MixerLock lock = AudioDevice::Lock();
        if (!device_.Wake(lock)) return;
        // A sound that cannot be played is skipped without a message, whatever the reason.
        const Result<Mix_Chunk*> chunk = Chunk(ResolvePath(path));
        if (!chunk) return;
        // Playing on the one fixed channel halts whatever that channel still plays.
        Mix_PlayChannel(kEffectChannel, *chunk, 0);
    } catch (const std::exception&) {
        // A sound that cannot be played is skipped; the caller's handler goes on.
    }
}

}  // namespace cg
