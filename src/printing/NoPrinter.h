#pragma once
#include "printing/Printer.h"
#include "toolkit/ToolkitError.h"

namespace cg {

// A printer that is not there: every page is refused.
class NoPrinter : public Printer {
public:
    void PrintPage(const Picture&) override { throw ToolkitError("no printer"); }
};

}  // namespace cg
