#pragma once
#include <cstdint>

namespace cg {

// Pixels are 32-bit values laid out 0xAABBGGRR (red in the low byte). Canvas colours keep the
// alpha byte at zero, so a canvas pixel reads back exactly as a 0x00BBGGRR colour.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xFF000000u;
constexpr Pixel kColourMask = 0x00FFFFFFu;

constexpr Pixel Rgb(unsigned red, unsigned green, unsigned blue) {
    return (blue & 0xFFu) << 16 | (green & 0xFFu) << 8 | (red & 0xFFu);
}
constexpr unsigned RedOf(Pixel p) { return p & 0xFFu; }
constexpr unsigned GreenOf(Pixel p) { return (p >> 8) & 0xFFu; }
constexpr unsigned BlueOf(Pixel p) { return (p >> 16) & 0xFFu; }

}  // namespace cg
