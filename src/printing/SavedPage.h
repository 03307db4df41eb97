#pragma once
#include <filesystem>

#include "toolkit/Picture.h"

namespace cg {

// Saves the printed page as MY_PICTURE/01.GIF in the program's folder when that folder takes it
// (the per-user install keeps it there); otherwise in the user's own data folder,
// <userDataDirectory>/crayon-garden/MY_PICTURE/01.GIF, made when missing, since a system-wide
// install is read-only for the child's account. Returns the file written. Throws ToolkitError
// when neither place can be written.
std::filesystem::path SavePrintedPage(const Picture& page, const std::filesystem::path& programFolder,
                                      const std::filesystem::path& userDataDirectory);

}  // namespace cg
