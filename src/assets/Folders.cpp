#include "assets/Folders.h"

namespace cg {

Folders::Folders(std::string_view programDirectory, std::string userData)
    : program_(programDirectory), assets_(programDirectory), userData_(std::move(userData)) {
    if (program_.empty() || program_.back() != '\\') program_ += '\\';
}

}  // namespace cg
