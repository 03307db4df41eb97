#include "canvas/BucketTool.h"

#include "audio/EffectSound.h"
#include "canvas/CanvasHistory.h"
#include "ui/Assets.h"

namespace cg {

BucketTool::BucketTool(const ToolParts& parts)
    : canvas_(parts.canvas), history_(parts.history), colour_(parts.colour), sounds_(parts.sounds) {}

void BucketTool::Press(MouseButton button, std::int32_t x, std::int32_t y) {
    if (button == MouseButton::Left) {
        canvas_.SetFillColour(colour_());
        const std::optional<Colour> pressed = canvas_.ColourAt(x, y);
        if (pressed && IsOutline(*pressed)) return;  // no fill and no sound
        std::vector<RowSpan> painted;
        if (const std::optional<Colour> was = canvas_.FloodFill(x, y, &painted)) history_.RecordFill(painted, *was);
    }
    // The splash also answers a right or middle press, which fills nothing.
    sounds_.Play(asset::kSplashSound);
}

}  // namespace cg
