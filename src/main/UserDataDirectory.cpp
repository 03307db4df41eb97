#include "main/UserDataDirectory.h"

#include <cstdlib>

namespace cg {

std::string UserDataDirectory(const char* xdgDataHome, const char* home) {
    // The base directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return xdgDataHome;
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share";
    return {};
}

std::string UserDataDirectory() { return UserDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace cg
