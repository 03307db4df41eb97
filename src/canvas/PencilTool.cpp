#include "canvas/PencilTool.h"

#include "canvas/CanvasHistory.h"
#include "canvas/PointerRounding.h"

namespace cg {

void PencilTool::StartAt(std::int32_t x, std::int32_t y) {
    lastX_ = x;
    lastY_ = y;
}

void PencilTool::BeginStroke(std::int32_t x, std::int32_t y) {
    StartAt(x, y);
    history_.BeginStep();
}

// A stroke that goes on after its step was ended (an undo while the button is held) is a step
// of its own.
void PencilTool::DrawTo(float x, float y) {
    if (!history_.StepOpen()) history_.BeginStep();
    canvas_.SetPenColour(colour_());
    canvas_.Line(lastX_, lastY_, x, y);
    StartAt(RoundHalfEven(x), RoundHalfEven(y));
}

void PencilTool::EndStroke() { history_.EndStep(); }

}  // namespace cg
