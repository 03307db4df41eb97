#include "main/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ScopedEnv.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;
namespace fs = std::filesystem;


struct TextCase {
    const char* what;
    const char* text;
    Settings expected;
    const char* errors;  // what standard error says, in order
};

Settings With(void (*change)(Settings&)) {
    Settings s;
    change(s);
    return s;
}

TEST(Settings, EachKeyItsValuesAndWhatIsReportedOfTheRest) {
    const TextCase cases[] = {
        {"nothing", "", Settings{}, ""},
        {"comments and blank lines", "# a comment\n; another\n\n   \n", Settings{}, ""},
        {"printing off", "printing = off\n", With([](Settings& s) { s.printing = false; }), ""},
        {"seconds between prints", "seconds-between-prints=60", With([](Settings& s) { s.secondsBetweenPrints = 60; }), ""},
        {"music at start, spaces and a Windows line end", "  music-at-start   =  on \r\n", With([](Settings& s) { s.musicAtStart = true; }), ""},
        {"the exit check", "grown-up-check-on-exit = on", With([](Settings& s) { s.exitCheck = true; }), ""},
        {"pictures kept elsewhere", "keep-pictures = on\npictures-folder = /srv/family pictures\n",
         With([](Settings& s) { s.picturesFolder = "/srv/family pictures"; }), ""},
        {"pictures not kept, and a relative folder", "keep-pictures = off\npictures-folder = Pictures\n",
         With([](Settings& s) { s.keepPictures = false; }),
         "crayon-garden: test.ini:2: pictures-folder must be a folder's absolute path, not \"Pictures\"; ignored\n"},
        {"the last line of a key wins, and the second is reported", "printing = off\n# between\nprinting = on\n", Settings{},
         "crayon-garden: test.ini:3: printing is set again (first on line 1); this line counts\n"},
        {"a byte-order mark before the first key", "\xEF\xBB\xBFprinting = off\n", With([](Settings& s) { s.printing = false; }), ""},
        {"the longest wait between prints",
         "seconds-between-prints = 86400\n", With([](Settings& s) { s.secondsBetweenPrints = 86400; }), ""},
        {"one second more than a day", "seconds-between-prints = 86401\n", Settings{},
         "crayon-garden: test.ini:1: seconds-between-prints must be a whole number of seconds up to 86400, not \"86401\"; ignored\n"},
        {"control bytes shown escaped", "printing = o\x1b[2Jn\x7f\n", Settings{},
         "crayon-garden: test.ini:1: printing must be on or off, not \"o\\x1B[2Jn\\x7F\"; ignored\n"},
        {"an unknown key", "colour = red\nprinting = off\n", With([](Settings& s) { s.printing = false; }),
         "crayon-garden: test.ini:1: unknown setting \"colour\", ignored\n"},
        {"bad values keep the default",
         "printing = yes\nseconds-between-prints = -5\nseconds-between-prints = 90000\nseconds-between-prints = 10s\n",
         Settings{},
         "crayon-garden: test.ini:1: printing must be on or off, not \"yes\"; ignored\n"
         "crayon-garden: test.ini:2: seconds-between-prints must be a whole number of seconds up to 86400, not \"-5\"; ignored\n"
         "crayon-garden: test.ini:3: seconds-between-prints must be a whole number of seconds up to 86400, not \"90000\"; ignored\n"
         "crayon-garden: test.ini:4: seconds-between-prints must be a whole number of seconds up to 86400, not \"10s\"; ignored\n"},
        {"a line without =", "[section]\nmusic-at-start = on", With([](Settings& s) { s.musicAtStart = true; }),
         "crayon-garden: test.ini:1: not a \"key = value\" line, ignored\n"},
        {"a language", "language = pt_BR\n", With([](Settings& s) { s.language = "pt_BR"; }), ""},
        {"a language with a modifier", "language = sr@latin\n", With([](Settings& s) { s.language = "sr@latin"; }), ""},
        {"a language that is a path", "language = ../../../tmp/x\nlanguage = \n", Settings{},
         "crayon-garden: test.ini:1: language must be a language's name such as fr or pt_BR, not \"../../../tmp/x\"; ignored\n"
         "crayon-garden: test.ini:2: language must be a language's name such as fr or pt_BR, not \"\"; ignored\n"},
        {"the kiosk is no setting of the file", "kiosk = on", Settings{}, "crayon-garden: test.ini:1: unknown setting \"kiosk\", ignored\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        std::ostringstream errors;
        ReadSettingsText(settings, c.text, "test.ini", errors);
        EXPECT_EQ(settings.printing, c.expected.printing) << c.what;
        EXPECT_EQ(settings.secondsBetweenPrints, c.expected.secondsBetweenPrints) << c.what;
        EXPECT_EQ(settings.musicAtStart, c.expected.musicAtStart) << c.what;
        EXPECT_EQ(settings.exitCheck, c.expected.exitCheck) << c.what;
        EXPECT_EQ(settings.kiosk, c.expected.kiosk) << c.what;
        EXPECT_EQ(settings.keepPictures, c.expected.keepPictures) << c.what;
        EXPECT_EQ(settings.picturesFolder, c.expected.picturesFolder) << c.what;
        EXPECT_EQ(settings.language, c.expected.language) << c.what;
        EXPECT_EQ(errors.str(), c.errors) << c.what;
    }
}

// A damaged or hostile file cannot flood standard error: a line longer than any setting is
// refused unread, a long bad value is cut short, and a NUL is shown, not written.
TEST(Settings, ReportsOfLongOrStrangeLinesStayShort) {
    const std::string huge = "pictures-folder = /" + std::string(10 * 1024 * 1024, 'x') + "\nprinting = off\n";
    const std::string longValue = "printing = " + std::string(5000 - 11, 'y');
    const std::string withNul = std::string("music-at-start = o\0n\n", 21);
    const std::string texts[] = {huge, longValue, withNul, "pictures-folder = relative/" + std::string(3000, 'z')};
    for (const std::string& text : texts) {
        Settings settings;
        std::ostringstream errors;
        ReadSettingsText(settings, text, "test.ini", errors);
        const std::string said = errors.str();
        EXPECT_EQ(settings.picturesFolder, "");
        EXPECT_FALSE(settings.musicAtStart);
        EXPECT_LE(said.size(), 200u) << said.substr(0, 300);
        EXPECT_EQ(said.find('\0'), std::string::npos);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said.substr(0, 300);
        if (&text == &texts[0]) {
            EXPECT_FALSE(settings.printing) << "the lines after it still count";
        }
    }
}

// Something in the settings file's place that cannot be read as one is said, not passed over.
TEST(Settings, AFolderOrUnreadableFileAtTheSettingsPathIsReported) {
    const fs::path folder = fs::temp_directory_path() / ("crayon-settings-path-" + std::to_string(::getpid()));
    fs::create_directories(folder / "settings.ini");
    Settings settings;
    std::ostringstream errors;
    ReadSettingsFile(settings, (folder / "settings.ini").string(), errors);
    EXPECT_EQ(errors.str(), "crayon-garden: " + (folder / "settings.ini").string() + " is a folder, not a settings file; ignored\n");
    errors.str("");
    ReadSettingsFile(settings, (folder / "missing.ini").string(), errors);
    EXPECT_EQ(errors.str(), "") << "a file that is not there is no fault";
    std::ofstream(folder / "locked.ini") << "printing = off\n";
    fs::permissions(folder / "locked.ini", fs::perms::none);
    if (::geteuid() != 0) {  // root reads it all the same
        ReadSettingsFile(settings, (folder / "locked.ini").string(), errors);
        EXPECT_NE(errors.str().find("locked.ini cannot be read (Permission denied)"), std::string::npos) << errors.str();
        EXPECT_TRUE(settings.printing);
    }
    fs::remove_all(folder);
}

// The loader itself reads the system's file first and the user's over it, then the environment,
// whose switches take only "1".
TEST(Settings, TheLoaderReadsTheSystemThenTheUserThenTheEnvironment) {
    const fs::path folder = fs::temp_directory_path() / ("crayon-settings-load-" + std::to_string(::getpid()));
    fs::create_directories(folder / "config/crayon-garden");
    std::ofstream(folder / "system.ini") << "printing = off\nseconds-between-prints = 30\nmusic-at-start = on\n";
    std::ofstream(folder / "config/crayon-garden/settings.ini") << "printing = on\nmusic-at-start = off\n";
    const test::ScopedEnv config("XDG_CONFIG_HOME", (folder / "config").string()), home("HOME", folder.string());
    struct Case {
        const char* value;
        bool on;
    };
    for (const Case c : {Case{"1", true}, Case{"0", false}, Case{"yes", false}, Case{"", false}, Case{"11", false}, Case{nullptr, false}}) {
        const test::ScopedEnv exitCheck("CRAYON_GARDEN_EXIT_CHECK", c.value), kiosk("CRAYON_GARDEN_KIOSK", c.value);
        std::ostringstream errors;
        const Settings settings = LoadSettings(errors, (folder / "system.ini").string());
        EXPECT_TRUE(settings.printing);
        EXPECT_EQ(settings.secondsBetweenPrints, 30u);
        EXPECT_FALSE(settings.musicAtStart);
        EXPECT_EQ(settings.exitCheck, c.on) << (c.value ? c.value : "unset");
        EXPECT_EQ(settings.kiosk, c.on) << (c.value ? c.value : "unset");
        EXPECT_EQ(errors.str(), "");
    }
    fs::remove_all(folder);
}

// The system-wide file first, the user's over it; a missing file changes nothing.
TEST(Settings, TheUsersFileOverridesTheSystemsAndAMissingFileIsNothing) {
    const fs::path folder = fs::temp_directory_path() / ("crayon-settings-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "system.ini") << "printing = off\nseconds-between-prints = 30\n";
    std::ofstream(folder / "user.ini") << "printing = on\nmusic-at-start = on\n";
    Settings settings;
    std::ostringstream errors;
    for (const char* file : {"system.ini", "user.ini", "missing.ini"}) ReadSettingsFile(settings, (folder / file).string(), errors);
    EXPECT_TRUE(settings.printing);
    EXPECT_EQ(settings.secondsBetweenPrints, 30u);
    EXPECT_TRUE(settings.musicAtStart);
    EXPECT_EQ(errors.str(), "");
    fs::remove_all(folder);
}

TEST(Settings, TheUsersFileLiesInTheConfigFolder) {
    EXPECT_EQ(UserSettingsFile("/home/ana/cfg", "/home/ana"), "/home/ana/cfg/crayon-garden/settings.ini");
    EXPECT_EQ(UserSettingsFile("relative", "/home/ana"), "/home/ana/.config/crayon-garden/settings.ini");
    EXPECT_EQ(UserSettingsFile(nullptr, "/home/ana"), "/home/ana/.config/crayon-garden/settings.ini");
    EXPECT_EQ(UserSettingsFile(nullptr, nullptr), "");
}

TEST(Settings, PrintingOffMakesCtrlPDoNothing) {
    Settings off;
    off.printing = false;
    TestProgram program(off);
    program.Start();
    program.TapKey(Key::P, true);
    EXPECT_FALSE(program.controls().printingNotice.Visible());
    program.Wait(Printing::kNoticeMs);
    EXPECT_TRUE(program.printer.pages.empty());
    EXPECT_EQ(program.controls().canvas.PicturePath().find("MY_PICTURE"), std::string::npos) << "nothing saved either";
}

// With a minute between prints, the second of two quick Ctrl+P does nothing; a minute after the
// first, Ctrl+P prints again.
TEST(Settings, SecondsBetweenPrintsLetOnlyOneOfTwoQuickPrintsThrough) {
    Settings spaced;
    spaced.secondsBetweenPrints = 60;
    TestProgram program(spaced);
    program.Start();
    program.TapKey(Key::P, true);
    program.Wait(4000);
    program.TapKey(Key::P, true);
    program.Wait(4000);
    EXPECT_EQ(program.printer.pages.size(), 1u);
    program.Wait(60000);
    program.TapKey(Key::P, true);
    program.Wait(4000);
    EXPECT_EQ(program.printer.pages.size(), 2u);
}

TEST(Settings, MusicAtStartPlaysFromTheSceneWithTheButtonOn) {
    Settings music;
    music.musicAtStart = true;
    TestProgram program(music);
    program.Start();
    EXPECT_TRUE(program.app->music().On());
    EXPECT_EQ(program.music.Sounding(), 1);
    EXPECT_NE(program.controls().musicButton.PicturePath().find("MUZIKA1.JPG"), std::string::npos);
    // The next click switches it off as ever.
    program.ClickOn(program.controls().musicButton);
    EXPECT_FALSE(program.app->music().On());
}

}  // namespace
}  // namespace cg
