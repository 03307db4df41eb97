#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/Typesetter.h"

namespace cg {

// A text set into a box: the size it came out at and its lines, top to bottom.
struct FittedText {
    TextStyle style;
    std::vector<std::string> lines;
    int width = 0, height = 0;  // of the lines together, set one under the other
    bool fits = false;          // false: even the smallest size spills out of the box
};

// The smallest size a text is ever set at: below it a grown-up can no longer read it.
inline constexpr int kSmallestTextSize = 9;

// Sets `text` in a box `width` x `height`: at its own size on one line if it fits, else on one
// line a little smaller (down to four fifths), else broken into lines at spaces (or between the
// characters of scripts written without them) at the largest size whose lines all fit, down to
// kSmallestTextSize. A text that fits nowhere comes back at the smallest size, marked so.
FittedText FitText(Typesetter& typesetter, std::string_view text, const TextStyle& style, int width, int height);

// The text broken greedily into lines no wider than `width` at that style; a word wider than
// the box stands on a line of its own.
std::vector<std::string> BreakLines(Typesetter& typesetter, std::string_view text, const TextStyle& style, int width);

}  // namespace cg
