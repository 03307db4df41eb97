#include "canvas/PencilTool.h"

#include "canvas/Canvas.h"
#include "canvas/CanvasHistory.h"
#include "canvas/PointerRounding.h"

namespace cg {

void PencilTool::Press(MouseButton button, std::int32_t, std::int32_t) {
    if (button == MouseButton::Left) history_.BeginStep();
}

// A line from where the stroke is to (x, y), which becomes where it is. A stroke that goes on
// after its step was ended (an undo while the button is held) is a step of its own.
void PencilTool::Move(MouseButtons held, float x, float y) {
    if (held != MouseButton::Left) return;
    if (!history_.StepOpen()) history_.BeginStep();
    canvas_.SetPenColour(colour_());
    canvas_.Line(stroke_.x, stroke_.y, x, y);
    stroke_ = {RoundHalfEven(x), RoundHalfEven(y)};
}

void PencilTool::Release(MouseButton button) {
    if (button == MouseButton::Left) history_.EndStep();
}

}  // namespace cg
