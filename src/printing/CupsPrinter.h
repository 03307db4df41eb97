#pragma once
#include "printing/Printer.h"

namespace cg {

// The desktop's default printer through the CUPS scheduler: each page is sent as a one-page PDF,
// landscape, the picture at 96 pixels per inch from the top-left corner of the printable area.
// With no scheduler or no printer, PrintPage fails within a few seconds at most and nothing is
// printed.
class CupsPrinter : public Printer {
public:
    void PrintPage(const Picture& page) override;
};

}  // namespace cg
