#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TestProgram.h"
#include "text/BookLettering.h"
#include "text/BookWords.h"
#include "text/FontFinder.h"
#include "text/WordsTable.h"
#include "ui/Assets.h"

namespace fs = std::filesystem;

namespace cg::test {
namespace {

// Every language the build made a catalogue for, and English.
std::vector<std::string> LanguagesBuilt() {
    std::vector<std::string> languages{"en"};
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(CG_BIN_DIR) / "locale", error))
        if (fs::exists(entry.path() / "LC_MESSAGES" / "crayon-garden.mo")) languages.push_back(entry.path().filename().string());
    std::sort(languages.begin() + 1, languages.end());
    return languages;
}

// The environment of a desktop whose language is `language` and nothing else.
struct DesktopLanguage {
    explicit DesktopLanguage(const std::string& language) : languageList("LANGUAGE", language) {}
    ScopedEnv languageList;
    ScopedEnv all{"LC_ALL", nullptr};
    ScopedEnv messages{"LC_MESSAGES", nullptr};
    ScopedEnv lang{"LANG", "C.UTF-8"};
};

Frame Composed(Window& window) {
    Frame frame;
    window.Compose(frame);
    return frame;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, ComesFromTheDesktopsLanguage) {
    const DesktopLanguage desktop(GetParam());
    TestProgram program{TestProgram::WithWords{}};
    const ChosenLanguage& chosen = program.app->words().Language();
    EXPECT_EQ(chosen.language, GetParam());
    if (GetParam() == "en") {
        EXPECT_TRUE(chosen.catalogue.empty());
    } else {
        EXPECT_EQ(chosen.catalogue, fs::path(program.directory.Path()) / "locale" / GetParam() / "LC_MESSAGES" / "crayon-garden.mo");
    }
}

TEST_P(EveryLanguage, ComesFromTheSettingOverTheDesktops) {
    const DesktopLanguage desktop(GetParam() == "de" ? "fr" : "de");
    Settings settings;
    settings.language = GetParam();
    TestProgram program{TestProgram::WithWords{}, settings};
    EXPECT_EQ(program.app->words().Language().language, GetParam());
}

// Every text is in the language, in a typeface with all its letters, and fits its box.
TEST_P(EveryLanguage, EveryTextIsTranslatedAndFitsItsBox) {
    const DesktopLanguage desktop(GetParam());
    TestProgram program{TestProgram::WithWords{}};
    const BookLettering* lettering = program.app->words().Lettering();
    ASSERT_NE(lettering, nullptr);
    ASSERT_EQ(lettering->Texts().size(), TheWordsTable().size());
    std::vector<std::string> shown;
    for (const BookLettering::SetText& text : lettering->Texts()) {
        SCOPED_TRACE(text.placed->place + ": " + text.shown);
        shown.push_back(text.shown);
        EXPECT_TRUE(text.fitted.fits) << text.fitted.width << " x " << text.fitted.height << " in a box " << text.placed->width << " x "
                                      << text.placed->height;
        EXPECT_GE(text.fitted.style.size, kSmallestTextSize);
        EXPECT_FALSE(text.fitted.lines.empty());
        if (!text.placed->translated || GetParam() == "en") {
            EXPECT_EQ(text.shown, text.placed->text);
        } else if (text.shown == text.placed->text) {
            // The one word some languages write as English does.
            EXPECT_EQ(text.placed->text, "No");
        }
        if (GetParam() == "ar" && text.placed->translated) {
            EXPECT_TRUE(text.writing.rightToLeft);
        }
        if (GetParam() == "zh_CN" && text.placed->translated) {
            EXPECT_EQ(text.writing.script, "Hani");
        }
    }
    EXPECT_TRUE(FindFont(GetParam(), shown).complete) << FindFont(GetParam(), shown).path;
}

// Over every picture of every place that carries words, the words show inside their boxes and
// nowhere else.
TEST_P(EveryLanguage, EveryScreenWithWordsShowsThemInTheirBoxes) {
    const DesktopLanguage desktop(GetParam());
    TestProgram program{TestProgram::WithWords{}};
    program.Start();
    Window& window = program.window();
    const BookLettering* lettering = program.app->words().Lettering();
    ASSERT_NE(lettering, nullptr);
    std::set<std::string> places;
    for (const PlacedText& text : TheWordsTable()) places.insert(text.place);
    for (const std::string& place : places) {
        Control* control = place == "galleryScreen" ? nullptr : window.Find(place);
        if (control) control->SetVisible(true);
        for (const std::string& picture : PicturesOfPlace(place)) {
            SCOPED_TRACE(place + " showing " + picture);
            const PictureRef shownPicture = program.app->folders().LoadAsset(picture);
            if (control) control->SetPicture(shownPicture);
            else window.SetBackground(shownPicture);
            const Frame withWords = Composed(window);
            window.SetLettering(nullptr);
            const Frame without = Composed(window);
            window.SetLettering(lettering);
            // Words may show in the boxes of every place on screen; this place's must show in each.
            std::vector<bool> inABox(without.pixels.size(), false);
            for (const PlacedText& text : TheWordsTable()) {
                const Control* other = text.place == "galleryScreen" ? nullptr : window.Find(text.place);
                const bool drawn = other ? other->Visible() : window.BackgroundPath().ends_with(asset::kGalleryBackground);
                if (!drawn) continue;
                const int otherLeft = other ? int(other->Left()) : 0, otherTop = other ? int(other->Top()) : 0;
                int changed = 0;
                for (int y = otherTop + text.top; y < otherTop + text.top + text.height; ++y)
                    for (int x = otherLeft + text.left; x < otherLeft + text.left + text.width; ++x) {
                        const std::size_t at = std::size_t(y) * Frame::kWidth + std::size_t(x);
                        inABox[at] = true;
                        changed += withWords.pixels[at] != without.pixels[at] ? 1 : 0;
                    }
                if (text.place == place) {
                    EXPECT_GT(changed, 15) << text.text;
                }
            }
            std::size_t outside = 0;
            for (std::size_t at = 0; at < inABox.size(); ++at) outside += !inABox[at] && withWords.pixels[at] != without.pixels[at] ? 1 : 0;
            EXPECT_EQ(outside, 0u);
        }
        if (control) control->SetVisible(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, EveryLanguage, ::testing::ValuesIn(LanguagesBuilt()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(BookWords, TenLanguagesBesideEnglish) { EXPECT_EQ(LanguagesBuilt().size(), 11u); }

TEST(BookWords, AnUnknownLanguageFallsBackToEnglish) {
    const DesktopLanguage desktop("tlh");
    const ScopedEnv lang("LANG", "tlh_KL.UTF-8");
    TestProgram program{TestProgram::WithWords{}};
    EXPECT_EQ(program.app->words().Language().language, "en");
    const BookLettering* lettering = program.app->words().Lettering();
    ASSERT_NE(lettering, nullptr);
    for (const BookLettering::SetText& text : lettering->Texts()) {
        EXPECT_EQ(text.shown, text.placed->text);
        EXPECT_TRUE(text.fitted.fits) << text.shown;
    }
}

// A catalogue that cannot be read leaves the book in English, with its words, and says why.
TEST(BookWords, ADamagedCatalogueLeavesTheBookInEnglish) {
    const DesktopLanguage desktop("fr");
    const ProgramDirectory directory;
    const fs::path folder = fs::path(directory.Path()) / "locale" / "fr" / "LC_MESSAGES";
    // The linked catalogues are the build's: this program gets a folder of its own.
    fs::remove(fs::path(directory.Path()) / "locale");
    fs::create_directories(folder);
    std::ofstream(folder / "crayon-garden.mo") << "not a catalogue";
    HeadlessPlatform platform;
    Window window(platform);
    TtfTypefaces typefaces;
    testing::internal::CaptureStderr();
    const BookWords words(window, &typefaces, "", directory.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("crayon-garden.mo"), std::string::npos) << said;
    EXPECT_EQ(words.Language().language, "en");
    ASSERT_NE(words.Lettering(), nullptr);
    for (const BookLettering::SetText& text : words.Lettering()->Texts()) EXPECT_EQ(text.shown, text.placed->text);
}

// Without typefaces (the tests that do not look at words) the pictures show as they are.
TEST(BookWords, WithoutTypefacesNothingIsDrawnOverThePictures) {
    const DesktopLanguage desktop("fr");
    TestProgram program;
    EXPECT_EQ(program.app->words().Lettering(), nullptr);
    EXPECT_EQ(program.app->words().Language().language, "fr");
}

}  // namespace
}  // namespace cg::test
