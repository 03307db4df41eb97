#pragma once
#include "toolkit/sdl/SdlPictureCodec.h"

namespace cg::bench {

// The benchmarks read and write pictures as the program does, through the SDL backend's codec,
// installed at the first need: some read their pictures while they are being registered, before
// anything else of the program has run.
inline void UseSdlPictureCodec() {
    static const SdlPictureCodec codec;
    UsePictureCodec(codec);
}

}  // namespace cg::bench
