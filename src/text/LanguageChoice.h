#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

// The name under which the program's catalogues are installed: <folder>/<language>/LC_MESSAGES/
// crayon-garden.mo, as gettext looks for them.
inline constexpr std::string_view kTextDomain = "crayon-garden";
// The language the program is written in: it needs no catalogue.
inline constexpr std::string_view kSourceLanguage = "en";

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The languages a family asked for, most wanted first: the settings file's `language` when it
// names one, then as gettext decides, LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and
// LANG that is set. Unlike gettext, LANGUAGE counts under the C locale too: the book draws its
// own letters, so it needs no locale installed to speak a language.
std::vector<std::string> WantedLanguages(std::string_view setting, const EnvironmentReader& environment);

// The names a catalogue may have for one wanted language, most exact first, as gettext tries
// them: "pt_BR.UTF-8@x" gives pt_BR@x, pt_BR, pt@x, pt. Empty for C and POSIX, which mean the
// program's own words.
std::vector<std::string> CatalogueNames(std::string_view wanted);

struct ChosenLanguage {
    std::string language;               // the catalogue's name, or kSourceLanguage
    std::filesystem::path catalogue;    // empty for the program's own words
};

// The first wanted language with a catalogue in one of `folders`, searched in order; English
// when none has one (or the first wanted is English, C or POSIX).
ChosenLanguage ChooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::filesystem::path>& folders);

// Where the catalogues lie for a program in `programDirectory`: beside it in the build's layout
// (locale/), and where an installation puts them (<prefix>/share/locale for a program in
// <prefix>/lib/crayon-garden).
std::vector<std::filesystem::path> CatalogueFolders(const std::filesystem::path& programDirectory);

}  // namespace cg
