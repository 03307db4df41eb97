#include <algorithm>

#include "toolkit/Window.h"

namespace cg {
namespace {

constexpr Pixel kWindowColour = Rgb(255, 255, 255);  // flat boxes: the system window colour
constexpr Pixel kFaceColour = Rgb(240, 240, 240);    // the others: the standard face colour

struct Rect {
    int left, top, right, bottom;  // right and bottom exclusive
};

Rect Clip(Rect r) {
    return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, Frame::kWidth), std::min(r.bottom, Frame::kHeight)};
}

void Fill(Frame& frame, Rect r, Pixel colour) {
    r = Clip(r);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(frame.pixels.begin() + std::ptrdiff_t(y) * Frame::kWidth + r.left, std::max(0, r.right - r.left), colour);
}

// Copies `width` x `height` source pixels to (left, top), clipped to `clip` and the frame.
void Blit(Frame& frame, const Pixel* source, int sourceWidth, int width, int height, int left, int top, Rect clip) {
    clip = Clip(clip);
    const int x0 = std::max(left, clip.left), x1 = std::min(left + width, clip.right);
    const int y0 = std::max(top, clip.top), y1 = std::min(top + height, clip.bottom);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) {
        const Pixel* from = source + std::ptrdiff_t(y - top) * sourceWidth + (x0 - left);
        Pixel* to = frame.pixels.data() + std::ptrdiff_t(y) * Frame::kWidth + x0;
        for (int x = 0; x < x1 - x0; ++x) to[x] = from[x] & kColourMask;
    }
}

}  // namespace

void Window::Compose(Frame& frame) const {
    const Rect whole{0, 0, Frame::kWidth, Frame::kHeight};
    // The backgrounds fill the whole scene; black shows only where a smaller one leaves a gap.
    const bool backgroundCovers = background_ && background_->width >= Frame::kWidth && background_->height >= Frame::kHeight;
    if (!backgroundCovers) Fill(frame, whole, 0);
    if (background_) Blit(frame, background_->pixels.data(), background_->width, background_->width, background_->height, 0, 0, whole);
    // Bottom of the stack first, so the controls listed first end up on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const Control& c = **it;
        if (!c.Visible() || !c.IsPointerTarget()) continue;
        const int left = int(c.Left()), top = int(c.Top());
        const Rect box{left, top, left + c.Width(), top + c.Height()};
        if (c.Kind() == ControlKind::Canvas) {
            const auto& canvas = static_cast<const Canvas&>(c);
            Blit(frame, canvas.ScreenPixels().data(), Canvas::kWidth, Canvas::kWidth, Canvas::kHeight, left, top, box);
            continue;
        }
        const PictureRef& picture = c.GetPicture();
        const bool covered = picture && picture->width >= c.Width() && picture->height >= c.Height();
        if (!covered) Fill(frame, box, c.Flat() ? kWindowColour : kFaceColour);
        if (picture) Blit(frame, picture->pixels.data(), picture->width, picture->width, picture->height, left, top, box);
    }
}

}  // namespace cg
