#pragma once
#include <string_view>

#include "text/Utf8.h"

namespace cg {

// How a text is written, as the shaper must be told: its script (an ISO 15924 code such as
// "Latn", "Cyrl", "Arab", "Hani") and whether its lines run right to left. Decided by the first
// letter of the text whose script is known, so a new language needs no code of its own.
struct Writing {
    std::string_view script = "Latn";
    bool rightToLeft = false;
};
Writing WritingOf(std::string_view utf8);

// True where a line may break before the character `next` that follows `previous` although no
// space lies between them: between characters of the scripts written without spaces (Chinese,
// Japanese).
bool BreaksWithoutSpace(char32_t previous, char32_t next);

}  // namespace cg
