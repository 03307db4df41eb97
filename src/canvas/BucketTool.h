#pragma once
#include "toolkit/Canvas.h"
#include "toolkit/Mouse.h"

namespace cg {

class CanvasHistory;
class Palette;
class SoundEffects;

// Floods the area under a left press with the current colour, with a splash.
class BucketTool {
public:
    BucketTool(Canvas& canvas, CanvasHistory& history, const Palette& palette, const SoundEffects& sounds);

    // (x, y) is the press in whole canvas pixels.
    void Press(MouseButton button, int x, int y);

private:
    Canvas& canvas_;
    CanvasHistory& history_;
    const Palette& palette_;
    const SoundEffects& sounds_;
};

}  // namespace cg
