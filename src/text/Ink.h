#pragma once
#include "toolkit/Colour.h"

namespace cg {

// One pixel of ink laid over another, both with straight (not premultiplied) alpha: where the
// letters' soft edges fall on an outline or on another line's edge, both show as they should.
inline Pixel InkOver(Pixel top, Pixel under) {
    const unsigned ta = top >> 24;
    if (ta == 0) return under;
    const unsigned ua = under >> 24, outA = ta + ua * (255 - ta) / 255;
    Pixel mixed = Pixel(outA) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned tc = (top >> shift) & 0xFF, uc = (under >> shift) & 0xFF;
        mixed |= Pixel((tc * ta + uc * ua * (255 - ta) / 255 + outA / 2) / outA) << shift;
    }
    return mixed;
}

}  // namespace cg
