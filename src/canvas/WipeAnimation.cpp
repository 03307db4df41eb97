#include "canvas/WipeAnimation.h"

#include <algorithm>
#include <cmath>

#include "canvas/Canvas.h"
#include "toolkit/Window.h"

namespace cg {
namespace {

constexpr Colour kWhite{255, 255, 255};

// The steps of one pass fall due evenly over kWipePassMs, so the still second half of the
// alternate-rows pass lasts as long as its painting half.
void AnimatePass(Window& window, Canvas& canvas, WipePass pass) {
    Platform& platform = window.GetPlatform();
    const std::uint64_t start = platform.NowMs();
    int painted = 0;
    for (int frame = 1; painted < kWipeStepsPerPass; ++frame) {
        const double frameTime = frame * kWipeFrameMs;
        platform.SleepUntil(start + std::uint64_t(std::ceil(frameTime)));
        // At least one frame's worth of steps per frame, so a clock that stands still cannot
        // hold the sweep for ever.
        const double elapsed = std::max(double(platform.NowMs() - start), frameTime);
        const int due = elapsed >= double(kWipePassMs)
                            ? kWipeStepsPerPass
                            : int(double(kWipeStepsPerPass) * elapsed / double(kWipePassMs));
        for (; painted < due; ++painted) {
            const WipeStep step = WipePassStep(pass, painted);
            canvas.PaintPixel(step.x, step.y, kWhite);
        }
        window.RenderNow();
    }
}

}  // namespace

void AnimateWipe(Window& window, Canvas& canvas, const WipePattern& pattern) {
    AnimatePass(window, canvas, pattern.first);
    if (pattern.second) AnimatePass(window, canvas, *pattern.second);
}

}  // namespace cg
