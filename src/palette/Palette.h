#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "toolkit/Colour.h"
#include "toolkit/Control.h"
#include "ui/Controls.h"

namespace cg {

class Folders;
class EffectSound;

// The twelve crayons along the bottom: a click chooses the colour and plays its sound, the
// chosen crayon shows its "chosen" picture, and the one under the pointer lights up.
class Palette {
public:
    Palette(const std::array<Control*, kSwatchCount>& swatches, const Folders& folders, const EffectSound& sounds);

    // Red, until a crayon is chosen.
    Colour CurrentColour() const { return colour_; }
    // The crayon chosen last, none before the first click.
    std::optional<std::size_t> Chosen() const { return chosen_; }
    // Every crayon at rest: its normal picture, or the chosen one's. The first picture that
    // cannot be read ends it, leaving the ones before it in place.
    void ShowAtRest();

private:
    enum class Look { Normal, Highlight, Chosen };
    void OnClick(std::size_t swatch);
    void OnMouseMove(std::size_t swatch);
    // One of the crayon's three pictures; the chosen picture wins over `look` while it is chosen.
    void Show(std::size_t swatch, Look look);

    const std::array<Control*, kSwatchCount>& swatches_;
    const Folders& folders_;
    const EffectSound& sounds_;
    Colour colour_;
    std::optional<std::size_t> chosen_;  // none until the first click: no crayon looks chosen
};

}  // namespace cg
