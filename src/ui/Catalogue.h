#pragma once
#include <filesystem>
#include <functional>
#include <string>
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

// Adds the drawing surface the layout places under `name` to the window: what a page is, the
// program that colours it says.
using AddSurface = std::function<Control&(Window& window, const std::string& name)>;

// Creates the controls of the layout in `window`, with their start pictures read from the
// program's directory, sets the window's background (the main screen's) and gives the canvas the
// focus. A start picture that cannot be read leaves its control without a picture.
void BuildControls(Window& window, const std::filesystem::path& programDirectory, const AddSurface& addCanvas);

}  // namespace cg
