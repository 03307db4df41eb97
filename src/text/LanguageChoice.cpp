#include "text/LanguageChoice.h"

#include <system_error>

namespace cg {
namespace {

std::vector<std::string> Split(std::string_view list, char separator) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const auto end = list.find(separator);
        const std::string_view part = list.substr(0, end);
        if (!part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return parts;
}

// English, C or POSIX: the program's own words.
bool IsSourceLanguage(std::string_view wanted) {
    const std::vector<std::string> names = CatalogueNames(wanted);
    return names.empty() || names.back() == kSourceLanguage;
}

}  // namespace

std::vector<std::string> WantedLanguages(std::string_view setting, const EnvironmentReader& environment) {
    std::vector<std::string> wanted;
    if (!setting.empty()) wanted.emplace_back(setting);
    // A list in LANGUAGE stands in for the locale's own language.
    if (const char* list = environment("LANGUAGE"); list != nullptr && !Split(list, ':').empty()) {
        for (std::string& language : Split(list, ':')) wanted.push_back(std::move(language));
        return wanted;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value == nullptr || *value == '\0') continue;
        wanted.emplace_back(value);
        break;
    }
    return wanted;
}

std::vector<std::string> CatalogueNames(std::string_view wanted) {
    // A name that would lead out of the catalogues' folder names no language.
    if (wanted.empty() || wanted == "C" || wanted == "POSIX" || wanted.starts_with("C.") || wanted.find('/') != std::string_view::npos) return {};
    // language[_territory][.codeset][@modifier]; the codeset never names a catalogue.
    std::string modifier;
    if (const auto at = wanted.find('@'); at != std::string_view::npos) {
        modifier = std::string(wanted.substr(at));
        wanted = wanted.substr(0, at);
    }
    wanted = wanted.substr(0, wanted.find('.'));
    const std::string_view language = wanted.substr(0, wanted.find('_'));
    std::vector<std::string> names;
    auto add = [&](std::string_view name, bool withModifier) {
        if (withModifier && modifier.empty()) return;
        names.push_back(std::string(name) + (withModifier ? modifier : ""));
    };
    if (language.size() != wanted.size()) {
        add(wanted, true);
        add(wanted, false);
    }
    add(language, true);
    add(language, false);
    return names;
}

ChosenLanguage ChooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::filesystem::path>& folders) {
    for (const std::string& language : wanted) {
        // English asked for before any other language found: the program's own words.
        if (IsSourceLanguage(language)) break;
        for (const std::string& name : CatalogueNames(language)) {
            for (const std::filesystem::path& folder : folders) {
                const std::filesystem::path file = folder / name / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
                std::error_code error;
                if (std::filesystem::is_regular_file(file, error)) return {name, file};
            }
        }
    }
    return {std::string(kSourceLanguage), {}};
}

std::vector<std::filesystem::path> CatalogueFolders(const std::filesystem::path& programDirectory) {
    return {programDirectory / "locale", programDirectory / ".." / ".." / "share" / "locale"};
}

}  // namespace cg
