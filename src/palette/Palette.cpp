#include "palette/Palette.h"

#include <string>

#include "assets/Folders.h"
#include "audio/SoundEffects.h"

namespace cg {

Palette::Palette(const std::array<PictureBox*, kSwatchCount>& swatches, const Folders& folders, const SoundEffects& sounds)
    : swatches_(swatches), folders_(folders), sounds_(sounds) {
    for (std::size_t s = 0; s < kSwatchCount; ++s) {
        swatches_[s]->Click = [this, s] { OnClick(s); };
        swatches_[s]->MouseMove = [this, s](MouseButtons, float, float) { OnMouseMove(s); };
    }
}

void Palette::OnClick(std::size_t swatch) {
    // Colour, sound and choice come first: a picture that fails to load ends the handler with the
    // new colour already chosen.
    colour_ = kSwatches[swatch].colour;
    sounds_.Play(kSwatches[swatch].sound);
    chosen_ = swatch;
    ShowAtRest();
}

// The pointer entering a crayon puts its two neighbours back, the left one first.
void Palette::OnMouseMove(std::size_t swatch) {
    Show(swatch, Look::Highlight);
    if (swatch > 0) Show(swatch - 1, Look::Normal);
    if (swatch + 1 < kSwatchCount) Show(swatch + 1, Look::Normal);
}

void Palette::ShowAtRest() {
    for (std::size_t s = 0; s < kSwatchCount; ++s) Show(s, Look::Normal);
}

void Palette::Show(std::size_t swatch, Look look) {
    if (chosen_ == swatch) look = Look::Chosen;
    const std::string literal = std::string("\\PICTURE\\BOJE") + char(look) + "_" + std::string(kSwatches[swatch].pictureNumber) + ".JPG";
    swatches_[swatch]->SetPicture(folders_.LoadAsset(literal));
}

}  // namespace cg
