#include "toolkit/Canvas.h"

#include <algorithm>

#include "toolkit/FloodFill.h"
#include "toolkit/PenLine.h"
#include "toolkit/Window.h"

namespace cg {
namespace {
constexpr Pixel kWindowColour = Rgb(255, 255, 255);
}

Canvas::Canvas(Window& window, std::string name)
    : Control(window, std::move(name), ControlKind::Canvas), image_(std::size_t(kWidth) * kHeight, kWindowColour) {}

void Canvas::SetPicture(PictureRef picture) {
    std::fill(image_.begin(), image_.end(), kWindowColour);
    if (picture) {
        const int w = std::min(picture->width, kWidth), h = std::min(picture->height, kHeight);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image_[std::size_t(y) * kWidth + std::size_t(x)] = picture->at(x, y) & kColourMask;
    }
    if (!autoRedraw_) screen_ = image_;
    // The same page loaded again still wipes what was painted on it: always a new frame.
    Changed();
    Control::SetPicture(std::move(picture));
}

PictureRef Canvas::Image() const {
    auto snapshot = std::make_shared<Picture>(kWidth, kHeight);
    snapshot->pixels = image_;
    return snapshot;
}

std::int32_t Canvas::Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return -1;
    return std::int32_t(image_[std::size_t(y) * kWidth + std::size_t(x)] & kColourMask);
}

void Canvas::FloodFill(int x, int y, Pixel seed) {
    if (FloodFillSurface(image_.data(), kWidth, kHeight, x, y, seed, fillColour_) > 0) Changed();
}

void Canvas::Line(double x1, double y1, double x2, double y2) {
    DrawPenLine(image_.data(), kWidth, kHeight, x1, y1, x2, y2, kPenWidth, foreColour_);
    Changed();
}

void Canvas::SetAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    if (on) {
        screen_.clear();
        screen_.shrink_to_fit();
    } else {
        screen_ = image_;
    }
    Changed();
}

void Canvas::SetPixelV(int x, int y, Pixel colour) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    (autoRedraw_ ? image_ : screen_)[std::size_t(y) * kWidth + std::size_t(x)] = colour & kColourMask;
    Changed();
}

}  // namespace cg
