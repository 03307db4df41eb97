// Arbitrary bytes under a picture's name: they load or fail with the toolkit's error, never crash.
#include <cstddef>
#include <cstdint>

#include "toolkit/Picture.h"
#include "toolkit/ToolkitError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        cg::PictureRef picture = cg::DecodePicture(data, size, "fuzz");
        if (picture->pixels.size() != std::size_t(picture->width) * std::size_t(picture->height)) __builtin_trap();
    } catch (const cg::ToolkitError&) {
    }
    return 0;
}
