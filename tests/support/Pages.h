#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "canvas/Canvas.h"
#include "toolkit/Picture.h"

namespace cg::test {

// A blank page for the canvas with shapes drawn on it, for tests that need to know exactly which
// pixel holds which colour.
class PageBuilder {
public:
    PageBuilder() : page_(std::make_shared<Picture>(Canvas::kWidth, Canvas::kHeight, Colour{255, 255, 255})) {}

    // A filled rectangle, corners included.
    PageBuilder& Rect(int x0, int y0, int x1, int y1, Colour colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) page_->SetColour(x, y, colour);
        return *this;
    }
    // A one-pixel outline around the rectangle; its inside keeps its colour.
    PageBuilder& Frame(int x0, int y0, int x1, int y1, Colour colour) {
        Rect(x0, y0, x1, y0, colour).Rect(x0, y1, x1, y1, colour);
        return Rect(x0, y0, x0, y1, colour).Rect(x1, y0, x1, y1, colour);
    }
    PictureRef Build() const { return page_; }

private:
    std::shared_ptr<Picture> page_;
};

// A picture as the canvas holds it once loaded: clipped to the canvas, white beyond it.
inline std::vector<Pixel> PixelsOf(const PictureRef& picture) {
    std::vector<Pixel> out(std::size_t(Canvas::kWidth) * Canvas::kHeight, PixelOf(Colour{255, 255, 255}));
    for (int y = 0; y < std::min(Canvas::kHeight, picture->height); ++y)
        for (int x = 0; x < std::min(Canvas::kWidth, picture->width); ++x)
            out[std::size_t(y) * Canvas::kWidth + std::size_t(x)] = WithoutAlpha(picture->at(x, y));
    return out;
}

}  // namespace cg::test
