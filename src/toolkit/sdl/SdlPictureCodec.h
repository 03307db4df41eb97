#pragma once
#include "toolkit/PictureCodec.h"

namespace cg {

// Pictures through SDL_image, and the GIF pages through the toolkit's own decoder. Needs no
// initialised SDL.
class SdlPictureCodec : public PictureCodec {
public:
    Result<PictureRef> Decode(const void* data, std::size_t size, const std::string& source) const override;
    std::string EncodeBitmap(const Picture& picture, const std::string& path) const override;
    std::string EncodePng(const Picture& picture, const std::string& path) const override;
};

}  // namespace cg
