#pragma once
#include <string>
#include <unordered_map>

#include "audio/AudioDevice.h"
#include "audio/SoundPlayer.h"
#include "toolkit/Result.h"

struct Mix_Chunk;

namespace cg {

// Sound effects through SDL_mixer on the device's one channel: a new sound cuts off the one still
// playing, and the call returns at once. Decoded chunks are kept, keyed by file and checked
// against the file's size and modification time on every call, so a file deleted or replaced
// since is never played from memory. A missing or undecodable file, or a machine without a sound
// device, plays nothing and says nothing.
class MixerSoundPlayer : public SoundPlayer {
public:
    explicit MixerSoundPlayer(AudioDevice& device) : device_(device) {}
    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    void PlayAsync(const std::string& path) override;

private:
    struct Entry {
        long long size = -1;
        long long mtimeNs = 0;
        Mix_Chunk* chunk = nullptr;  // null: this version of the file did not decode
    };

    // The chunk for `file` as it is on disk now, or why it cannot be played. Both are called
    // holding the mixer lock.
    Result<Mix_Chunk*> Chunk(const std::string& file);
    void Release(Entry& entry);

    AudioDevice& device_;
    std::unordered_map<std::string, Entry> cache_;
};

}  // namespace cg
