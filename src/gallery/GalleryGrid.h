#pragma once
#include <array>
#include <cstddef>

namespace cg {

// Where the gallery puts its 25 thumbnails: a 5 x 5 grid, thumbnail k (1 to 25) left to right,
// then top to bottom. The asset generator reads these figures too, to draw the frames behind them.
inline constexpr int kThumbnailCount = 25;
inline constexpr int kGridColumns = 5;
// The second step is 143, not 144: the artwork's grid is drawn that way.
inline constexpr std::array<float, kGridColumns> kGridColumnLeft{54, 198, 341, 485, 629};
inline constexpr float kGridFirstRowTop = 48;
inline constexpr float kGridRowStep = 137;

constexpr int GridRowOf(int k) { return (k - 1) / kGridColumns; }
constexpr int GridColumnOf(int k) { return (k - 1) % kGridColumns; }
constexpr float GridLeft(int k) { return kGridColumnLeft[std::size_t(GridColumnOf(k))]; }
constexpr float GridTop(int k) { return kGridFirstRowTop + kGridRowStep * float(GridRowOf(k)); }
// The thumbnail pictures are numbered on a grid of their own: 2 per column, 18 per row.
constexpr int ThumbnailPictureNumber(int k) { return 18 * GridRowOf(k) + 2 * GridColumnOf(k) + 1; }

}  // namespace cg
