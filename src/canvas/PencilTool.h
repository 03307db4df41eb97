#pragma once
#include <cstdint>

#include "canvas/Tool.h"
#include "canvas/ToolParts.h"

namespace cg {

// Draws a line in the current colour while the left button is held: a press of the left button
// begins a stroke, one step of the history until the button is let go, however long.
class PencilTool : public Tool {
public:
    explicit PencilTool(const ToolParts& parts)
        : canvas_(parts.canvas), history_(parts.history), colour_(parts.colour), stroke_(parts.stroke) {}

    void Press(MouseButton button, std::int32_t x, std::int32_t y) override;
    // The left button alone draws; any other combination is an ordinary move.
    void Move(MouseButtons held, float x, float y) override;
    void Release(MouseButton button) override;

private:
    Canvas& canvas_;
    CanvasHistory& history_;
    CurrentColour colour_;
    StrokePoint& stroke_;
};

}  // namespace cg
