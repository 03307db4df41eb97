#pragma once
#include "toolkit/Colour.h"

namespace cg {

// Draws a solid stroke `penWidth` pixels wide with round ends from (x1, y1) to (x2, y2) into a
// row-major buffer of stored pixels (PixelOf: alpha zero): every pixel whose centre lies within penWidth / 2 of the segment takes
// `colour`, with no blending, so a later fill stops at the stroke. Consecutive segments sharing an
// end join without gaps. Clipped at the buffer's edges; coordinates that are not finite draw
// nothing.
void DrawPenLine(Pixel* pixels, int width, int height, double x1, double y1, double x2, double y2, int penWidth,
                 Colour colour);

}  // namespace cg
