#pragma once
#include "canvas/Canvas.h"
#include "canvas/Tool.h"
#include "canvas/ToolParts.h"

namespace cg {

// The pages' outlines are black, and the darkest reds (1, 0, 0) .. (9, 0, 0) count with them: a
// press on such a pixel never fills. The palette's black is (30, 30, 30), so areas the child
// painted black stay fillable.
constexpr bool IsOutline(Colour colour) { return colour.b == 0 && colour.g == 0 && colour.r <= 9; }

// Floods the area under a left press with the current colour, with a splash.
class BucketTool : public Tool {
public:
    explicit BucketTool(const ToolParts& parts);

    void Press(MouseButton button, std::int32_t x, std::int32_t y) override;
    void Move(MouseButtons, float, float) override {}
    void Release(MouseButton) override {}

private:
    Canvas& canvas_;
    CanvasHistory& history_;
    CurrentColour colour_;
    const EffectSound& sounds_;
};

}  // namespace cg
