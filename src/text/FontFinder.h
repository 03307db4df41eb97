#pragma once
#include <span>
#include <string>
#include <string_view>

namespace cg {

// A typeface file as fontconfig names it: the file and the face's index in it (a collection
// such as a .ttc holds several).
struct FontFile {
    std::string path;
    int index = 0;
    bool complete = false;  // it has a letter for every character asked for
};

// The typeface for a language's texts, found through fontconfig: the first in the machine's own
// order of preference for a bold, rounded, friendly face (Comic Neue, then DejaVu Sans, then the
// desktop's sans-serif, for `language`) that has a letter for every character of `texts`. When
// none has them all, the one that has most. Empty when the machine has no typeface at all.
FontFile FindFont(std::string_view language, std::span<const std::string> texts);

}  // namespace cg
