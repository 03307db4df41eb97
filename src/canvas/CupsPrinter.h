#pragma once
#include <vector>

#include "canvas/PdfPage.h"
#include "canvas/Printer.h"

namespace cg {

// The desktop's default printer through the CUPS scheduler. The page is collected until EndDoc,
// then sent as a one-page PDF: landscape (orientation 2) or upright (1), each picture at its
// natural size at 96 pixels per inch from the top-left corner of the printable area. With no
// scheduler or no printer, EndDoc fails within a few seconds at most and nothing is printed.
class CupsPrinter : public Printer {
public:
    void SetOrientation(int orientation) override;
    void PaintPicture(const Picture& picture, float x, float y) override;
    void EndDoc() override;

private:
    int orientation_ = 1;
    std::vector<PlacedPicture> pictures_;
};

}  // namespace cg
