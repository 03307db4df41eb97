#pragma once
#include <string_view>

namespace cg {

// Calls step(character, offset, length) for each character of UTF-8 text, in order; a byte that
// begins no character counts as U+FFFD, one byte long.
template <class Step>
void ForEachCodePoint(std::string_view utf8, Step step) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > utf8.size()) {
            step(char32_t(0xFFFD), i, std::size_t(1));
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3F);
        step(c, i, std::size_t(length));
        i += std::size_t(length);
    }
}

}  // namespace cg
