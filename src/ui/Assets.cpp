#include "ui/Assets.h"

#include <array>
#include <string>

#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// clang-format off
constexpr ControlAssets kControlAssets[] = {
    // control               state     normal                        hover                         dimmed                  chosen                   sound
    {"galleryButton",        "",       "PICTURE/MOREIMAGES1.JPG",    "PICTURE/MOREIMAGES2.JPG",    "", "", ""},
    {"eraserButton",         "",       "PICTURE/GUMICA1.JPG",        "PICTURE/GUMICA2.JPG",        "", "", ""},
    {"freshPageButton",      "",       "PICTURE/PAPIR1.JPG",         "PICTURE/PAPIR2.JPG",         "", "", ""},
    {"undoButton",           "",       "PICTURE/UNDO1.JPG",          "PICTURE/UNDO2.JPG",          "PICTURE/UNDO0.JPG", "", ""},
    {"soundButton",          "on",     "PICTURE/ZVUCNIK1.JPG",       "PICTURE/ZVUCNIK2.JPG",       "", "", ""},
    {"soundButton",          "off",    "PICTURE/SOUNDOFF2.JPG",      "PICTURE/SOUNDOFF1.JPG",      "", "", ""},
    {"musicButton",          "on",     "PICTURE/MUZIKA1.JPG",        "PICTURE/MUZIKA2.JPG",        "", "", ""},
    {"musicButton",          "off",    "PICTURE/MUSICOFF2.JPG",      "PICTURE/MUSICOFF1.JPG",      "", "", ""},
    {"pencilButton",         "",       "PICTURE/OLOVKA2.JPG",        "",                           "", "PICTURE/OLOVKA1.JPG",   ""},
    {"bucketButton",         "",       "PICTURE/KAPLJICA2.JPG",      "",                           "", "PICTURE/KAPLJICA1.JPG", ""},
    {"backButton",           "",       "PICTURE/BACK1.JPG",          "PICTURE/BACK2.JPG",          "", "", ""},
    {"yesButton",            "",       "PICTURE/YES1.JPG",           "PICTURE/YES2.JPG",           "", "", ""},
    {"noButton",             "",       "PICTURE/NO1.JPG",            "PICTURE/NO2.JPG",            "", "", ""},
    {"aboutCloseButton",     "",       "PICTURE/CLOSE1.JPG",         "PICTURE/CLOSE2.JPG",         "", "", ""},
    {"makerLink",            "",       "PICTURE/CTRLRZEB1.JPG",      "PICTURE/CTRLRZEB2.JPG",      "", "", ""},
    {"productLink",          "",       "PICTURE/VISIT1.JPG",         "PICTURE/VISIT2.JPG",         "", "", ""},
    {"grownUpCloseButton",   "",       "PICTURE/GROWNUPCLOSE1.JPG",  "PICTURE/GROWNUPCLOSE2.JPG",  "", "", ""},
    {"exitPrompt",           "",       "PICTURE/CTRLX.JPG",          "", "", "", ""},
    {"aboutPanel",           "",       "PICTURE/CTRL-R-1.JPG",       "", "", "", ""},
    {"grownUpCheck",         "",       "PICTURE/GROWNUP.JPG",        "", "", "", ""},
    {"printingNotice",       "",       "PICTURE/PRINTING.JPG",       "", "", "", ""},
    {"desktopShortcutsNotice", "",     "PICTURE/SHORTCUTS.JPG",      "", "", "", ""},
    {"touchGuardNotice",     "",       "PICTURE/GESTURES.JPG",       "", "", "", ""},
    {"canvas",               "",       "PICTURE/01.GIF",             "", "", "", ""},
    {"redSwatch",            "",       "PICTURE/BOJE1_01.JPG",       "PICTURE/BOJE2_01.JPG",       "", "PICTURE/BOJE3_01.JPG", "SOUND/CRVENA.WAV"},
    {"greenSwatch",          "",       "PICTURE/BOJE1_02.JPG",       "PICTURE/BOJE2_02.JPG",       "", "PICTURE/BOJE3_02.JPG", "SOUND/ZELENA.WAV"},
    {"yellowSwatch",         "",       "PICTURE/BOJE1_03.JPG",       "PICTURE/BOJE2_03.JPG",       "", "PICTURE/BOJE3_03.JPG", "SOUND/ZUTA.WAV"},
    {"lightBlueSwatch",      "",       "PICTURE/BOJE1_04.JPG",       "PICTURE/BOJE2_04.JPG",       "", "PICTURE/BOJE3_04.JPG", "SOUND/SVPLAVA.WAV"},
    {"orangeSwatch",         "",       "PICTURE/BOJE1_05.JPG",       "PICTURE/BOJE2_05.JPG",       "", "PICTURE/BOJE3_05.JPG", "SOUND/ORANZ.WAV"},
    {"purpleSwatch",         "",       "PICTURE/BOJE1_06.JPG",       "PICTURE/BOJE2_06.JPG",       "", "PICTURE/BOJE3_06.JPG", "SOUND/LJUBICASTA.WAV"},
    {"greySwatch",           "",       "PICTURE/BOJE1_07.JPG",       "PICTURE/BOJE2_07.JPG",       "", "PICTURE/BOJE3_07.JPG", "SOUND/SIVA.WAV"},
    {"whiteSwatch",          "",       "PICTURE/BOJE1_08.JPG",       "PICTURE/BOJE2_08.JPG",       "", "PICTURE/BOJE3_08.JPG", "SOUND/TAMNOZUTA.WAV"},
    {"brownSwatch",          "",       "PICTURE/BOJE1_09.JPG",       "PICTURE/BOJE2_09.JPG",       "", "PICTURE/BOJE3_09.JPG", "SOUND/BRAON.WAV"},
    {"blueSwatch",           "",       "PICTURE/BOJE1_10.JPG",       "PICTURE/BOJE2_10.JPG",       "", "PICTURE/BOJE3_10.JPG", "SOUND/PLAVA.WAV"},
    {"blackSwatch",          "",       "PICTURE/BOJE1_11.JPG",       "PICTURE/BOJE2_11.JPG",       "", "PICTURE/BOJE3_11.JPG", "SOUND/CRNA.WAV"},
    {"pinkSwatch",           "",       "PICTURE/BOJE1_12.JPG",       "PICTURE/BOJE2_12.JPG",       "", "PICTURE/BOJE3_12.JPG", "SOUND/PINK.WAV"},
};
// clang-format on

std::string TwoDigits(int n) { return {char('0' + n / 10 % 10), char('0' + n % 10)}; }

}  // namespace

std::span<const ControlAssets> AllControlAssets() { return kControlAssets; }

const ControlAssets& AssetsOf(std::string_view control, std::string_view state) {
    for (const ControlAssets& row : kControlAssets)
        if (row.control == control && row.state == state) return row;
    throw ToolkitError("the asset table has no " + std::string(control) + (state.empty() ? "" : " " + std::string(state)));
}

std::string_view PictureOf(const ControlAssets& row, std::string_view look) {
    const std::string_view picture = look == "normal"   ? row.normal
                                     : look == "hover"  ? row.hover
                                     : look == "dimmed" ? row.dimmed
                                     : look == "chosen" ? row.chosen
                                                        : std::string_view();
    if (picture.empty()) throw ToolkitError(std::string(row.control) + " has no " + std::string(look) + " picture");
    return picture;
}

namespace asset {

std::filesystem::path Page(int k) { return "PICTURE/" + TwoDigits(k) + ".GIF"; }
std::filesystem::path WhiteThumbnail(int pictureNumber) { return "PICTURE/GALERIJA1BELE_" + TwoDigits(pictureNumber) + ".JPG"; }
std::filesystem::path LitThumbnail(int pictureNumber) { return "PICTURE/GALERIJA1ZUTE_" + TwoDigits(pictureNumber) + ".JPG"; }
std::filesystem::path DigitKey(int digit) { return "PICTURE/KEY" + std::to_string(digit) + ".JPG"; }
std::filesystem::path AnswerDigit(int digit) { return "PICTURE/ANSWER" + std::to_string(digit) + ".JPG"; }

}  // namespace asset
}  // namespace cg
