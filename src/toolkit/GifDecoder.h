#pragma once
#include <cstddef>
#include <optional>

#include "toolkit/Picture.h"

namespace cg {

// Decodes the first image of a GIF file (87a or 89a, interlaced or not) onto its logical screen.
// Our own decoder rather than the image library's, whose GIF reader frees memory it does not own
// on some damaged files. Every length is checked against the bytes at hand; a file that ends
// early, or whose image does not fill the picture, is rejected (nullopt), never guessed at.
std::optional<Picture> DecodeGif(const unsigned char* data, std::size_t size);

}  // namespace cg
