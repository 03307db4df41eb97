#include "text/WordsTable.h"

#include <charconv>
#include <sstream>

#include "toolkit/ToolkitError.h"

namespace cg {

// The text of src/ui/words.txt, compiled in by the build (WordsText.cpp.in).
extern const std::string_view kWordsText;

namespace {

class RowReader {
public:
    RowReader(std::string_view row, std::string_view source, int line) : row_(row), source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ToolkitError(std::string(source_) + ":" + std::to_string(line_) + ": " + what);
    }
    std::string Word(const char* what) {
        SkipSpaces();
        const std::size_t end = std::min(row_.find_first_of(" \t"), row_.size());
        if (end == 0) Fail(std::string("missing ") + what);
        std::string word(row_.substr(0, end));
        row_.remove_prefix(end);
        return word;
    }
    int Number(const char* what, int low, int high) {
        const std::string word = Word(what);
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low || value > high)
            Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not " + word);
        return value;
    }
    Colour ColourFrom(std::string_view word, const char* what) const {
        unsigned value = 0;
        const auto [end, error] = word.size() == 7 && word.front() == '#' ? std::from_chars(word.data() + 1, word.data() + 7, value, 16)
                                                                           : std::from_chars_result{word.data(), std::errc::invalid_argument};
        if (error != std::errc() || end != word.data() + word.size()) Fail(std::string(what) + " must be #rrggbb, not " + std::string(word));
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    }
    // The rest of the line: the text in double quotes.
    std::string Quoted() {
        SkipSpaces();
        if (row_.size() < 2 || row_.front() != '"' || row_.back() != '"') Fail("the text must stand in double quotes at the end of the line");
        std::string text(row_.substr(1, row_.size() - 2));
        if (text.empty() || text.find('"') != std::string::npos) Fail("the text must be one non-empty string without double quotes");
        return text;
    }

private:
    void SkipSpaces() {
        while (!row_.empty() && (row_.front() == ' ' || row_.front() == '\t')) row_.remove_prefix(1);
    }
    std::string_view row_;
    std::string_view source_;
    int line_;
};

PlacedText RowOf(RowReader& row, bool translated) {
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
    placed.style.colour = row.ColourFrom(row.Word("colour"), "colour");
    const std::string outline = row.Word("outline");
    if (outline != "-") {
        const auto slash = outline.find('/');
        if (slash == std::string::npos) row.Fail("outline must be - or #rrggbb/WIDTH, not " + outline);
        placed.style.outline = row.ColourFrom(std::string_view(outline).substr(0, slash), "outline");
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
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto last = line.find_last_not_of(" \t\r");
        RowReader row(std::string_view(line).substr(first, last - first + 1), source, number);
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
