#pragma once
#include <vector>

#include "toolkit/ScreenRect.h"

namespace cg {

// The parts of the scene that changed since the last frame: a few rectangles within the scene's
// bounds. Rectangles that touch are merged; past a handful, all of them become their bounding
// box, since beyond that the bookkeeping costs more than the pixels it saves.
class DirtyRegion {
public:
    static constexpr int kMaxRects = 8;

    explicit DirtyRegion(ScreenRect bounds) : bounds_(bounds) {}

    void Add(ScreenRect rect);
    void AddAll() { Add(bounds_); }
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }
    const std::vector<ScreenRect>& Rects() const { return rects_; }

private:
    ScreenRect bounds_;
    std::vector<ScreenRect> rects_;
};

}  // namespace cg
