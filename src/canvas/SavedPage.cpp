#include "canvas/SavedPage.h"

#include <filesystem>
#include <system_error>

#include "toolkit/ToolkitError.h"

namespace cg {

std::string SavePrintedPage(const Picture& page, const std::string& programFolder, const std::string& userDataDirectory) {
    const std::string besideProgram = programFolder + "\\MY_PICTURE\\01.GIF";
    try {
        SavePicture(page, besideProgram);
        return besideProgram;
    } catch (const ToolkitError&) {
        if (userDataDirectory.empty()) throw;
    }
    const std::string folder = userDataDirectory + "/crayon-garden/MY_PICTURE";
    std::error_code ignored;  // a folder that cannot be made makes the save below fail
    std::filesystem::create_directories(folder, ignored);
    const std::string inUserFolder = folder + "/01.GIF";
    SavePicture(page, inUserFolder);
    return inUserFolder;
}

}  // namespace cg
