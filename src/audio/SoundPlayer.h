#pragma once
#include <string>

namespace cg {

// Plays a short WAV file without blocking. A new sound cuts off the one still playing; a file that
// is missing or cannot be played is skipped without a sound or a message.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `path` is written the program's way (the asset folder + "\SOUND\..."); the player resolves it.
    virtual void PlayAsync(const std::string& path) = 0;
};

}  // namespace cg
