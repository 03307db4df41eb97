#pragma once
#include <string>

#include "toolkit/Picture.h"

namespace cg {

// Saves the printed page as MY_PICTURE\01.GIF beside the program when that folder takes it (the
// per-user install keeps it there); otherwise in the user's own data folder,
// <userDataDirectory>/crayon-garden/MY_PICTURE/01.GIF, made when missing, since a system-wide
// install is read-only for the child's account. Returns the file written. Throws ToolkitError
// when neither place can be written.
std::string SavePrintedPage(const Picture& page, const std::string& programFolder, const std::string& userDataDirectory);

}  // namespace cg
