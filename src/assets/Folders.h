#pragma once
#include <string>
#include <string_view>

#include "toolkit/Picture.h"

namespace cg {

// The folders the program reads and writes. Files are named by literals such as
// "\PICTURE\01.GIF" appended to a folder; the path resolver folds the separators and finds the
// letter case of those names on disk. The folders themselves are used exactly as they are given
// (the program's as the system reports it), so finding a file never lists the folders above them:
// those may be searchable but not readable, or hold another folder whose name differs only in
// case.
class Folders {
public:
    // `programDirectory` as the platform reports it (no trailing separator unless it is the root);
    // `userData` is where the printed page goes when the program's folder is read-only.
    Folders(std::string_view programDirectory, std::string userData);

    // The program's folder with a separator appended, letter case unchanged.
    const std::string& Program() const { return program_; }
    // The program's folder, where its pictures, sounds and music lie: exactly as given, nothing
    // added.
    const std::string& Assets() const { return assets_; }
    const std::string& UserData() const { return userData_; }

    std::string ProgramPath(std::string_view literal) const { return program_ + std::string(literal); }
    std::string AssetPath(std::string_view literal) const { return assets_ + std::string(literal); }
    // Throws ToolkitError when the picture cannot be read.
    PictureRef LoadAsset(std::string_view literal) const { return LoadPicture(AssetPath(literal)); }

private:
    std::string program_;
    std::string assets_;
    std::string userData_;
};

}  // namespace cg
