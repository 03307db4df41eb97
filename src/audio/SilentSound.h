#pragma once
#include "audio/MusicSystem.h"
#include "audio/SoundPlayer.h"
#include "toolkit/ToolkitError.h"

namespace cg {

// What the program uses when no audio device could be opened: effects are skipped and the music
// layer cannot be made, so the music button stays off quietly.
class SilentSoundPlayer : public SoundPlayer {
public:
    void PlayAsync(const std::string&) override {}
};

class SilentMusicSystem : public MusicSystem {
public:
    std::shared_ptr<MusicSession> OpenSession() override { throw ToolkitError("no audio device"); }
};

}  // namespace cg
