#pragma once
#include <string>
#include <string_view>

namespace cg {

// The two forms of the program's directory D (as the platform reports it: no trailing separator
// unless it is a root such as "C:\" or "/").
// AppDir: D with a backslash appended unless it already ends with one; letter case unchanged.
std::string FormAppDir(std::string_view directory);
// AssetDir: D in upper case, nothing added or removed.
std::string FormAssetDir(std::string_view directory);

// The directory that holds the running program file.
std::string ProgramDirectory();

}  // namespace cg
