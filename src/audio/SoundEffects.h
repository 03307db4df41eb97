#pragma once
#include <filesystem>

#include "audio/EffectSound.h"
#include "toolkit/Control.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;
class SoundPlayer;

// The short sounds of the swatches, the bucket and the eraser, and the loudspeaker button that
// switches all of them off and on. The music is not theirs to touch.
class SoundEffects final : public EffectSound {
public:
    SoundEffects(SoundPlayer& player, const Folders& folders, Control& soundButton);

    bool On() const { return on_; }
    // Plays a sound of the data folder (asset::kSplashSound, say) when the effects are on.
    void Play(const std::filesystem::path& sound) const override;

private:
    SoundPlayer& player_;
    const Folders& folders_;
    bool on_ = true;
    RollOver look_;
};

}  // namespace cg
