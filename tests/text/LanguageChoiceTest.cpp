#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "text/LanguageChoice.h"

namespace fs = std::filesystem;

namespace cg {
namespace {

// A folder of catalogues as an installation lays them out, for a few languages.
class CatalogueFolder {
public:
    CatalogueFolder() {
        std::string pattern = (fs::temp_directory_path() / "crayon-locale-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
        for (const char* language : {"fr", "de", "pt_BR", "zh_CN", "sr@latin"}) {
            fs::create_directories(path_ / language / "LC_MESSAGES");
            std::ofstream(path_ / language / "LC_MESSAGES" / "crayon-garden.mo") << "catalogue";
        }
        // Another program's catalogue is none of ours.
        fs::create_directories(path_ / "it" / "LC_MESSAGES");
        std::ofstream(path_ / "it" / "LC_MESSAGES" / "other-program.mo") << "catalogue";
    }
    ~CatalogueFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct ChoiceCase {
    const char* what;
    std::string setting;
    std::map<std::string, std::string> environment;
    std::string expected;
};

TEST(LanguageChoice, ChoosesAsGettextDoesWithTheSettingFirst) {
    const CatalogueFolder folder;
    const ChoiceCase cases[] = {
        {"nothing set", "", {}, "en"},
        {"LANG alone", "", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"LC_MESSAGES over LANG", "", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {"LC_ALL over LC_MESSAGES", "", {{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "fr"},
        {"an empty LC_ALL counts as unset", "", {{"LC_ALL", ""}, {"LANG", "de_AT.UTF-8"}}, "de"},
        {"LANGUAGE over the locale", "", {{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {"LANGUAGE's list skips what has no catalogue", "", {{"LANGUAGE", "nl:ko:pt_BR:fr"}}, "pt_BR"},
        {"LANGUAGE under the C locale", "", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "fr"},
        {"English before the others in LANGUAGE", "", {{"LANGUAGE", "en_GB:fr"}}, "en"},
        {"the C locale", "", {{"LANG", "C.UTF-8"}}, "en"},
        {"POSIX", "", {{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {"a territory with its own catalogue", "", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"a territory without one, nor its language", "", {{"LANG", "pt_PT.UTF-8"}}, "en"},
        {"a territory without one falls to its language", "", {{"LANG", "fr_BE.UTF-8@euro"}}, "fr"},
        {"a modifier's own catalogue", "", {{"LANG", "sr_RS.UTF-8@latin"}}, "sr@latin"},
        {"Chinese", "", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {"a language nobody translated", "", {{"LANGUAGE", "tlh"}, {"LANG", "tlh_KL.UTF-8"}}, "en"},
        {"nonsense", "", {{"LANG", "../../../etc"}}, "en"},
        {"only our own catalogue counts", "", {{"LANG", "it_IT.UTF-8"}}, "en"},
        {"the setting over the environment", "de", {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {"the setting in English", "en", {{"LANGUAGE", "fr"}}, "en"},
        {"a setting without a catalogue leaves the desktop's", "tlh", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
    };
    for (const ChoiceCase& c : cases) {
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        const ChosenLanguage chosen = ChooseLanguage(WantedLanguages(c.setting, environment), {folder.Path() / "missing", folder.Path()});
        EXPECT_EQ(chosen.language, c.expected) << c.what;
        if (c.expected == "en") {
            EXPECT_TRUE(chosen.catalogue.empty()) << c.what;
        } else {
            EXPECT_EQ(chosen.catalogue, folder.Path() / c.expected / "LC_MESSAGES" / "crayon-garden.mo") << c.what;
        }
    }
}

TEST(LanguageChoice, NamesACatalogueAsGettextDoes) {
    EXPECT_EQ(CatalogueNames("pt_BR.UTF-8@x"), (std::vector<std::string>{"pt_BR@x", "pt_BR", "pt@x", "pt"}));
    EXPECT_EQ(CatalogueNames("de_DE.UTF-8"), (std::vector<std::string>{"de_DE", "de"}));
    EXPECT_EQ(CatalogueNames("fr"), (std::vector<std::string>{"fr"}));
    EXPECT_TRUE(CatalogueNames("C").empty());
    EXPECT_TRUE(CatalogueNames("C.UTF-8").empty());
    EXPECT_TRUE(CatalogueNames("").empty());
}

TEST(LanguageChoice, LooksBesideTheProgramThenWhereItIsInstalled) {
    const std::vector<fs::path> folders = CatalogueFolders("/usr/lib/crayon-garden");
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], fs::path("/usr/lib/crayon-garden/locale"));
    EXPECT_EQ(fs::weakly_canonical(folders[1]), fs::path("/usr/share/locale"));
}

}  // namespace
}  // namespace cg
