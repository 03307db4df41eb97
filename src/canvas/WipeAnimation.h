#pragma once
#include <cstdint>

#include "canvas/WipePasses.h"

namespace cg {

class Canvas;
class Window;

// The pace of the sweep. Painting a pass pixel by pixel takes a few milliseconds on any machine
// of today, far too quick to watch; the steps are instead spread over a steady time, and the
// screen is shown once per display frame with the steps that fell due by then.
inline constexpr std::uint64_t kWipePassMs = 900;
inline constexpr double kWipeFrameMs = 1000.0 / 60;

// Paints the pattern's passes white onto the canvas's screen layer (AutoRedraw must be off, or
// the pixels land in the image), holding the thread from the first step to the last: no event
// and no timer tick is handled meanwhile; the platform keeps them queued.
void AnimateWipe(Window& window, Canvas& canvas, const WipePattern& pattern);

}  // namespace cg
