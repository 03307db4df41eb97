#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "toolkit/Window.h"

namespace cg {

// One control of the main window as it exists when the window is created.
struct CatalogueEntry {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    bool visible;
    std::string_view picture;  // its start picture in the asset table: "look" or "state look"; empty for none
    CursorKind cursor;
    int tabIndex;              // -1: not in the tab order
    bool flat;                 // drawn flat on the window colour
};

inline constexpr std::size_t kControlCount = 62;

// Every control, topmost first: where two visible controls overlap, the earlier one lies above.
extern const std::array<CatalogueEntry, kControlCount> kControlCatalogue;

inline constexpr int kTimerInterval = 500;

// The catalogue's entry for a control; throws ToolkitError for a name it does not hold.
const CatalogueEntry& CatalogueEntryOf(std::string_view name);

// The control the catalogue made under `name` in `window`; throws ToolkitError for a name it
// does not hold.
Control& CatalogueControl(Window& window, std::string_view name);

// The file of an entry's start picture, relative to the data folder; empty for none.
std::string_view StartPicture(const CatalogueEntry& entry);

// Creates the controls of the catalogue in `window`, with their start pictures read from the
// program's directory, sets the window's background (the main screen's) and gives the canvas the
// focus. A start picture that cannot be read leaves its control without a picture.
void BuildControls(Window& window, const std::filesystem::path& programDirectory);

}  // namespace cg
