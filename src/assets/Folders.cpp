#include "assets/Folders.h"

#include <algorithm>
#include <cctype>

namespace cg {

Folders::Folders(std::string_view programDirectory, std::string userData)
    : program_(programDirectory), assets_(programDirectory), userData_(std::move(userData)) {
    if (program_.empty() || program_.back() != '\\') program_ += '\\';
    std::transform(assets_.begin(), assets_.end(), assets_.begin(), [](unsigned char c) { return char(std::toupper(c)); });
}

}  // namespace cg
