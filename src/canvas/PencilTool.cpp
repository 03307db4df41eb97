#include "canvas/PencilTool.h"

#include "canvas/PointerRounding.h"
#include "palette/Palette.h"

namespace cg {

void PencilTool::StartAt(std::int32_t x, std::int32_t y) {
    lastX_ = x;
    lastY_ = y;
}

void PencilTool::DrawTo(float x, float y) {
    canvas_.SetForeColor(palette_.CurrentColour());
    canvas_.Line(lastX_, lastY_, x, y);
    StartAt(RoundHalfEven(x), RoundHalfEven(y));
}

}  // namespace cg
