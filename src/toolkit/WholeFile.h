#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>

namespace cg {

// Writes `bytes` as the file `path` so that whoever reads it, after any failure or power cut, finds
// the old file or the whole new one, never a part. The bytes go to a hidden file beside it
// (".name.saving", so a file manager showing the folder never shows a half-written picture under
// a picture's name); every write, the flush to the disk and the close are checked before the
// rename. On any failure the hidden file is removed, the old file stays as it was, and
// ToolkitError says which file and the system's own reason ("No space left on device").
void WriteWholeFile(const std::string& path, std::string_view bytes, mode_t mode = 0666);

// The hidden name `path` is written under until it is whole.
std::string HalfWrittenName(const std::string& path);

// Removes what a run that ended mid-write left in `folder`: the hidden files above, and the
// visible "name.saving" files of earlier versions. A folder that is not there is nothing to clean.
void RemoveHalfWrittenFiles(const std::string& folder);

}  // namespace cg
