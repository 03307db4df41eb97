#include "toolkit/Control.h"

#include "toolkit/Window.h"

namespace cg {

Control::Control(Window& window, std::string name, ControlKind kind)
    : window_(window), name_(std::move(name)), kind_(kind) {}

void Control::Changed() { window_.Invalidate(); }

void Control::SetLeft(float left) {
    left_ = left;
    Changed();
}

void Control::SetTop(float top) {
    top_ = top;
    Changed();
}

void Control::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    Changed();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
    window_.ControlAvailabilityChanged(*this);
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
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
