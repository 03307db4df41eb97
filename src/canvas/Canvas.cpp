#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "toolkit/FloodFill.h"
#include "toolkit/PenLine.h"
#include "toolkit/Window.h"

namespace cg {
namespace {
constexpr Pixel kWindowColour = PixelOf(Colour{255, 255, 255});

// A canvas coordinate as a whole pixel, held within a pixel of the canvas so a stroke far beyond
// its edges converts safely.
int ClampedPixel(double v, int size) { return int(std::clamp(v, -1.0, double(size) + 1)); }

// The pixels a stroke can touch: its ends widened by the pen, and a pixel more for rounding.
ScreenRect StrokeArea(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return {};
    const double reach = Canvas::kPenWidth / 2.0 + 1;
    return {ClampedPixel(std::floor(std::min(x1, x2) - reach), Canvas::kWidth), ClampedPixel(std::floor(std::min(y1, y2) - reach), Canvas::kHeight),
            ClampedPixel(std::ceil(std::max(x1, x2) + reach), Canvas::kWidth) + 1, ClampedPixel(std::ceil(std::max(y1, y2) + reach), Canvas::kHeight) + 1};
}

// What the canvas keeps of a loaded picture besides the pixels it copied: where it came from.
PictureRef SourceOnly(const PictureRef& picture) {
    if (!picture) return nullptr;
    auto stub = std::make_shared<Picture>();
    stub->source = picture->source;
    return stub;
}
}

Canvas::Canvas(Window& window, std::string name)
    : Control(window, std::move(name), ControlKind::Canvas), image_(std::size_t(kWidth) * kHeight, kWindowColour) {}

void Canvas::SetPicture(PictureRef picture) {
    std::fill(image_.begin(), image_.end(), kWindowColour);
    if (picture) {
        const int w = std::min(picture->width, kWidth), h = std::min(picture->height, kHeight);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image_[std::size_t(y) * kWidth + std::size_t(x)] = WithoutAlpha(picture->at(x, y));
    }
    if (!autoRedraw_) screen_ = image_;
    // The same page loaded again still wipes what was painted on it: always a new frame.
    Changed();
    // The image is the canvas's own copy, so the decoded page need not stay in memory.
    Control::SetPicture(SourceOnly(picture));
}

PictureRef Canvas::Image() const {
    auto snapshot = std::make_shared<Picture>(kWidth, kHeight);
    snapshot->pixels = image_;
    return snapshot;
}

std::optional<Colour> Canvas::ColourAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return std::nullopt;
    return ColourOf(image_[std::size_t(y) * kWidth + std::size_t(x)]);
}

std::optional<Colour> Canvas::FloodFill(int x, int y, std::vector<RowSpan>* painted) {
    const std::optional<Colour> area = ColourAt(x, y);
    if (!area) return std::nullopt;
    std::vector<RowSpan> own;
    std::vector<RowSpan>& spans = painted != nullptr ? *painted : own;
    spans.clear();
    if (FloodFillSurface(image_.data(), kWidth, kHeight, x, y, *area, fillColour_, &spans) == 0) return std::nullopt;
    // Only the box around what was painted is shown again: filling the sun redraws the sun, not
    // every row it crosses from edge to edge.
    Changed(BoundsOf(spans));
    return area;
}

void Canvas::Line(double x1, double y1, double x2, double y2) {
    DrawPenLine(image_.data(), kWidth, kHeight, x1, y1, x2, y2, kPenWidth, penColour_);
    Changed(StrokeArea(x1, y1, x2, y2));
}

void Canvas::WriteImage(const ScreenRect& part, const std::vector<Pixel>& pixels) {
    const ScreenRect area = part.Intersect({0, 0, kWidth, kHeight});
    if (area != part || pixels.size() != std::size_t(part.Width()) * std::size_t(part.Height())) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto from = pixels.begin() + std::ptrdiff_t(y - area.top) * area.Width();
        std::copy(from, from + area.Width(), image_.begin() + std::ptrdiff_t(y) * kWidth + area.left);
        if (!autoRedraw_) std::copy(from, from + area.Width(), screen_.begin() + std::ptrdiff_t(y) * kWidth + area.left);
    }
    Changed(area);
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

Canvas& AddCanvas(Window& window, const std::string& name) { return window.Add(std::make_unique<Canvas>(window, name)); }

void Canvas::PaintStoredPixel(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    (autoRedraw_ ? image_ : screen_)[std::size_t(y) * kWidth + std::size_t(x)] = pixel;
    Changed({x, y, x + 1, y + 1});
}

}  // namespace cg
