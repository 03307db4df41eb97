#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/Control.h"

namespace cg {

// One control of the main window as it exists when the window is created.
struct LayoutEntry {
    std::string name;
    ControlKind kind = ControlKind::Picture;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    std::string state, look;  // its start picture in the asset table; look empty for none
    CursorKind cursor = CursorKind::Arrow;
    int tabIndex = -1;        // -1: not in the tab order
    bool flat = false;        // drawn flat on the window colour
};

struct SwatchColour {
    std::string control;
    Colour colour;
};

// The main window's layout: every control, topmost first, and the swatches' colours left to right.
struct Layout {
    std::vector<LayoutEntry> controls;
    std::vector<SwatchColour> swatches;
};

// Reads the layout's text; a line that does not read throws ToolkitError naming `source`, the
// line's number and what is wrong with it.
Layout ParseLayout(std::string_view text, std::string_view source);

// The program's own layout (src/ui/layout.txt, compiled in), read once.
const Layout& TheLayout();

// The layout's entry for a control; throws ToolkitError for a name it does not hold.
const LayoutEntry& LayoutEntryOf(std::string_view name);

}  // namespace cg
