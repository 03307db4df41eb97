#include <algorithm>

#include "toolkit/Window.h"

namespace cg {
namespace {

constexpr Pixel kWindowColour = PixelOf(Colour{255, 255, 255});  // flat boxes: the system window colour
constexpr Pixel kFaceColour = PixelOf(Colour{240, 240, 240});    // the others: the standard face colour

void Fill(Frame& frame, ScreenRect r, Pixel colour) {
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(frame.pixels.begin() + std::ptrdiff_t(y) * Frame::kWidth + r.left, std::max(0, r.Width()), colour);
}

// Copies the source picture, placed with its top-left corner at (left, top), into the frame
// within `clip` only.
void Blit(Frame& frame, const Pixel* source, int width, int height, int left, int top, ScreenRect clip) {
    const ScreenRect area = clip.Intersect({left, top, left + width, top + height});
    if (area.Empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = source + std::ptrdiff_t(y - top) * width + (area.left - left);
        Pixel* to = frame.pixels.data() + std::ptrdiff_t(y) * Frame::kWidth + area.left;
        for (int x = 0; x < area.Width(); ++x) to[x] = WithoutAlpha(from[x]);
    }
}

// Lays a picture whose alpha says how much of each pixel shows over what the frame holds there.
void Blend(Frame& frame, const Picture& over, int left, int top, ScreenRect clip) {
    const ScreenRect area = clip.Intersect({left, top, left + over.width, top + over.height});
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = over.pixels.data() + std::ptrdiff_t(y - top) * over.width + (area.left - left);
        Pixel* to = frame.pixels.data() + std::ptrdiff_t(y) * Frame::kWidth + area.left;
        for (int x = 0; x < area.Width(); ++x) {
            const Pixel a = from[x] >> 24;
            if (a == 0) continue;
            if (a == 255) {
                to[x] = WithoutAlpha(from[x]);
                continue;
            }
            Pixel mixed = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const Pixel s = (from[x] >> shift) & 0xFF, d = (to[x] >> shift) & 0xFF;
                mixed |= ((s * a + d * (255 - a) + 127) / 255) << shift;
            }
            to[x] = mixed;
        }
    }
}

// The words over a picture whose top-left corner lies at (left, top).
void BlendWords(Frame& frame, const Lettering::Words& words, int left, int top, ScreenRect clip) {
    if (words.picture != nullptr) Blend(frame, *words.picture, left + words.left, top + words.top, clip);
}

bool Drawn(const Control& c) { return c.Visible() && c.IsPointerTarget(); }

// What a drawn control paints over, every pixel of it: its whole box, since a picture that does
// not cover the box goes over the face colour, except a drawing surface, whose pixels may cover less.
ScreenRect PaintedArea(const Control& c) {
    const ScreenRect box = c.Bounds();
    const std::optional<Control::OwnPixels> own = c.ShownPixels();
    if (!own) return box;
    return box.Intersect({box.left, box.top, box.left + own->width, box.top + own->height});
}

}  // namespace

void Window::Compose(Frame& frame) const { Compose(frame, ScreenRect{0, 0, Frame::kWidth, Frame::kHeight}); }

// Only the pixels inside `part` are drawn; the rest of the frame is left as it was.
void Window::Compose(Frame& frame, const ScreenRect& part) const {
    const ScreenRect clip = part.Intersect({0, 0, Frame::kWidth, Frame::kHeight});
    if (clip.Empty()) return;
    // Nothing under a control that paints all of `clip` can show there (a fill repaints only the
    // canvas, which would otherwise go over the background drawn first): drawing starts with the
    // topmost such control.
    std::size_t drawnFrom = controls_.size();  // one past the lowest control drawn
    bool hidden = false;                       // the background
    for (std::size_t i = 0; i < controls_.size() && !hidden; ++i)
        if (Drawn(*controls_[i]) && PaintedArea(*controls_[i]).Contains(clip)) {
            drawnFrom = i + 1;
            hidden = true;
        }
    if (!hidden) {
        // The backgrounds fill the whole scene; black shows only where a smaller one leaves a gap.
        const bool backgroundCovers = background_ && background_->width >= Frame::kWidth && background_->height >= Frame::kHeight;
        if (!backgroundCovers) Fill(frame, clip, 0);
        if (background_) Blit(frame, background_->pixels.data(), background_->width, background_->height, 0, 0, clip);
        if (background_ && lettering_) BlendWords(frame, lettering_->WordsOver(*background_), 0, 0, clip);
    }
    // Bottom of the stack first, so the controls listed first end up on top.
    for (std::size_t i = drawnFrom; i-- > 0;) {
        const Control& c = *controls_[i];
        if (!Drawn(c)) continue;
        const ScreenRect box = c.Bounds();
        const ScreenRect boxClip = box.Intersect(clip);
        if (boxClip.Empty()) continue;
        if (const std::optional<Control::OwnPixels> own = c.ShownPixels()) {
            Blit(frame, own->pixels, own->width, own->height, box.left, box.top, boxClip);
            continue;
        }
        const PictureRef& picture = c.GetPicture();
        const bool covered = picture && picture->width >= c.Width() && picture->height >= c.Height();
        if (!covered) Fill(frame, boxClip, c.Flat() ? kWindowColour : kFaceColour);
        if (picture) Blit(frame, picture->pixels.data(), picture->width, picture->height, box.left, box.top, boxClip);
        if (picture && lettering_) BlendWords(frame, lettering_->WordsOver(*picture), box.left, box.top, boxClip);
    }
}

}  // namespace cg
