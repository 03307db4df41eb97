#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "toolkit/Colour.h"

namespace cg {

// One crayon of the palette: its control, the colour it paints, the sound it plays when chosen,
// and the number in its three pictures' names: BOJE1_nn (normal), BOJE2_nn (under the pointer)
// and BOJE3_nn (chosen).
struct Swatch {
    std::string_view control;
    Colour colour;
    std::string_view sound;
    std::string_view pictureNumber;
};

inline constexpr std::size_t kSwatchCount = 12;

// Left to right along the bottom of the main screen. The asset generator reads this table too.
// clang-format off
inline constexpr std::array<Swatch, kSwatchCount> kSwatches{{
    {"redSwatch",       Colour{255,   0,   0}, "\\SOUND\\CRVENA.WAV",     "01"},
    {"greenSwatch",     Colour{ 52, 204, 103}, "\\SOUND\\ZELENA.WAV",     "02"},
    {"yellowSwatch",    Colour{255, 255,   0}, "\\SOUND\\ZUTA.WAV",       "03"},
    {"lightBlueSwatch", Colour{  0, 204, 255}, "\\SOUND\\SVPLAVA.WAV",    "04"},
    {"orangeSwatch",    Colour{255, 102,   0}, "\\SOUND\\ORANZ.WAV",      "05"},
    {"purpleSwatch",    Colour{204,  51, 255}, "\\SOUND\\LJUBICASTA.WAV", "06"},
    {"greySwatch",      Colour{178, 178, 178}, "\\SOUND\\SIVA.WAV",       "07"},
    {"whiteSwatch",     Colour{255, 255, 255}, "\\SOUND\\TAMNOZUTA.WAV",  "08"},
    {"brownSwatch",     Colour{204, 103,  51}, "\\SOUND\\BRAON.WAV",      "09"},
    {"blueSwatch",      Colour{  0,   0, 255}, "\\SOUND\\PLAVA.WAV",      "10"},
    {"blackSwatch",     Colour{ 30,  30,  30}, "\\SOUND\\CRNA.WAV",       "11"},  // not an outline colour
    {"pinkSwatch",      Colour{255,   0, 255}, "\\SOUND\\PINK.WAV",       "12"},
}};
// clang-format on

}  // namespace cg
