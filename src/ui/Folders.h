#pragma once
#include <filesystem>

#include "toolkit/Picture.h"

namespace cg {

// The folders the program reads and writes. The program's folder holds its data (pictures,
// sounds, music, the web pages), each file named relative to it as the asset table names it
// ("PICTURE/01.GIF"). The folder itself is used exactly as it is given, so finding a file never
// lists the folders above it: those may be searchable but not readable, or hold another folder
// whose name differs only in case.
class Folders {
public:
    // `programDirectory` as the platform reports it; `userData` is where the printed page goes
    // when the program's folder is read-only.
    Folders(std::filesystem::path programDirectory, std::filesystem::path userData)
        : program_(std::move(programDirectory)), userData_(std::move(userData)) {}

    // The program's folder, where its pictures, sounds and music lie.
    const std::filesystem::path& Program() const { return program_; }
    const std::filesystem::path& UserData() const { return userData_; }

    // A data file by its name relative to the program's folder.
    std::filesystem::path Asset(const std::filesystem::path& relative) const { return program_ / relative; }
    // For a handler that cannot go on without the picture: one that cannot be read ends the
    // handler, and the window's trap reports why, once.
    PictureRef LoadAsset(const std::filesystem::path& relative) const { return LoadPicture(Asset(relative)).Value(); }

private:
    std::filesystem::path program_;
    std::filesystem::path userData_;
};

}  // namespace cg
