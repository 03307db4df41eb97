#include "palette/Palette.h"

#include "audio/EffectSound.h"
#include "ui/Assets.h"
#include "ui/Folders.h"
#include "ui/Layout.h"

namespace cg {

Palette::Palette(const std::array<Control*, kSwatchCount>& swatches, const Folders& folders, const EffectSound& sounds)
    : swatches_(swatches), folders_(folders), sounds_(sounds), colour_(TheLayout().swatches.at(0).colour) {
    for (std::size_t s = 0; s < kSwatchCount; ++s) {
        swatches_[s]->Click = [this, s] { OnClick(s); };
        swatches_[s]->MouseMove = [this, s](MouseButtons, float, float) { OnMouseMove(s); };
    }
}

void Palette::OnClick(std::size_t swatch) {
    // Colour, sound and choice come first: a picture that fails to load ends the handler with the
    // new colour already chosen.
    colour_ = TheLayout().swatches[swatch].colour;
    sounds_.Play(AssetsOf(TheLayout().swatches[swatch].control).sound);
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
    const ControlAssets& pictures = AssetsOf(TheLayout().swatches[swatch].control);
    const std::string_view picture = look == Look::Chosen ? pictures.chosen : look == Look::Highlight ? pictures.hover : pictures.normal;
    swatches_[swatch]->SetPicture(folders_.LoadAsset(picture));
}

}  // namespace cg
