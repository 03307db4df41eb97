#include "toolkit/FloodFill.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cg {
namespace {

// Run searches along one row. Long runs (the white around a drawing spans whole rows) are
// compared four pixels at a time; the first pixel is looked at alone, since most runs inside a
// drawing end within a few pixels.

// Paints `fill` over the run of `seed` that starts at `from`, up to `to` at most; returns the
// index just past the run. Each group of four is compared and stored in one go, so the row is
// read and written in a single pass.
inline int PaintRight(Pixel* row, int from, int to, Pixel seed, Pixel fill) {
    int i = from;
#if defined(__SSE2__)
    // Runs of a pixel or two (a narrow corridor) are done before any vector work starts.
    for (int k = 0; k < 2; ++k) {
        if (i >= to || row[i] != seed) return i;
        row[i++] = fill;
    }
    const __m128i s = _mm_set1_epi32(int(seed)), f = _mm_set1_epi32(int(fill));
    for (; i + 4 <= to; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + i);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(at), s)));
        if (mask != 0xF) {
            const int end = i + __builtin_ctz(unsigned(~mask) & 0xFu);
            while (i < end) row[i++] = fill;
            return end;
        }
        _mm_storeu_si128(at, f);
    }
#endif
    while (i < to && row[i] == seed) row[i++] = fill;
    return i;
}

// Paints `fill` over the run of `seed` that ends at `last` (going left; `last` may be -1 or a
// pixel of another colour, then nothing is painted); returns the index where the run begins.
inline int PaintLeft(Pixel* row, int last, Pixel seed, Pixel fill) {
    int i = last + 1;  // row[i ..] is done
#if defined(__SSE2__)
    for (int k = 0; k < 2; ++k) {
        if (i <= 0 || row[i - 1] != seed) return i;
        row[--i] = fill;
    }
    const __m128i s = _mm_set1_epi32(int(seed)), f = _mm_set1_epi32(int(fill));
    for (; i >= 4; i -= 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + i - 4);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(at), s)));
        if (mask != 0xF) {
            const int begin = i - 4 + (32 - __builtin_clz(unsigned(~mask) & 0xFu));
            while (i > begin) row[--i] = fill;
            return begin;
        }
        _mm_storeu_si128(at, f);
    }
#endif
    while (i > 0 && row[i - 1] == seed) row[--i] = fill;
    return i;
}

// The first index in [from, to) whose pixel is `value`, or `to`.
inline int FirstSame(const Pixel* row, int from, int to, Pixel value) {
    int i = from;
#if defined(__SSE2__)
    if (i < to && row[i] == value) return i;
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 4 <= to; i += 4) {
        const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), v);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(same));
        if (mask != 0) return i + __builtin_ctz(unsigned(mask));
    }
#endif
    while (i < to && row[i] != value) ++i;
    return i;
}

// Row y is still to be searched over [left, right]; the row it was reached from (y - dy) is
// painted over that range, and its pixels just outside the range are not of the seed colour.
struct Pending {
    int y, left, right, dy;
};

}  // namespace

std::int64_t FloodFillSurface(Pixel* pixels, int width, int height, int x, int y, Colour seedColour, Colour fillColour,
                              std::vector<RowSpan>* spans) {
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (seedColour == fillColour) return 0;
    // The search compares and paints whole stored words.
    const Pixel seed = PixelOf(seedColour), fill = PixelOf(fillColour);
    auto rowOf = [&](int r) { return pixels + std::ptrdiff_t(r) * width; };
    if (rowOf(y)[x] != seed) return 0;

    // Pixels only ever change from seed to fill, never back, so a painted pixel is never looked
    // at as part of the area again and every search ends.
    std::int64_t painted = 0;
    std::vector<Pending> stack;
    stack.reserve(256);

    Pending p{};
    {
        Pixel* row = rowOf(y);
        const int left = PaintLeft(row, x - 1, seed, fill);
        const int right = PaintRight(row, x, width, seed, fill) - 1;
        painted += right - left + 1;
        if (spans != nullptr) spans->push_back({y, left, right + 1});
        stack.push_back({y - 1, left, right, -1});
        p = {y + 1, left, right, 1};
    }
    for (;;) {
        // The continuation of the last run found is taken up at once rather than stacked: in a
        // narrow corridor that is the only one, and the search walks on without stack traffic.
        bool more = false;
        Pending next{};
        if (p.y >= 0 && p.y < height) {
            Pixel* row = rowOf(p.y);
            int i = p.left;
            while (i <= p.right) {
                i = FirstSame(row, i, p.right + 1, seed);
                if (i > p.right) break;
                // Only a run that begins at the range's left end can reach further left: everything
                // searched before it on this row was not of the seed colour.
                const int left = i == p.left ? PaintLeft(row, i - 1, seed, fill) : i;
                const int right = PaintRight(row, i, width, seed, fill) - 1;
                painted += right - left + 1;
                if (spans != nullptr) spans->push_back({p.y, left, right + 1});
                if (more) stack.push_back(next);
                next = {p.y + p.dy, left, right, p.dy};
                more = true;
                // Where the run reaches beyond the range, the row it came from is searched back
                // there. The pixel just beyond the range is skipped: it is known not to be of the
                // seed colour.
                if (left < p.left - 1) stack.push_back({p.y - p.dy, left, p.left - 2, -p.dy});
                if (right > p.right + 1) stack.push_back({p.y - p.dy, p.right + 2, right, -p.dy});
                i = right + 2;  // right + 1 is not of the seed colour
            }
        }
        if (more) {
            p = next;
            continue;
        }
        if (!stack.empty()) {
            p = stack.back();
            stack.pop_back();
        } else {
            break;
        }
    }
    return painted;
}

ScreenRect BoundsOf(const std::vector<RowSpan>& spans) {
    if (spans.empty()) return {};
    ScreenRect box{spans.front().left, spans.front().y, spans.front().right, spans.front().y + 1};
    for (const RowSpan& span : spans)
        box = {std::min(box.left, span.left), std::min(box.top, span.y), std::max(box.right, span.right), std::max(box.bottom, span.y + 1)};
    return box;
}

}  // namespace cg
