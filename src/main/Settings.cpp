#include "main/Settings.h"

#include "canvas/KeptPages.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
};

void ReadLine(Settings& settings, std::string_view line, std::string_view where, std::ostream& errors) {
    line = Trimmed(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        errors << "crayon-garden: " << where << ": not a \"key = value\" line, ignored\n";
        return;
    }
    const std::string_view name = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
    for (const Key& key : kKeys) {
        if (key.name != name) continue;
        if (!key.read(settings, value)) errors << "crayon-garden: " << where << ": " << name << " must be " << key.values << ", not \"" << value << "\"; ignored\n";
        return;
    }
    errors << "crayon-garden: " << where << ": unknown setting \"" << name << "\", ignored\n";
}

bool SwitchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

void ReadSettingsText(Settings& settings, std::string_view text, std::string_view source, std::ostream& errors) {
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        ReadLine(settings, line, std::string(source) + ":" + std::to_string(number), errors);
    }
}

void ReadSettingsFile(Settings& settings, const std::string& path, std::ostream& errors) {
    std::ifstream file(path);
    if (!file) return;
    std::ostringstream text;
    text << file.rdbuf();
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

Settings LoadSettings(std::ostream& errors) {
    Settings settings;
    settings.picturesFolder = PicturesFolder(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_PICTURES_DIR"));
    ReadSettingsFile(settings, kSystemSettingsFile, errors);
    const std::string user = UserSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!user.empty()) ReadSettingsFile(settings, user, errors);
    ReadSettingsEnvironment(settings);
    return settings;
}

}  // namespace cg
