#include "toolkit/Control.h"

#include "toolkit/Window.h"

namespace cg {

Control::Control(Window& window, std::string name, ControlKind kind)
    : window_(window), name_(std::move(name)), kind_(kind) {}

ScreenRect Control::Bounds() const {
    const int left = int(left_), top = int(top_);
    return {left, top, left + width_, top + height_};
}

void Control::Changed() { Changed({0, 0, width_, height_}); }

void Control::Changed(const ScreenRect& part) {
    if (!visible_ || !IsPointerTarget()) return;
    const ScreenRect bounds = Bounds();
    window_.Invalidate(part.Offset(bounds.left, bounds.top).Intersect(bounds));
}

// A move or a new size redraws where the control was and where it is now.
void Control::SetLeft(float left) {
    if (left == left_) return;
    Changed();
    left_ = left;
    Changed();
    window_.PointerLookChanged();
}

void Control::SetTop(float top) {
    if (top == top_) return;
    Changed();
    top_ = top;
    Changed();
    window_.PointerLookChanged();
}

void Control::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    Changed();
    width_ = width;
    height_ = height;
    Changed();
    window_.PointerLookChanged();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    if (IsPointerTarget()) window_.Invalidate(Bounds());
    visible_ = visible;
    window_.ControlAvailabilityChanged(*this);
}

// Enabled or not, a control looks the same.
void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    window_.ControlAvailabilityChanged(*this);
}

void Control::SetCursor(CursorKind cursor) {
    cursor_ = cursor;
    window_.PointerLookChanged();
}

void Control::SetMouseIcon(PictureRef icon) {
    mouseIcon_ = std::move(icon);
    cursor_ = CursorKind::Custom;
    window_.PointerLookChanged();
}

void Control::SetPicture(PictureRef picture) {
    // Hover handlers set the same cached picture again on every mouse move; only a different
    // picture needs a new frame.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Changed();
}

bool Control::Contains(float x, float y) const {
    return x >= left_ && y >= top_ && x < left_ + float(width_) && y < top_ + float(height_);
}

}  // namespace cg
