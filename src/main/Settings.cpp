#include "main/Settings.h"

#include "main/PicturesFolder.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

namespace cg {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A value read into its setting; false when the text is no such value.
using Reader = bool (*)(Settings&, std::string_view);

bool Switch(std::string_view text, bool& value) {
    if (text == "on") value = true;
    else if (text == "off") value = false;
    else return false;
    return true;
}

// A whole number of seconds, up to a day.
bool Seconds(std::string_view text, unsigned& value) {
    unsigned seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds > 86400) return false;
    value = seconds;
    return true;
}

bool Folder(std::string_view text, std::string& value) {
    if (text.empty() || text.front() != '/') return false;
    value = std::string(text);
    return true;
}

// A language's name as catalogues are named: pt_BR, sr@latin; letters first.
bool Language(std::string_view text, std::string& value) {
    if (text.empty() || text.size() > 32 || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '@' && c != '-' && c != '.') return false;
    value = std::string(text);
    return true;
}

struct Key {
    std::string_view name;
    std::string_view values;  // as the report of a bad value names them
    Reader read;
};

constexpr Key kKeys[] = {
    {"printing", "on or off", [](Settings& s, std::string_view v) { return Switch(v, s.printing); }},
    {"seconds-between-prints", "a whole number of seconds up to 86400",
     [](Settings& s, std::string_view v) { return Seconds(v, s.secondsBetweenPrints); }},
    {"music-at-start", "on or off", [](Settings& s, std::string_view v) { return Switch(v, s.musicAtStart); }},
    {"grown-up-check-on-exit", "on or off", [](Settings& s, std::string_view v) { return Switch(v, s.exitCheck); }},
    {"keep-pictures", "on or off", [](Settings& s, std::string_view v) { return Switch(v, s.keepPictures); }},
    {"pictures-folder", "a folder's absolute path", [](Settings& s, std::string_view v) { return Folder(v, s.picturesFolder); }},
    {"language", "a language's name such as fr or pt_BR", [](Settings& s, std::string_view v) { return Language(v, s.language); }},
};

// Long enough for any path a family would type; anything longer is no setting.
constexpr std::size_t kLongestLine = 4096;
// As much of a bad value as a report shows.
constexpr std::size_t kLongestShown = 60;

// Text from a file shown in a report: control bytes escaped, cut short, so a damaged file cannot
// flood the terminal or the journal, nor drive a terminal with escape sequences.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, kLongestShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    if (text.size() > kLongestShown) shown += "...";
    return shown;
}

// Reads one line; names the key it set, if any.
std::optional<std::string_view> ReadLine(Settings& settings, std::string_view line, std::string_view where, std::ostream& errors) {
    if (line.size() > kLongestLine) {
        errors << "crayon-garden: " << where << ": longer than " << kLongestLine << " bytes, ignored\n";
        return std::nullopt;
    }
    line = Trimmed(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        errors << "crayon-garden: " << where << ": not a \"key = value\" line, ignored\n";
        return std::nullopt;
    }
    const std::string_view name = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
    for (const Key& key : kKeys) {
        if (key.name != name) continue;
        if (!key.read(settings, value)) {
            errors << "crayon-garden: " << where << ": " << name << " must be " << key.values << ", not \"" << Shown(value) << "\"; ignored\n";
            return std::nullopt;
        }
        return key.name;
    }
    errors << "crayon-garden: " << where << ": unknown setting \"" << Shown(name) << "\", ignored\n";
    return std::nullopt;
}

bool SwitchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

void ReadSettingsText(Settings& settings, std::string_view text, std::string_view source, std::ostream& errors) {
    // Editors on other systems begin a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::map<std::string_view, int> setOnLine;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::string where = std::string(source) + ":" + std::to_string(number);
        const auto key = ReadLine(settings, line, where, errors);
        if (!key) continue;
        if (const auto first = setOnLine.find(*key); first != setOnLine.end())
            errors << "crayon-garden: " << where << ": " << *key << " is set again (first on line " << first->second << "); this line counts\n";
        setOnLine[*key] = number;
    }
}

void ReadSettingsFile(Settings& settings, const std::string& path, std::ostream& errors) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (!error && status.type() == std::filesystem::file_type::directory) {
        errors << "crayon-garden: " << path << " is a folder, not a settings file; ignored\n";
        return;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad()) {
        errors << "crayon-garden: " << path << " cannot be read (" << std::strerror(errno) << "); ignored\n";
        return;
    }
    ReadSettingsText(settings, text.str(), path, errors);
}

void ReadSettingsEnvironment(Settings& settings) {
    if (SwitchedOn("CRAYON_GARDEN_EXIT_CHECK")) settings.exitCheck = true;
    if (SwitchedOn("CRAYON_GARDEN_KIOSK")) settings.kiosk = true;
}

std::string UserSettingsFile(const char* xdgConfigHome, const char* home) {
    // The base directory rules say a relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/crayon-garden/settings.ini";
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/crayon-garden/settings.ini";
    return {};
}

Settings LoadSettings(std::ostream& errors, const std::string& systemFile) {
    Settings settings;
    settings.picturesFolder = PicturesFolder(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_PICTURES_DIR"));
    ReadSettingsFile(settings, systemFile, errors);
    const std::string user = UserSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!user.empty()) ReadSettingsFile(settings, user, errors);
    ReadSettingsEnvironment(settings);
    return settings;
}

}  // namespace cg
