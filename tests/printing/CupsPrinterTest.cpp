#include <cups/cups.h>
#include <gtest/gtest.h>

#include "printing/CupsPrinter.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// The real printer with no scheduler to talk to: the page fails at once, as a refusal that
// printing reports quietly.
TEST(CupsPrinter, WithoutASchedulerThePageFailsAtOnce) {
    cupsSetServer("/nonexistent/cups.sock");
    CupsPrinter printer;
    EXPECT_THROW(printer.PrintPage(Picture(750, 600)), ToolkitError);
    cupsSetServer(nullptr);
}

}  // namespace
}  // namespace cg
