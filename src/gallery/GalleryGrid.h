#pragma once

namespace cg {

// The gallery's thumbnails stand on a 5 x 5 grid (their places are in the layout), thumbnail k
// (1 to 25) left to right, then top to bottom.
inline constexpr int kGridColumns = 5;

constexpr int GridRowOf(int k) { return (k - 1) / kGridColumns; }
constexpr int GridColumnOf(int k) { return (k - 1) % kGridColumns; }
// The thumbnail pictures are numbered on a grid of their own: 2 per column, 18 per row.
constexpr int ThumbnailPictureNumber(int k) { return 18 * GridRowOf(k) + 2 * GridColumnOf(k) + 1; }

}  // namespace cg
