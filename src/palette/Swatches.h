#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "toolkit/Colour.h"

namespace cg {

// One crayon of the palette: its control and the colour it paints. Its pictures and its sound are
// in the asset table.
struct Swatch {
    std::string_view control;
    Colour colour;
};

inline constexpr std::size_t kSwatchCount = 12;

// Left to right along the bottom of the main screen. The asset generator reads this table too.
// clang-format off
inline constexpr std::array<Swatch, kSwatchCount> kSwatches{{
    {"redSwatch",       Colour{255,   0,   0}},
    {"greenSwatch",     Colour{ 52, 204, 103}},
    {"yellowSwatch",    Colour{255, 255,   0}},
    {"lightBlueSwatch", Colour{  0, 204, 255}},
    {"orangeSwatch",    Colour{255, 102,   0}},
    {"purpleSwatch",    Colour{204,  51, 255}},
    {"greySwatch",      Colour{178, 178, 178}},
    {"whiteSwatch",     Colour{255, 255, 255}},
    {"brownSwatch",     Colour{204, 103,  51}},
    {"blueSwatch",      Colour{  0,   0, 255}},
    {"blackSwatch",     Colour{ 30,  30,  30}},  // not an outline colour
    {"pinkSwatch",      Colour{255,   0, 255}},
}};
// clang-format on

}  // namespace cg
