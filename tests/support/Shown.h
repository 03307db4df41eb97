#pragma once
#include <string>

#include "support/TestProgram.h"
#include "ui/Assets.h"

namespace cg::test {

// The file a control shows, relative to the program's data folder ("PICTURE/GUMICA1.JPG"); the
// whole path when it lies elsewhere, empty when it shows nothing.
inline std::string Shown(const TestProgram& program, const std::string& path) {
    const std::string dir = program.app->folders().Program().string() + "/";
    if (path.compare(0, dir.size(), dir) == 0) return path.substr(dir.size());
    return path;
}
inline std::string Shown(const TestProgram& program, const Control& control) { return Shown(program, control.PicturePath()); }
inline std::string ShownBackground(TestProgram& program) { return Shown(program, program.window().BackgroundPath()); }

// Which of its own pictures in the asset table a control shows: "normal", "hover", "dimmed" or
// "chosen", after its state where it has several ("off hover"); the file itself when it is none
// of them.
inline std::string LookOf(const TestProgram& program, const Control& control) {
    const std::string shown = Shown(program, control);
    for (const ControlAssets& row : AllControlAssets()) {
        if (row.control != control.Name()) continue;
        const std::string state = row.state.empty() ? "" : std::string(row.state) + " ";
        for (const char* look : {"normal", "hover", "dimmed", "chosen"}) {
            const std::string_view picture = look == std::string_view("normal") ? row.normal
                                             : look == std::string_view("hover") ? row.hover
                                             : look == std::string_view("dimmed") ? row.dimmed
                                                                                  : row.chosen;
            if (!picture.empty() && shown == picture) return state + look;
        }
    }
    return shown;
}

}  // namespace cg::test
