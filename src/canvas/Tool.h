#pragma once
#include <cstdint>

#include "toolkit/Mouse.h"

namespace cg {

// What the pointer does on the page while a tool is chosen. Positions are in canvas pixels: a
// press in whole pixels, where every stroke starts whatever the tool, and a move as the pointer
// reports it, so a line can follow it between pixels.
class Tool {
public:
    virtual ~Tool() = default;
    virtual void Press(MouseButton button, std::int32_t x, std::int32_t y) = 0;
    virtual void Move(MouseButtons held, float x, float y) = 0;
    virtual void Release(MouseButton button) = 0;
};

}  // namespace cg
