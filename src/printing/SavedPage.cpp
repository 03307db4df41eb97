#include "printing/SavedPage.h"

#include <system_error>

#include "toolkit/ToolkitError.h"
#include "ui/Assets.h"

namespace cg {

std::filesystem::path SavePrintedPage(const Picture& page, const std::filesystem::path& programFolder,
                                      const std::filesystem::path& userDataDirectory) {
    const std::filesystem::path besideProgram = programFolder / asset::kPrintedPage;
    try {
        SavePicture(page, besideProgram);
        return besideProgram;
    } catch (const ToolkitError&) {
        if (userDataDirectory.empty()) throw;
    }
    const std::filesystem::path inUserFolder = userDataDirectory / "crayon-garden" / asset::kPrintedPage;
    std::error_code ignored;  // a folder that cannot be made makes the save below fail
    std::filesystem::create_directories(inUserFolder.parent_path(), ignored);
    SavePicture(page, inUserFolder);
    return inUserFolder;
}

}  // namespace cg
