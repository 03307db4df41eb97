#pragma once
#include <array>
#include <optional>

namespace cg {

// The sweeps of the eraser as pure sequences: a pass is a fixed number of steps, each naming one
// pixel to paint white; a step whose pixel lies below or beside the canvas paints nothing. The
// animation walks them; the tests check their order and coverage without a screen.
enum class WipePass { RowsDown, ColumnsRight, ColumnsLeft, RowsUp, AlternateRows };

inline constexpr int kWipeStepsPerPass = 450'000;

struct WipeStep {
    int x, y;
};

// The pixel of step `step` (0 .. kWipeStepsPerPass - 1) of a pass, in canvas coordinates. The
// alternate-rows pass runs on below the canvas (rows 600 .. 1198) in its second half, which is
// what makes its striped canvas stand still for a moment.
WipeStep WipePassStep(WipePass pass, int step);

// A pattern: its first pass, and the pass that follows it at once, if any.
struct WipePattern {
    WipePass first;
    std::optional<WipePass> second;
};

inline constexpr int kWipePatternCount = 8;

// Pattern n (1 .. 8).
const WipePattern& WipePatternNumber(int n);

}  // namespace cg
