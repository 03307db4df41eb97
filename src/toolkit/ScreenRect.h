#pragma once
#include <algorithm>

namespace cg {

// A rectangle of whole pixels; right and bottom are exclusive, so an empty one has no area.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const ScreenRect&) const = default;

    ScreenRect Intersect(const ScreenRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    ScreenRect Union(const ScreenRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool Contains(const ScreenRect& o) const {
        return o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom;
    }
    // True when the two overlap or share an edge, so their union covers nothing else.
    bool Touches(const ScreenRect& o) const {
        return o.left <= right && left <= o.right && o.top <= bottom && top <= o.bottom;
    }
    ScreenRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

}  // namespace cg
