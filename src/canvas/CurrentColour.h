#pragma once
#include <functional>

#include "toolkit/Colour.h"

namespace cg {

// The colour the tools paint with, asked at the moment they paint (the application answers it
// from the palette).
using CurrentColour = std::function<Colour()>;

}  // namespace cg
