#pragma once
#include <cstddef>
#include <string>

#include "toolkit/Picture.h"

namespace cg {

// The picture formats are read and written by the backend the program runs on (toolkit/sdl/ for
// the real program): the toolkit itself links no image library. The program installs its codec
// once, before the first picture is read.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    // A JPEG, GIF, ICO or BMP picture recognised by its content, or why it cannot be decoded.
    virtual Result<PictureRef> Decode(const void* data, std::size_t size, const std::string& source) const = 0;
    // The picture as a 24-bit Windows bitmap, and as a PNG file; ToolkitError when either cannot
    // be made. `path` is named in the error.
    virtual std::string EncodeBitmap(const Picture& picture, const std::string& path) const = 0;
    virtual std::string EncodePng(const Picture& picture, const std::string& path) const = 0;
};

// The codec every picture is read and written through from now on; it must outlive its use.
void UsePictureCodec(const PictureCodec& codec);

}  // namespace cg
