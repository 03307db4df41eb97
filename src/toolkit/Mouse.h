#pragma once
#include "toolkit/FlagSet.h"

namespace cg {

enum class MouseButton { Left, Right, Middle };
using MouseButtons = FlagSet<MouseButton>;

}  // namespace cg
