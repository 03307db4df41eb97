#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/ScreenRect.h"

namespace cg {

// Scales the scene onto a screen of another size, its aspect kept and centred, one screen
// rectangle at a time. Each screen pixel is the average of the scene pixels under it, weighted by
// how much of it each covers: enlarged, every scene pixel keeps its true width (nearest-pixel
// scaling draws some one screen pixel wide and some two) and an edge is blended over at most one
// screen pixel, so lines stay as sharp as the screen allows; at a whole-number scale it is an exact
// copy of each pixel. A screen pixel depends only on where it lies, so scaling a part gives the
// very pixels that scaling the whole scene gives there: only what changed needs scaling again.
class SceneScaler {
public:
    // How the screen's 32-bit pixels hold the colours: red in the low byte as in the scene, or
    // in the third byte (X11's and most desktops' own order).
    enum class RedAt { LowByte, ThirdByte };

    SceneScaler(int sceneWidth, int sceneHeight, int screenWidth, int screenHeight, RedAt redAt);

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // Where the scaled scene lies on the screen.
    ScreenRect Area() const { return area_; }
    // The screen outside the scene: the letterbox bars, none when the scene fills the screen.
    std::vector<ScreenRect> Bars() const;
    // The screen pixels whose colour depends on the scene pixels of sceneRect.
    ScreenRect ScreenPartOf(const ScreenRect& sceneRect) const;

    // Draws the part of the scaled scene that lies in screenPart (within Area()) into the screen,
    // whose rows are screenPitch bytes apart. The screen's pixels come out opaque.
    void Scale(const Pixel* scene, const ScreenRect& screenPart, void* screen, int screenPitch);
    // Fills rect of the screen with one colour (0xBBGGRR, as in the scene).
    void Fill(const ScreenRect& rect, Pixel colour, void* screen, int screenPitch) const;

    // The colours the bars take from the scene, so that its sky and grass go on beside it rather
    // than end at a black edge: beside the scene, per row, the colour of its left edge there,
    // averaged over some rows above and below (so a detail at the edge leaves no streak), on both
    // sides alike (the right edge has the sun's rays); above and below it, the average colour of
    // its top and bottom rows.
    struct BarColours {
        std::vector<Pixel> besideRows;  // per scene row
        Pixel above = 0, below = 0;
        bool operator==(const BarColours&) const = default;
    };
    BarColours BarColoursOf(const Pixel* scene) const;
    void DrawBars(const BarColours& colours, void* screen, int screenPitch) const;

private:
    // Which source pixels make one screen pixel along one axis, and how much each counts.
    struct Axis {
        std::vector<int> first;             // per screen pixel: the first source pixel it covers
        std::vector<int> tapsAt;            // per screen pixel, and one more: where its weights start
        std::vector<std::uint16_t> weight;  // out of 256, summing to 256 per screen pixel
        int maxTaps = 1;

        Axis(int sourceLength, int screenLength);
        int Taps(int i) const { return tapsAt[std::size_t(i) + 1] - tapsAt[std::size_t(i)]; }
        // The first and one past the last screen pixel (area-relative) that read source [from, to).
        std::pair<int, int> ScreenSpanOf(int from, int to) const;
        // The first and one past the last source pixel that screen pixels [from, to) read.
        std::pair<int, int> SourceSpanOf(int from, int to) const {
            return {first[std::size_t(from)], first[std::size_t(to) - 1] + Taps(to - 1)};
        }
    };

    void ScaleRow(const Pixel* sceneRow, int left, int right, std::uint32_t* out);
    // Enlarged across, a row of a few runs of one colour (a colouring page, a flat background) is
    // drawn from its runs: the screen pixels that lie within a run are filled, and only those
    // across the edge between two runs are blended. FindRuns lists the runs of the scene pixels
    // [from, to) into runStarts_, remembering the last row asked about; false for a row of too
    // many runs to gain, which is left to the blend of every pixel.
    bool FindRuns(const Pixel* sceneRow, int from, int to);
    void DrawRuns(const Pixel* sceneRow, int left, int right, std::uint32_t* out) const;
    std::uint32_t ToScreen(std::uint32_t p) const;
    void ToScreenOrder(const Pixel* scene, int count, std::uint32_t* out) const;

    int sceneWidth_, sceneHeight_, screenWidth_, screenHeight_;
    RedAt redAt_;
    ScreenRect area_;
    Axis across_, down_;
    // Scene rows already scaled across for the part being drawn, by scene row modulo their count.
    std::vector<std::uint32_t> rows_;
    std::vector<int> rowHeld_;
    std::vector<const std::uint32_t*> rowAt_;  // where each held row lies: the ring or the screen
    std::vector<int> onlyRowOf_;  // per scene row, the first screen row that is only it, or -1
    std::vector<std::uint32_t> screenOrdered_;  // one scene row in the screen's order
    // Enlarged across: the two scene pixels each screen pixel of a row blends, and their
    // weights, repeated for each of a pixel's four bytes.
    std::vector<std::uint32_t> leftOfPair_, rightOfPair_;
    std::vector<std::uint16_t> leftByteWeights_, rightByteWeights_;
    // Enlarged across, per scene pixel j and one past the last: the first screen pixel that reads
    // no scene pixel before j, and the first that reads j or beyond as its last.
    std::vector<int> screenFrom_, screenUntil_;
    std::vector<int> runStarts_;  // of the row being scaled
    const Pixel* runsOf_ = nullptr;  // the row runStarts_ is about, while one part is drawn
    bool runsFound_ = false;
};

}  // namespace cg
