#pragma once
#include <vector>

#include "canvas/PdfPage.h"
#include "canvas/Printer.h"

namespace cg {

// The desktop's default printer through the CUPS scheduler. The page is collected until EndDocument,
// then sent as a one-page PDF: landscape or upright, each picture at its
// natural size at 96 pixels per inch from the top-left corner of the printable area. With no
// scheduler or no printer, EndDocument fails within a few seconds at most and nothing is printed.
class CupsPrinter : public Printer {
public:
    void SetOrientation(Orientation orientation) override;
    void PaintPicture(const Picture& picture, float x, float y) override;
    void EndDocument() override;

private:
    Orientation orientation_ = Orientation::Upright;
    std::vector<PlacedPicture> pictures_;
};

}  // namespace cg
