#pragma once
#include <filesystem>
#include <span>
#include <string_view>

namespace cg {

// Every file the program reads from its data folder, by the role it plays, named relative to that
// folder. This is the one place a file name is written: the layout, the features and the tests
// ask here.

// A control's files in one of its states (the switches have "on" and "off", the tool buttons
// "chosen" and the other one). Empty: the control has no such file.
struct ControlAssets {
    std::string_view control;
    std::string_view state;   // empty for a control with one state
    std::string_view normal;  // at rest
    std::string_view hover;   // under the pointer
    std::string_view dimmed;  // nothing to do (the undo button with nothing to take back)
    std::string_view chosen;  // the crayon chosen
    std::string_view sound;   // played when it is chosen
};

std::span<const ControlAssets> AllControlAssets();
// The files of `control` in `state`; throws ToolkitError when the table has no such row.
const ControlAssets& AssetsOf(std::string_view control, std::string_view state = {});
// One picture of a row by the name of its look: "normal", "hover", "dimmed" or "chosen"; throws
// ToolkitError for another name or a look the row does not have.
std::string_view PictureOf(const ControlAssets& row, std::string_view look);

namespace asset {

inline constexpr std::string_view kMainBackground = "PICTURE/GLAVNA-1.JPG";
inline constexpr std::string_view kGalleryBackground = "PICTURE/GALERIJA-1.JPG";
inline constexpr std::string_view kTimesSign = "PICTURE/KEYTIMES.JPG";
inline constexpr std::string_view kEmptyAnswer = "PICTURE/ANSWER.JPG";
inline constexpr std::string_view kWrongKeyAnswer = "PICTURE/ANSWERKEY.JPG";  // a key that is no digit
inline constexpr std::string_view kBucketPointer = "PICTURE/KANTICA8.ICO";
inline constexpr std::string_view kPencilPointer = "PICTURE/CETKA.ICO";
inline constexpr std::string_view kSplashSound = "SOUND/SVPLAVA.WAV";
inline constexpr std::string_view kSwooshSound = "SOUND/LJUBICASTA.WAV";
inline constexpr std::string_view kUndoSound = "SOUND/UNDO.WAV";
inline constexpr std::string_view kTune = "MUSIC/001.MID";
inline constexpr std::string_view kTitleCardProgram = "DOVUVU.EXE";
inline constexpr std::string_view kProductPage = "WEB/index.html";
inline constexpr std::string_view kMakerPage = "WEB/maker.html";
// Where the printed page is kept, in the program's folder or the user's own.
inline constexpr std::string_view kPrintedPage = "MY_PICTURE/01.GIF";

// The colouring page k (1 to 25); page 0 is the blank sheet.
std::filesystem::path Page(int k);
// A gallery thumbnail by its picture number: white, or lit under the pointer.
std::filesystem::path WhiteThumbnail(int pictureNumber);
std::filesystem::path LitThumbnail(int pictureNumber);
// The grown-up check's question shows a number (0 to 9) as a key; its answer, a typed digit.
std::filesystem::path DigitKey(int digit);
std::filesystem::path AnswerDigit(int digit);

}  // namespace asset
}  // namespace cg
