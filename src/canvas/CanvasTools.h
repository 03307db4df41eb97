#pragma once
#include <memory>
#include <vector>

#include "canvas/Tool.h"
#include "canvas/ToolParts.h"
#include "ui/Controls.h"

namespace cg {

class CanvasHistory;
class Folders;

// The tools a child can choose; each is a row of the table in CanvasTools.cpp.
enum class ToolKind { Pencil, Bucket };

// The tool buttons, and the chosen tool, which the page's presses, moves and releases go to.
class CanvasTools {
public:
    CanvasTools(Window& window, const Controls& controls, const Folders& folders, CanvasHistory& history, CurrentColour colour,
                const EffectSound& sounds);

    ToolKind Current() const { return current_; }
    // Where a pencil stroke goes on from, in whole canvas pixels: the last press or pencil move.
    std::int32_t StrokeX() const { return stroke_.x; }
    std::int32_t StrokeY() const { return stroke_.y; }

private:
    void Choose(ToolKind tool);
    Tool& Chosen() const;

    const Controls& controls_;
    const Folders& folders_;
    StrokePoint stroke_;
    std::vector<std::unique_ptr<Tool>> tools_;  // in the table's order
    std::vector<Control*> buttons_;
    ToolKind current_ = ToolKind::Bucket;
};

}  // namespace cg
