#pragma once
#include <cstdint>

#include "canvas/CurrentColour.h"
#include "canvas/Canvas.h"

namespace cg {

class CanvasHistory;

// Draws a line in the current colour while the left button is held.
class PencilTool {
public:
    PencilTool(Canvas& canvas, CanvasHistory& history, CurrentColour colour)
        : canvas_(canvas), history_(history), colour_(std::move(colour)) {}

    // Where the next stroke starts, in whole canvas pixels.
    void StartAt(std::int32_t x, std::int32_t y);
    // A press with the pencil: a stroke begins, one step of the history until it ends.
    void BeginStroke(std::int32_t x, std::int32_t y);
    // A line from where the stroke is to (x, y), which becomes where it is.
    void DrawTo(float x, float y);
    void EndStroke();
    std::int32_t X() const { return lastX_; }
    std::int32_t Y() const { return lastY_; }

private:
    Canvas& canvas_;
    CanvasHistory& history_;
    CurrentColour colour_;
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
};

}  // namespace cg
