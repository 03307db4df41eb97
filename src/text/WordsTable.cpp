#include "text/WordsTable.h"

#include <charconv>
#include <sstream>

#include "toolkit/ToolkitError.h"
#include "ui/LineReader.h"

namespace cg {

// The text of src/ui/words.txt, compiled in by the build (WordsText.cpp.in).
extern const std::string_view kWordsText;

namespace {

// A colour word, #rrggbb.
Colour ColourFrom(const LineReader& row, std::string_view word, const char* what) {
    unsigned value = 0;
    const auto [end, error] = word.size() == 7 && word.front() == '#' ? std::from_chars(word.data() + 1, word.data() + 7, value, 16)
                                                                       : std::from_chars_result{word.data(), std::errc::invalid_argument};
    if (error != std::errc() || end != word.data() + word.size()) row.Fail(std::string(what) + " must be #rrggbb, not " + std::string(word));
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

PlacedText RowOf(LineReader& row, bool translated) {
    PlacedText placed;
    placed.translated = translated;
    placed.place = row.Word("place");
    placed.left = row.Number("left", 0, 1023);
    placed.top = row.Number("top", 0, 767);
    placed.width = row.Number("width", 1, 1024);
    placed.height = row.Number("height", 1, 768);
    placed.style.size = row.Number("size", 6, 200);
    const std::string alignment = row.Word("alignment");
    if (alignment == "left") placed.alignment = Alignment::Left;
    else if (alignment == "centre") placed.alignment = Alignment::Centre;
    else if (alignment == "right") placed.alignment = Alignment::Right;
    else row.Fail("alignment must be left, centre or right, not " + alignment);
    placed.style.colour = ColourFrom(row, row.Word("colour"), "colour");
    const std::string outline = row.Word("outline");
    if (outline != "-") {
        const auto slash = outline.find('/');
        if (slash == std::string::npos) row.Fail("outline must be - or #rrggbb/WIDTH, not " + outline);
        placed.style.outline = ColourFrom(row, std::string_view(outline).substr(0, slash), "outline");
        const std::string width = outline.substr(slash + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), value);
        if (error != std::errc() || end != width.data() + width.size() || value < 1 || value > 10)
            row.Fail("an outline's width must be a whole number from 1 to 10, not " + width);
        placed.style.outlineWidth = value;
    }
    placed.text = row.Quoted();
    return placed;
}

}  // namespace

std::vector<PlacedText> ParseWordsTable(std::string_view text, std::string_view source) {
    std::vector<PlacedText> table;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        LineReader row(line, source, number);
        if (row.AtEnd() || line[line.find_first_not_of(" \t\r")] == '#') continue;
        const std::string kind = row.Word("kind");
        if (kind == "words") table.push_back(RowOf(row, true));
        else if (kind == "name") table.push_back(RowOf(row, false));
        else row.Fail("a line begins with words or name, not " + kind);
    }
    return table;
}

const std::vector<PlacedText>& TheWordsTable() {
    static const std::vector<PlacedText> table = ParseWordsTable(kWordsText, "src/ui/words.txt");
    return table;
}

}  // namespace cg
