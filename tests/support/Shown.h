#pragma once
#include <string>

#include "main/FormaMain.h"

namespace cg::test {

// The asset a control shows, written as the program writes it ("\PICTURE\GUMICA1.JPG"), whether
// it was loaded at run time (from the asset directory) or is the control's start picture (from
// the program's directory); the whole path otherwise, empty when it shows nothing.
inline std::string Shown(const FormaMain& form, const std::string& path) {
    for (const std::string* dir : {&form.sys.AssetDir, &form.services.applicationDirectory})
        if (!dir->empty() && path.compare(0, dir->size(), *dir) == 0) return path.substr(dir->size());
    return path;
}
inline std::string Shown(const FormaMain& form, const Control& control) { return Shown(form, control.PicturePath()); }
inline std::string ShownBackground(const FormaMain& form) { return Shown(form, form.window.BackgroundPath()); }

}  // namespace cg::test
