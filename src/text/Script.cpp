#include "text/Script.h"

namespace cg {
namespace {

struct ScriptRange {
    char32_t first, last;
    Writing writing;
};

// clang-format off
constexpr ScriptRange kScripts[] = {
    {0x0041, 0x024F, {"Latn", false}},
    {0x0370, 0x03FF, {"Grek", false}},
    {0x0400, 0x052F, {"Cyrl", false}},
    {0x0590, 0x05FF, {"Hebr", true}},
    {0x0600, 0x06FF, {"Arab", true}},
    {0x0700, 0x074F, {"Syrc", true}},
    {0x0750, 0x077F, {"Arab", true}},
    {0x0780, 0x07BF, {"Thaa", true}},
    {0x0900, 0x097F, {"Deva", false}},
    {0x0E00, 0x0E7F, {"Thai", false}},
    {0x10A0, 0x10FF, {"Geor", false}},
    {0x1E00, 0x1EFF, {"Latn", false}},
    {0x3040, 0x309F, {"Hira", false}},
    {0x30A0, 0x30FF, {"Kana", false}},
    {0x3400, 0x9FFF, {"Hani", false}},
    {0xAC00, 0xD7AF, {"Hang", false}},
    {0xFB1D, 0xFB4F, {"Hebr", true}},
    {0xFB50, 0xFDFF, {"Arab", true}},
    {0xFE70, 0xFEFF, {"Arab", true}},
};
// clang-format on

const Writing* Known(char32_t c) {
    // Digits and punctuation belong to every script: they decide nothing.
    if (c < 0x41 || (c > 0x5A && c < 0x61) || (c > 0x7A && c < 0xC0) || c == 0xD7 || c == 0xF7) return nullptr;
    for (const ScriptRange& range : kScripts)
        if (c >= range.first && c <= range.last) return &range.writing;
    return nullptr;
}

bool WrittenWithoutSpaces(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing marks that never begin a line: "。" or "！" stays with the word before.
bool ClosesAWord(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0xFF01 || c == 0xFF0C || c == 0xFF1F || c == 0xFF1A || c == 0x2026 || c == 0x300D ||
           c == 0x30FC;
}

}  // namespace

Writing WritingOf(std::string_view utf8) {
    Writing writing;
    bool found = false;
    ForEachCodePoint(utf8, [&](char32_t c, std::size_t, std::size_t) {
        if (found) return;
        if (const Writing* known = Known(c)) {
            writing = *known;
            found = true;
        }
    });
    return writing;
}

bool BreaksWithoutSpace(char32_t previous, char32_t next) {
    if (ClosesAWord(next)) return false;
    return WrittenWithoutSpaces(previous) || WrittenWithoutSpaces(next);
}

}  // namespace cg
