// Every test reads and writes pictures as the program does, through the SDL backend's codec.
#include "toolkit/sdl/SdlPictureCodec.h"

namespace {

const cg::SdlPictureCodec codec;
[[maybe_unused]] const bool installed = (cg::UsePictureCodec(codec), true);

}  // namespace
