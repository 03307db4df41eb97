#pragma once
#include <string>

namespace cg {

// The folder where programs keep a user's own files: $XDG_DATA_HOME when it names an absolute
// path, else ~/.local/share; empty when neither variable says where that is.
std::string UserDataDirectory(const char* xdgDataHome, const char* home);
// The same, from this process's environment.
std::string UserDataDirectory();

}  // namespace cg
