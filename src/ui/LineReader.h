#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cg {

// Reads one line of the program's own tables (layout.txt, words.txt) word by word, and fails with
// the file and line named, as a ToolkitError, when a word is missing or not what it must be.
class LineReader {
public:
    LineReader(std::string_view line, std::string_view source, int number) : rest_(line), source_(source), number_(number) {}

    [[noreturn]] void Fail(const std::string& what) const;
    // True when nothing but blanks is left.
    bool AtEnd();
    std::string Word(const char* what);
    // A number from low to high, or `none` for a word "-" when `none` is given.
    int Number(const char* what, int low, int high, std::optional<int> none = std::nullopt);
    bool Choice(const char* what, const char* yes, const char* no);
    // The rest of the line, a text in double quotes: the text.
    std::string Quoted();
    // Fails when words are left.
    void End();

private:
    void SkipBlanks();

    std::string_view rest_;
    std::string_view source_;
    int number_;
};

}  // namespace cg
