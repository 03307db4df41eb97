#pragma once
#include <string>
#include <string_view>

namespace cg {

// Turns a path written the program's way ("/home/ana/Book\PICTURE\01.GIF", with doubled
// separators where a directory prefix already ends in one) into a path of this file system:
// backslashes become slashes, runs of separators fold into one, and each component that does not
// exist with its exact spelling is matched case-insensitively against its directory. A component
// that exists as written is taken as it is, so a folder given exactly (the program's) is never
// looked for again, and no folder above it is ever listed. When nothing matches, the folded path is
// returned unchanged, so the caller's open fails as it should.
std::string ResolvePath(std::string_view programPath);

// The folding step alone (no file system access): separators unified and folded.
std::string FoldSeparators(std::string_view programPath);

}  // namespace cg
