#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cg {

// One language's translations, read from a compiled gettext catalogue (a .mo file, as msgfmt
// writes it). Without a catalogue every text stays as the program writes it, in English.
class Translations {
public:
    Translations() = default;

    // Reads a catalogue's bytes; throws ToolkitError naming `source` when they are no catalogue.
    static Translations Parse(std::string_view bytes, std::string_view source);
    // The same from a file; throws ToolkitError when it cannot be read.
    static Translations Read(const std::filesystem::path& file);

    // The text in this language, or `text` itself when the catalogue does not translate it.
    std::string_view Translate(std::string_view text) const;
    std::size_t Size() const { return byText_.size(); }

private:
    std::unordered_map<std::string, std::string> byText_;
};

}  // namespace cg
