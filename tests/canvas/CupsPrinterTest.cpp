#include <cups/cups.h>
#include <gtest/gtest.h>

#include "canvas/CupsPrinter.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// The real printer with no scheduler to talk to: the page fails at once, as a refusal the
// printing command ends on quietly, and nothing of it is left for the next document.
TEST(CupsPrinter, WithoutASchedulerThePageFailsAtOnce) {
    cupsSetServer("/nonexistent/cups.sock");
    CupsPrinter printer;
    printer.SetOrientation(Orientation::Landscape);
    printer.PaintPicture(Picture(750, 600), 0, 0);
    EXPECT_THROW(printer.EndDocument(), ToolkitError);
    EXPECT_NO_THROW(printer.EndDocument()) << "an empty document sends nothing";
    cupsSetServer(nullptr);
}

}  // namespace
}  // namespace cg
