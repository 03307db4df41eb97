#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/Typesetter.h"

namespace cg {

enum class Alignment { Left, Centre, Right };

// One text the program draws over a place's pictures.
struct PlacedText {
    std::string place;   // a control's name, or a screen's (galleryScreen)
    int left = 0, top = 0, width = 0, height = 0;  // its box in the place's pixels
    TextStyle style;
    Alignment alignment = Alignment::Centre;
    std::string text;    // as the program writes it, in English
    bool translated = true;  // false: a name or a key's label, drawn as written
};

// Reads the table's text; a line that does not read throws ToolkitError naming `source`, the
// line's number and what is wrong with it.
std::vector<PlacedText> ParseWordsTable(std::string_view text, std::string_view source);

// The program's own table (src/ui/words.txt, compiled in), read once.
const std::vector<PlacedText>& TheWordsTable();

}  // namespace cg
