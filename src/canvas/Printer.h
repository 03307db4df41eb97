#pragma once
#include "toolkit/Picture.h"

namespace cg {

enum class Orientation { Upright, Landscape };

// The default printer, one page at a time: a page setting, a picture drawn at a position at its
// natural size, and the end of the document, which sends the page. Each throws ToolkitError when
// the printer refuses or there is none.
class Printer {
public:
    virtual ~Printer() = default;
    // The one page setting the program gives: landscape, for the wide page.
    virtual void SetOrientation(Orientation orientation) = 0;
    virtual void PaintPicture(const Picture& picture, float x, float y) = 0;
    virtual void EndDocument() = 0;
};

}  // namespace cg
