#pragma once
#include <string>

namespace cg {

// The directory that holds the running program file.
std::string ProgramDirectory();

}  // namespace cg
