#pragma once
#include "toolkit/Colour.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cg {

// The index just past the run of row[from]'s colour that starts at `from`, `to` at most
// (from < to). The white around a drawing spans whole rows, so runs are compared four pixels at a
// time once the first few agree.
inline int RunEnd(const Pixel* row, int from, int to) {
    const Pixel value = row[from];
    int i = from + 1;
#if defined(__SSE2__)
    // Most runs inside a drawing end within a pixel or two: no vector work for those.
    for (int k = 0; k < 2; ++k) {
        if (i >= to || row[i] != value) return i;
        ++i;
    }
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 4 <= to; i += 4) {
        const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), v);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(same));
        if (mask != 0xF) return i + __builtin_ctz(unsigned(~mask) & 0xFu);
    }
#endif
    while (i < to && row[i] == value) ++i;
    return i;
}

}  // namespace cg
