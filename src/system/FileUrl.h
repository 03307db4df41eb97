#pragma once
#include <string>
#include <string_view>

namespace cg {

// The file URL of an absolute path: "file://" followed by the path with every byte outside the
// unreserved characters and "/" percent-encoded, so spaces, "#" and non-ASCII names survive the
// trip through the desktop's URL handler.
std::string FileUrl(std::string_view absolutePath);

}  // namespace cg
