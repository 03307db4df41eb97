#include "main/PicturesFolder.h"

#include <fstream>

namespace cg {
namespace {

constexpr const char* kFolderName = "Crayon Garden";

// XDG_PICTURES_DIR="$HOME/Pictures" as user-dirs.dirs writes it; empty when the file says nothing.
std::string FromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}

}  // namespace

std::string PicturesFolder(const char* home, const char* xdgConfigHome, const char* xdgPicturesDir) {
    if (home == nullptr || home[0] == '\0') return {};
    std::string pictures = xdgPicturesDir != nullptr && xdgPicturesDir[0] == '/' ? xdgPicturesDir : "";
    if (pictures.empty()) {
        const std::string config = xdgConfigHome != nullptr && xdgConfigHome[0] == '/' ? xdgConfigHome : std::string(home) + "/.config";
        pictures = FromUserDirs(config + "/user-dirs.dirs", home);
    }
    while (pictures.size() > 1 && pictures.back() == '/') pictures.pop_back();
    // A user-dirs.dirs that sends the pictures to the home itself means "no pictures folder".
    if (pictures.empty() || pictures == home) pictures = std::string(home) + "/Pictures";
    return pictures + "/" + kFolderName;
}

}  // namespace cg
