#pragma once
#include "canvas/BucketTool.h"
#include "canvas/PencilTool.h"
#include "ui/Controls.h"

namespace cg {

class CanvasHistory;
class Folders;

enum class Tool { Bucket, Pencil };

// The two tool buttons and what a press or a move on the canvas does with the tool chosen.
class CanvasTools {
public:
    CanvasTools(const Controls& controls, const Folders& folders, CanvasHistory& history, CurrentColour colour, const EffectSound& sounds);

    Tool Current() const { return current_; }
    // Where a pencil stroke goes on from, in whole canvas pixels: the last press or pencil move.
    std::int32_t StrokeX() const { return pencil_.X(); }
    std::int32_t StrokeY() const { return pencil_.Y(); }

private:
    void Choose(Tool tool);
    void OnCanvasPress(MouseButton button, float x, float y);
    void OnCanvasMove(MouseButtons held, float x, float y);
    void OnCanvasRelease(MouseButton button);

    const Controls& controls_;
    const Folders& folders_;
    BucketTool bucket_;
    PencilTool pencil_;
    Tool current_ = Tool::Bucket;
};

}  // namespace cg
