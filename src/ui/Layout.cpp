#include "ui/Layout.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "toolkit/ToolkitError.h"
#include "ui/LineReader.h"

namespace cg {

// The text of src/ui/layout.txt, compiled in by the build (LayoutText.cpp.in).
extern const std::string_view kLayoutText;

namespace {

CursorKind PointerOf(LineReader& line) {
    const std::string word = line.Word("pointer");
    if (word == "arrow") return CursorKind::Arrow;
    if (word == "hand") return CursorKind::Hand;
    if (word == "brush") return CursorKind::Brush;
    if (word == "drop") return CursorKind::Drop;
    if (word == "standard") return CursorKind::Standard;
    line.Fail("pointer must be arrow, hand, brush, drop or standard, not " + word);
}

LayoutEntry ControlOf(LineReader& line, ControlKind kind) {
    LayoutEntry entry;
    entry.kind = kind;
    entry.name = line.Word("name");
    entry.left = line.Number("left", 0, 1023);
    entry.top = line.Number("top", 0, 767);
    entry.width = line.Number("width", 1, 1024);
    entry.height = line.Number("height", 1, 768);
    entry.visible = line.Choice("shown", "shown", "hidden");
    const std::string picture = line.Word("picture");
    if (picture != "-") {
        const std::size_t colon = picture.find(':');
        entry.look = colon == std::string::npos ? picture : picture.substr(colon + 1);
        if (colon != std::string::npos) entry.state = picture.substr(0, colon);
    }
    entry.cursor = PointerOf(line);
    entry.tabIndex = line.Number("tab", 0, 999, -1);
    entry.flat = line.Choice("flat", "flat", "raised");
    return entry;
}

}  // namespace

Layout ParseLayout(std::string_view text, std::string_view source) {
    Layout layout;
    std::istringstream lines{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        LineReader line(raw, source, number);
        if (line.AtEnd()) continue;
        const std::string record = line.Word("record");
        if (record == "box" || record == "canvas") {
            layout.controls.push_back(ControlOf(line, record == "box" ? ControlKind::Picture : ControlKind::Canvas));
        } else if (record == "timer") {
            LayoutEntry timer;
            timer.kind = ControlKind::Timer;
            timer.name = line.Word("name");
            layout.controls.push_back(timer);
        } else if (record == "swatch") {
            SwatchColour swatch;
            swatch.control = line.Word("name");
            swatch.colour.r = std::uint8_t(line.Number("red", 0, 255));
            swatch.colour.g = std::uint8_t(line.Number("green", 0, 255));
            swatch.colour.b = std::uint8_t(line.Number("blue", 0, 255));
            layout.swatches.push_back(swatch);
        } else {
            line.Fail("a line starts with box, canvas, timer or swatch, not " + record);
        }
        line.End();
        for (std::size_t k = 0; k + 1 < layout.controls.size(); ++k)
            if (layout.controls[k].name == layout.controls.back().name) line.Fail(layout.controls.back().name + " appears twice");
    }
    return layout;
}

const Layout& TheLayout() {
    static const Layout layout = ParseLayout(kLayoutText, "src/ui/layout.txt");
    return layout;
}

const LayoutEntry& LayoutEntryOf(std::string_view name) {
    for (const LayoutEntry& entry : TheLayout().controls)
        if (entry.name == name) return entry;
    throw ToolkitError("the layout has no " + std::string(name));
}

}  // namespace cg
