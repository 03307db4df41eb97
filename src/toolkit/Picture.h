#pragma once
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/Result.h"

namespace cg {

// A decoded picture. Pixels are row-major, stored as Colour.h describes, with their alpha. `source` is the path the picture was
// loaded from, exactly as the caller gave it, so tests can ask which file a control shows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::string source;

    Picture() = default;
    // Opaque, of one colour (black unless told).
    Picture(int w, int h, Colour fill = {}) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), OpaquePixelOf(fill)) {}

    Colour ColourAt(int x, int y) const { return ColourOf(at(x, y)); }
    void SetColour(int x, int y, Colour colour) { at(x, y) = OpaquePixelOf(colour); }

    // The stored pixel, alpha included.
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

using PictureRef = std::shared_ptr<const Picture>;

// Reads a JPEG, GIF, ICO or BMP file, recognised by its content. `path` may be written the
// program's way (backslashes, doubled separators, any letter case): it goes through ResolvePath.
// A missing, unreadable or undecodable file gives a failure that says which and why. Decoded pictures are kept in a
// cache (PictureCache.h) that is checked against the file's size and modification time on every
// call, so a file that went missing or changed is never hidden by it; while a picture is cached,
// the same path gives the same object.
Result<PictureRef> LoadPicture(const std::string& path);

// Decodes a picture from bytes in memory (the same formats), or says why it cannot.
Result<PictureRef> DecodePicture(const void* data, std::size_t size, const std::string& source);

// Writes the picture as a 24-bit Windows bitmap, whatever the extension of `path`, as a whole or
// not at all (WholeFile.h). Throws ToolkitError, with the system's reason, when the folder is
// missing, not writable or full.
void SavePicture(const Picture& picture, const std::string& path);

// Writes the picture as a PNG file at `path` (a plain Linux path), as a whole or not at all
// (WholeFile.h). Throws ToolkitError, with the system's reason, when anything fails.
void SavePng(const Picture& picture, const std::string& path);

// Forgets every cached decode (tests that rewrite files within one second use it).
void ClearPictureCache();

}  // namespace cg
