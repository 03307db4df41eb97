#include "main/Catalogue.h"

#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"

namespace cg {
namespace {
constexpr auto kBox = ControlKind::PictureBox;
using enum CursorKind;
}  // namespace

// clang-format off
const std::array<CatalogueEntry, kControlCount> kControlCatalogue{{
    {"grownUpDigit1",     kBox, 362, 369,  84,  84, false, "",          A, -1, false},
    {"grownUpDigit2",     kBox, 470, 369,  84,  84, false, "",          A, -1, false},
    {"grownUpDigit3",     kBox, 578, 369,  84,  84, false, "",          A, -1, false},
    {"grownUpCloseButton",kBox, 632, 269,  73,  27, false, "normal",    A, -1, false},
    {"grownUpCheck",      kBox, 312, 259, 400, 250, false, "normal",    Standard, 56, false},
    {"freshPageButton",   kBox, 936, 412,  63,  61, true,  "normal",    A, 54, true},
    {"eraserButton",      kBox, 825, 412, 112,  61, true,  "normal",    A, 53, true},
    {"pencilButton",      kBox, 804, 571,  62,  81, true,  "normal",    B, 52, true},
    {"bucketButton",      kBox, 871, 571,  58,  81, true,  "chosen",    B, 51, true},
    {"undoButton",        kBox, 937, 571,  64,  81, true,  "dimmed",    A, 55, true},
    {"musicRepeatTimer",  ControlKind::Timer, 0, 0, 0, 0, false, "",          A, -1, false},
    {"checkpointTimer",   ControlKind::Timer, 0, 0, 0, 0, false, "",          A, -1, false},
    {"printingNotice",    kBox, 312, 259, 400, 250, false, "normal",    A, 49, false},
    {"backButton",        kBox,  30,   0, 192,  40, false, "normal",    A, 48, false},
    {"noButton",          kBox, 568, 409,  85,  50, false, "normal",    A, 47, false},
    {"yesButton",         kBox, 368, 409, 107,  50, false, "normal",    A, 46, false},
    {"exitPrompt",        kBox, 312, 259, 400, 250, false, "normal",    Standard, 45, false},
    {"aboutCloseButton",  kBox, 632, 269,  73,  27, false, "normal",    A, 44, false},
    {"makerLink",         kBox, 459, 462, 110,  35, false, "normal",    A, 43, false},
    {"productLink",       kBox, 346, 395, 330,  62, false, "normal",    A, 42, false},
    {"aboutPanel",        kBox, 312, 259, 400, 250, false, "normal",    A, 41, false},
    {"thumbnail25",       kBox,  96, 248, 131, 122, false, "",          A, 40, false},
    {"thumbnail24",       kBox,  64, 232, 131, 122, false, "",          A, 39, false},
    {"thumbnail23",       kBox,  40, 216, 131, 122, false, "",          A, 38, false},
    {"thumbnail22",       kBox,  24, 208, 131, 122, false, "",          A, 37, false},
    {"thumbnail21",       kBox,   8, 200, 131, 122, false, "",          A, 36, false},
    {"thumbnail20",       kBox, 432,  48, 131, 122, false, "",          A, 35, false},
    {"thumbnail19",       kBox, 440,  32, 131, 122, false, "",          A, 34, false},
    {"thumbnail18",       kBox, 456,  24, 131, 122, false, "",          A, 33, false},
    {"thumbnail17",       kBox, 472,   8, 131, 122, false, "",          A, 32, false},
    {"thumbnail16",       kBox, 496,   0, 131, 122, false, "",          A, 31, false},
    {"thumbnail15",       kBox, 144,  64, 131, 122, false, "",          A, 30, false},
    {"thumbnail14",       kBox, 160,  40, 131, 122, false, "",          A, 29, false},
    {"thumbnail13",       kBox, 168,  24, 131, 122, false, "",          A, 28, false},
    {"thumbnail12",       kBox, 176,   8, 131, 122, false, "",          A, 27, false},
    {"thumbnail11",       kBox, 192,   0, 131, 122, false, "",          A, 26, false},
    {"thumbnail10",       kBox,1008, 448, 131, 122, false, "",          A, 25, false},
    {"thumbnail9",        kBox,1000, 440, 131, 122, false, "",          A, 24, false},
    {"thumbnail8",        kBox,1000, 168, 131, 122, false, "",          A, 23, false},
    {"thumbnail7",        kBox,1008, 296, 131, 122, false, "",          A, 22, false},
    {"thumbnail6",        kBox,1000, 344, 131, 122, false, "",          A, 21, false},
    {"thumbnail5",        kBox, 832,  32, 131, 122, false, "",          A, 20, false},
    {"thumbnail4",        kBox, 824,  24, 131, 122, false, "",          A, 19, false},
    {"thumbnail3",        kBox, 816,  16, 131, 122, false, "",          A, 18, false},
    {"thumbnail2",        kBox, 808,   8, 131, 122, false, "",          A, 17, false},
    {"thumbnail1",        kBox, 800,   0, 131, 122, false, "",          A, 16, false},
    {"pinkSwatch",        kBox, 932, 675,  84,  85, true,  "normal",    C, 15, false},
    {"blackSwatch",       kBox, 848, 675,  84,  85, true,  "normal",    C, 14, false},
    {"blueSwatch",        kBox, 764, 675,  84,  85, true,  "normal",    C, 13, false},
    {"brownSwatch",       kBox, 680, 675,  84,  85, true,  "normal",    C, 12, false},
    {"whiteSwatch",       kBox, 596, 675,  84,  85, true,  "normal",    C, 11, false},
    {"greySwatch",        kBox, 513, 675,  83,  85, true,  "normal",    C, 10, false},
    {"purpleSwatch",      kBox, 428, 675,  85,  85, true,  "normal",    C,  9, false},
    {"orangeSwatch",      kBox, 345, 675,  83,  85, true,  "normal",    C,  8, false},
    {"lightBlueSwatch",   kBox, 261, 675,  84,  85, true,  "normal",    C,  7, false},
    {"yellowSwatch",      kBox, 176, 675,  84,  85, true,  "normal",    C,  6, false},
    {"greenSwatch",       kBox,  93, 675,  84,  85, true,  "normal",    C,  5, false},
    {"redSwatch",         kBox,   8, 675,  85,  85, true,  "normal",    C,  4, false},
    {"galleryButton",     kBox, 832, 241, 160, 169, true,  "normal",    A,  3, false},
    {"soundButton",       kBox, 835, 485,  78,  79, true,  "on normal", A,  2, false},
    {"musicButton",       kBox, 919, 485,  78,  78, true,  "off normal",A,  1, false},
    {"canvas",            ControlKind::Canvas, 30, 29, 750, 600, true,  "normal",    D, 0, true},
}};
// clang-format on

const CatalogueEntry& CatalogueEntryOf(std::string_view name) {
    for (const CatalogueEntry& entry : kControlCatalogue)
        if (entry.name == name) return entry;
    throw ToolkitError("the catalogue has no " + std::string(name));
}

Control& CatalogueControl(Window& window, std::string_view name) {
    Control* control = window.Find(std::string(name));
    if (control == nullptr) throw ToolkitError("the catalogue has no " + std::string(name));
    return *control;
}

std::string_view StartPicture(const CatalogueEntry& entry) {
    if (entry.picture.empty()) return {};
    const std::size_t space = entry.picture.find(' ');
    if (space == std::string_view::npos) return PictureOf(AssetsOf(entry.name), entry.picture);
    return PictureOf(AssetsOf(entry.name, entry.picture.substr(0, space)), entry.picture.substr(space + 1));
}

void BuildControls(Window& window, const std::filesystem::path& programDirectory) {
    for (const CatalogueEntry& entry : kControlCatalogue) {
        const std::string name(entry.name);
        Control* control = nullptr;
        switch (entry.kind) {
            case ControlKind::PictureBox: control = &window.AddPictureBox(name); break;
            case ControlKind::Canvas: control = &window.AddCanvas(name); break;
            case ControlKind::Timer: {
                Timer& timer = window.AddTimer(name);
                timer.SetInterval(kTimerInterval);
                timer.SetEnabled(false);
                continue;
            }
        }
        control->SetLeft(float(entry.left));
        control->SetTop(float(entry.top));
        control->SetSize(entry.width, entry.height);
        control->SetVisible(entry.visible);
        control->SetCursor(entry.cursor);
        control->SetFlat(entry.flat);
        control->SetTabIndex(entry.tabIndex);
        if (!entry.picture.empty())
            Trap(name, "start picture", [&] { control->SetPicture(LoadPicture(programDirectory / StartPicture(entry)).Value()); });
    }
    window.SetCursor(CursorKind::A);
    Trap("window", "start picture", [&] { window.SetBackground(LoadPicture(programDirectory / asset::kMainBackground).Value()); });
    window.SetFocus(&CatalogueControl(window, "canvas"));
}

}  // namespace cg
