// Arbitrary bytes under a picture's name: they load or fail with a reason, never crash or throw.
#include <cstddef>
#include <cstdint>

#include "toolkit/Picture.h"
#include "toolkit/sdl/SdlPictureCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cg::SdlPictureCodec codec;
    static const bool installed = (cg::UsePictureCodec(codec), true);
    (void)installed;
    const cg::Result<cg::PictureRef> decoded = cg::DecodePicture(data, size, "fuzz");
    if (!decoded) {
        if (decoded.Reason().empty()) __builtin_trap();
        return 0;
    }
    const cg::Picture& picture = **decoded;
    if (picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height)) __builtin_trap();
    return 0;
}
