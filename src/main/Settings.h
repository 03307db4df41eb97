#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace cg {

// What a family may choose about the program, read once at start: from the system-wide settings
// file, then the user's own (which wins), then the session's environment.
struct Settings {
    // printing = on|off: off, Ctrl+P does nothing and shows nothing.
    bool printing = true;
    // seconds-between-prints = N: Ctrl+P within N seconds of the last print does nothing, so a
    // child cannot empty the printer.
    unsigned secondsBetweenPrints = 0;
    // music-at-start = on|off: the tune plays from the moment the colouring book shows.
    bool musicAtStart = false;
    // keep-pictures = on|off: every page the child coloured is kept as a PNG when it is left.
    bool keepPictures = true;
    // pictures-folder = PATH: where they go; LoadSettings starts from the user's pictures folder
    // with "Crayon Garden" added. Empty: nowhere (tests).
    std::string picturesFolder;
    // grown-up-check-on-exit = on|off (or CRAYON_GARDEN_EXIT_CHECK=1): "yes" on the exit prompt
    // asks the grown-up check before the program ends.
    bool exitCheck = false;
    // language = xx (or xx_YY): the book speaks this language, whatever the desktop's; empty: the
    // desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    std::string language;
    // CRAYON_GARDEN_KIOSK=1, set by the kiosk session: there is no desktop or browser to go to, so
    // the about panel's links open nothing.
    bool kiosk = false;
};

// Reads "key = value" lines (blank lines and lines starting with # or ; are comments) into
// `settings`. An unknown key, a bad value or a line longer than any setting is reported on
// `errors` with `source` and the line number, and otherwise ignored; a key set twice is reported
// and the later line counts. Reports quote the file's text escaped and cut short. A UTF-8
// byte-order mark is allowed.
void ReadSettingsText(Settings& settings, std::string_view text, std::string_view source, std::ostream& errors);

// The same from a file; a file that is not there changes nothing and says nothing, a folder or a
// file that cannot be read in its place is reported.
void ReadSettingsFile(Settings& settings, const std::string& path, std::ostream& errors);

// CRAYON_GARDEN_EXIT_CHECK=1 and CRAYON_GARDEN_KIOSK=1 switch the two on; any other value, or
// none, leaves them as they are.
void ReadSettingsEnvironment(Settings& settings);

// The system-wide file, the user's file ($XDG_CONFIG_HOME/crayon-garden/settings.ini, or under
// ~/.config), then the environment.
inline constexpr const char* kSystemSettingsFile = "/etc/crayon-garden/settings.ini";
Settings LoadSettings(std::ostream& errors, const std::string& systemFile = kSystemSettingsFile);
// The user's settings file for these values of XDG_CONFIG_HOME and HOME; empty when neither
// names a folder.
std::string UserSettingsFile(const char* xdgConfigHome, const char* home);

}  // namespace cg
