#pragma once
#include "canvas/CurrentColour.h"
#include "canvas/Canvas.h"
#include "toolkit/Mouse.h"

namespace cg {

class CanvasHistory;
class EffectSound;

// The pages' outlines are black, and the darkest reds (1, 0, 0) .. (9, 0, 0) count with them: a
// press on such a pixel never fills. The palette's black is (30, 30, 30), so areas the child
// painted black stay fillable.
constexpr bool IsOutline(Colour colour) { return colour.b == 0 && colour.g == 0 && colour.r <= 9; }

// Floods the area under a left press with the current colour, with a splash.
class BucketTool {
public:
    BucketTool(Canvas& canvas, CanvasHistory& history, CurrentColour colour, const EffectSound& sounds);

    // (x, y) is the press in whole canvas pixels.
    void Press(MouseButton button, int x, int y);

private:
    Canvas& canvas_;
    CanvasHistory& history_;
    CurrentColour colour_;
    const EffectSound& sounds_;
};

}  // namespace cg
