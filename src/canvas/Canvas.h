#pragma once
#include <optional>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/FloodFill.h"
#include "toolkit/Window.h"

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

    // A picture of the persistent image (alpha zero, as the canvas keeps it).
    PictureRef Image() const;

    // The colour of an image pixel; none for a point outside the image.
    std::optional<Colour> ColourAt(int x, int y) const;

    void SetFillColour(Colour colour) { fillColour_ = colour; }
    void SetPenColour(Colour colour) { penColour_ = colour; }

    // Paints the 4-connected area of one colour that holds (x, y) with the fill colour. Returns
    // the colour painted over, none when nothing changed; `painted`, when given, receives the runs
    // of each row painted.
    std::optional<Colour> FloodFill(int x, int y, std::vector<RowSpan>* painted = nullptr);

    // Replaces the image pixels of `part` (within the canvas) with stored `pixels`, row by row.
    void WriteImage(const ScreenRect& part, const std::vector<Pixel>& pixels);

    // A solid stroke of the pen's width with round ends, in the pen colour, clipped at the edges.
    void Line(double x1, double y1, double x2, double y2);

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    // One pixel through the device context: into the image while AutoRedraw is on, otherwise
    // straight to the screen. A pixel outside the canvas paints nothing.
    // Inline, so the colour becomes a stored pixel where it is known: the wipe paints 450 000
    // pixels a pass, and a colour handed through a call costs a third again as much.
    void PaintPixel(int x, int y, Colour colour) { PaintStoredPixel(x, y, PixelOf(colour)); }

    // The image is kept as stored pixels (PixelOf, alpha zero) rather than as Colours: the fill
    // compares and paints four words at a time, and the history, the checkpoint and the screen
    // copy and compare whole rows as they are.
    // What the screen shows of the canvas right now.
    const std::vector<Pixel>& ScreenPixels() const { return autoRedraw_ ? image_ : screen_; }
    // The persistent image.
    const std::vector<Pixel>& ImagePixels() const { return image_; }
    std::optional<OwnPixels> ShownPixels() const override { return OwnPixels{ScreenPixels().data(), kWidth, kHeight}; }

private:
    void PaintStoredPixel(int x, int y, Pixel pixel);

    std::vector<Pixel> image_;
    std::vector<Pixel> screen_;
    bool autoRedraw_ = true;
    Colour fillColour_;
    Colour penColour_;
};

// Adds a canvas to the window, below the controls added before it.
Canvas& AddCanvas(Window& window, const std::string& name);

}  // namespace cg
