#pragma once
#include <vector>

#include "toolkit/Control.h"

namespace cg {

// The drawing surface: a persistent image that the fill, the pencil and page loads change, and a
// screen-only layer that pixels go to while AutoRedraw is off (the wipe draws there, leaving the
// image as it was until the next page load).
class Canvas : public Control {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 600;
    static constexpr int kPenWidth = 3;

    Canvas(Window& window, std::string name);

    // Loading a picture replaces the whole image: the picture is drawn from the top-left corner
    // over the window colour and clipped, so the image stays 750 x 600 whatever the file held.
    // The canvas keeps of the picture only where it came from (GetPicture, PicturePath).
    void SetPicture(PictureRef picture) override;

    // A picture of the persistent image (colours 0x00BBGGRR).
    PictureRef Image() const;

    // The colour of an image pixel, 0x00BBGGRR; -1 for a point outside the image.
    std::int32_t Point(int x, int y) const;

    void SetFillColor(Pixel colour) { fillColour_ = colour & kColourMask; }
    void SetForeColor(Pixel colour) { foreColour_ = colour & kColourMask; }
    Pixel FillColor() const { return fillColour_; }
    Pixel ForeColor() const { return foreColour_; }

    // Paints the 4-connected area of `seed` that holds (x, y) with the fill colour.
    void FloodFill(int x, int y, Pixel seed);

    // Replaces the image pixels of `part` (within the canvas) with `pixels`, row by row.
    void WriteImage(const ScreenRect& part, const std::vector<Pixel>& pixels);

    // A solid stroke of the pen's width with round ends, in the fore colour, clipped at the edges.
    void Line(double x1, double y1, double x2, double y2);

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    // One pixel through the device context: into the image while AutoRedraw is on, otherwise
    // straight to the screen. A pixel outside the canvas paints nothing.
    void PaintPixel(int x, int y, Pixel colour);

    // What the screen shows of the canvas right now.
    const std::vector<Pixel>& ScreenPixels() const { return autoRedraw_ ? image_ : screen_; }
    const std::vector<Pixel>& ImagePixels() const { return image_; }

private:
    std::vector<Pixel> image_;
    std::vector<Pixel> screen_;
    bool autoRedraw_ = true;
    Pixel fillColour_ = 0;
    Pixel foreColour_ = 0;
};

}  // namespace cg
