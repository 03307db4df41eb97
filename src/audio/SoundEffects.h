#pragma once
#include <string_view>

#include "toolkit/Control.h"

namespace cg {

class Folders;
class SoundPlayer;

// The short sounds of the swatches, the bucket and the eraser, and the loudspeaker button that
// switches all of them off and on. The music is not theirs to touch.
class SoundEffects {
public:
    SoundEffects(SoundPlayer& player, const Folders& folders, PictureBox& soundButton);

    bool On() const { return on_; }
    // Plays an asset such as "\SOUND\CRVENA.WAV" when the effects are on.
    void Play(std::string_view literal) const;

private:
    SoundPlayer& player_;
    const Folders& folders_;
    bool on_ = true;
};

}  // namespace cg
