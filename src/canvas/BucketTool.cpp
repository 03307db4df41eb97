#include "canvas/BucketTool.h"

#include "audio/SoundEffects.h"
#include "canvas/CanvasHistory.h"
#include "palette/Palette.h"

namespace cg {
namespace {

constexpr const char* kSplashSound = "\\SOUND\\SVPLAVA.WAV";

// The pages' outlines are black, and the darkest reds (1, 0, 0) .. (9, 0, 0) count with them: a
// press on such a pixel never fills. The palette's black is (30, 30, 30), so areas the child
// painted black stay fillable.
bool IsOutlineColour(std::int32_t colour) { return colour >= 0 && colour <= 9; }

}  // namespace

BucketTool::BucketTool(Canvas& canvas, CanvasHistory& history, const Palette& palette, const SoundEffects& sounds)
    : canvas_(canvas), history_(history), palette_(palette), sounds_(sounds) {}

void BucketTool::Press(MouseButton button, int x, int y) {
    if (button == MouseButton::Left) {
        canvas_.SetFillColor(palette_.CurrentColour());
        const std::int32_t seed = canvas_.Point(x, y);
        if (IsOutlineColour(seed)) return;  // no fill and no sound
        const CanvasChange fill(history_);
        canvas_.FloodFill(x, y, Pixel(seed));
    }
    // The splash also answers a right or middle press, which fills nothing.
    sounds_.Play(kSplashSound);
}

}  // namespace cg
