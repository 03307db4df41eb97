#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cg {

// Finds a path on this file system whatever the letter case of its names: each component that
// does not exist with its exact spelling is matched case-insensitively against its directory. A
// component that exists as written is taken as it is, so a folder given exactly (the program's) is
// never looked for again, and no folder above it is ever listed. When nothing matches, the path
// comes back with its separators folded, so the caller's open fails as it should.
std::string ResolvePath(const std::filesystem::path& path);

// The folding step alone (no file system access): runs of separators folded into one.
std::string FoldSeparators(std::string_view path);

}  // namespace cg
