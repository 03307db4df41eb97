#include "ui/LineReader.h"

#include <algorithm>
#include <charconv>

#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

void LineReader::Fail(const std::string& what) const {
    throw ToolkitError(std::string(source_) + ":" + std::to_string(number_) + ": " + what);
}

void LineReader::SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

bool LineReader::AtEnd() {
    SkipBlanks();
    return rest_.empty();
}

std::string LineReader::Word(const char* what) {
    if (AtEnd()) Fail(std::string("missing ") + what);
    const std::size_t end = std::min(rest_.find_first_of(kBlanks), rest_.size());
    std::string word(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return word;
}

int LineReader::Number(const char* what, int low, int high, std::optional<int> none) {
    const std::string word = Word(what);
    if (none && word == "-") return *none;
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high)
        Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not " + word);
    return value;
}

bool LineReader::Choice(const char* what, const char* yes, const char* no) {
    const std::string word = Word(what);
    if (word == yes) return true;
    if (word == no) return false;
    Fail(std::string(what) + " must be " + yes + " or " + no + ", not " + word);
}

std::string LineReader::Quoted() {
    SkipBlanks();
    const std::string_view row = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    if (row.size() < 2 || row.front() != '"' || row.back() != '"') Fail("the text must stand in double quotes at the end of the line");
    std::string text(row.substr(1, row.size() - 2));
    if (text.empty() || text.find('"') != std::string::npos) Fail("the text must be one non-empty string without double quotes");
    rest_ = {};
    return text;
}

void LineReader::End() {
    if (!AtEnd()) Fail("unexpected " + Word("word"));
}

}  // namespace cg
