#pragma once
#include "toolkit/Picture.h"

namespace cg {

// The desktop's default printer, as printing needs it: one page at a time.
class Printer {
public:
    virtual ~Printer() = default;
    // Sends `page` on one landscape sheet (the wide page lies along it), at its natural size from
    // the top-left corner of the printable area. Throws ToolkitError when the printer refuses or
    // there is none.
    virtual void PrintPage(const Picture& page) = 0;
};

}  // namespace cg
