#include "audio/SoundEffects.h"

#include "audio/SoundPlayer.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {

SoundEffects::SoundEffects(SoundPlayer& player, const Folders& folders, Control& soundButton)
    : player_(player),
      folders_(folders),
      look_(soundButton, folders, [this] { return RollOver::PicturesOf(AssetsOf("soundButton", on_ ? "on" : "off")); }) {
    // A sound already playing runs to its end; the button's picture follows at the next mouse move.
    soundButton.Click = [this] { on_ = !on_; };
}

void SoundEffects::Play(const std::filesystem::path& sound) const {
    if (on_) player_.PlayAsync(folders_.Asset(sound));
}

}  // namespace cg
