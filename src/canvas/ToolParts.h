#pragma once
#include <cstdint>

#include "canvas/CurrentColour.h"

namespace cg {

class Canvas;
class CanvasHistory;
class EffectSound;

// Where a stroke goes on from, in whole canvas pixels: every press sets it, whatever the tool.
struct StrokePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// What a tool may work with: the page, its history, the colour chosen, the sounds, and the
// stroke's point.
struct ToolParts {
    Canvas& canvas;
    CanvasHistory& history;
    CurrentColour colour;
    const EffectSound& sounds;
    StrokePoint& stroke;
};

}  // namespace cg
