#pragma once
#include "canvas/Printer.h"
#include "toolkit/ToolkitError.h"

namespace cg {

// A printer that is not there: every step refuses.
class NoPrinter : public Printer {
public:
    void SetOrientation(Orientation) override { throw ToolkitError("no printer"); }
    void PaintPicture(const Picture&, float, float) override { throw ToolkitError("no printer"); }
    void EndDocument() override { throw ToolkitError("no printer"); }
};

}  // namespace cg
