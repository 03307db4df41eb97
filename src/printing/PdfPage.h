#pragma once
#include <string>
#include <vector>

#include "toolkit/Picture.h"

namespace cg {

// The sheet a page is printed on, in points (1/72 inch): its size as it lies for the page's
// orientation, and the margins of the printable area on each side.
struct PageSheet {
    double width = 595.28, height = 841.89;  // A4 upright
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Turns an upright sheet into the same sheet lying on its side for a landscape page. The page
// is turned a quarter to the left, as printers turn landscape pages: the page's top runs along
// the sheet's left edge, so the top margin of the page is the sheet's left margin and the page's
// left margin is the sheet's bottom margin.
PageSheet Landscape(const PageSheet& upright);

// A picture placed on the page: `x`, `y` in screen pixels from the top-left corner of the
// printable area, drawn at its natural size at 96 pixels per inch.
struct PlacedPicture {
    PictureRef picture;
    float x = 0, y = 0;
};

// One page as a PDF document, each picture an uncompressed RGB image (alpha ignored).
std::string PdfPage(const PageSheet& sheet, const std::vector<PlacedPicture>& pictures);

}  // namespace cg
