#pragma once
#include <cstdint>
#include <iosfwd>

namespace cg {

// A colour as the program speaks of it: red, green and blue, each 0 to 255.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// Written as "(r, g, b)", for messages and test failures.
std::ostream& operator<<(std::ostream& out, const Colour& colour);

// A pixel as pictures, frames and the canvas store it: one 32-bit word with red in the lowest
// byte, then green, blue and alpha (SDL's ABGR8888), so rows go to the screen and to the fill's
// four-at-a-time comparisons without conversion. The canvas and the frames keep alpha at zero.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xFF000000u;

// The colour stored as a pixel with alpha zero, as the canvas and the frames hold it.
constexpr Pixel PixelOf(Colour c) { return Pixel(c.b) << 16 | Pixel(c.g) << 8 | Pixel(c.r); }
constexpr Pixel OpaquePixelOf(Colour c) { return kOpaque | PixelOf(c); }
constexpr Colour ColourOf(Pixel p) { return {std::uint8_t(p), std::uint8_t(p >> 8), std::uint8_t(p >> 16)}; }
// The pixel with its alpha dropped: what two pixels of the same colour have in common.
constexpr Pixel WithoutAlpha(Pixel p) { return p & ~kOpaque; }

}  // namespace cg
