#pragma once
#include <filesystem>
#include <string_view>

#include "toolkit/Window.h"
#include "ui/Layout.h"

namespace cg {

inline constexpr int kTimerInterval = 500;

// The file of an entry's start picture in the asset table, relative to the data folder; empty for
// none. Throws ToolkitError when the asset table has no such picture.
std::string_view StartPicture(const LayoutEntry& entry);

// The control the layout made under `name` in `window`; throws ToolkitError for a name it does
// not hold.
Control& CatalogueControl(Window& window, std::string_view name);

// Creates the controls of the layout in `window`, with their start pictures read from the
// program's directory, sets the window's background (the main screen's) and gives the canvas the
// focus. A start picture that cannot be read leaves its control without a picture.
void BuildControls(Window& window, const std::filesystem::path& programDirectory);

}  // namespace cg
