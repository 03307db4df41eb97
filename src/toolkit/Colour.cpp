#include "toolkit/Colour.h"

#include <ostream>

namespace cg {

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    return out << '(' << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ')';
}

}  // namespace cg
