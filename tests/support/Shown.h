#pragma once
#include <string>

#include "support/TestProgram.h"

namespace cg::test {

// The asset a control shows, written as the program writes it ("\PICTURE\GUMICA1.JPG"), whether
// it was loaded at run time (from the asset folder) or is the control's start picture (from the
// program's directory); the whole path otherwise, empty when it shows nothing.
inline std::string Shown(const TestProgram& program, const std::string& path) {
    for (const std::string& dir : {program.app->folders().Assets(), program.directory.Path()})
        if (!dir.empty() && path.compare(0, dir.size(), dir) == 0) return path.substr(dir.size());
    return path;
}
inline std::string Shown(const TestProgram& program, const Control& control) { return Shown(program, control.PicturePath()); }
inline std::string ShownBackground(TestProgram& program) { return Shown(program, program.window().BackgroundPath()); }

}  // namespace cg::test
