#include "toolkit/DirtyRegion.h"

namespace cg {

void DirtyRegion::Add(ScreenRect rect) {
    rect = rect.Intersect(bounds_);
    if (rect.Empty()) return;
    // Pixel by pixel changes (the eraser's sweep) mostly land inside what is already there.
    for (const ScreenRect& r : rects_)
        if (r.Contains(rect)) return;
    // The merged rectangle may now touch others: merge until nothing touches it.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (!it->Touches(rect)) continue;
            rect = rect.Union(*it);
            rects_.erase(it);
            merged = true;
            break;
        }
    }
    rects_.push_back(rect);
    if (int(rects_.size()) > kMaxRects) {
        ScreenRect all;
        for (const ScreenRect& r : rects_) all = all.Union(r);
        rects_.assign(1, all);
    }
}

}  // namespace cg
