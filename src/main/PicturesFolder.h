#pragma once
#include <string>

namespace cg {

// Where the family's pictures go: XDG_PICTURES_DIR (from the environment, else from
// user-dirs.dirs in the configuration folder), falling back to ~/Pictures; with "Crayon Garden"
// added. Empty when there is no home.
std::string PicturesFolder(const char* home, const char* xdgConfigHome, const char* xdgPicturesDir);

}  // namespace cg
