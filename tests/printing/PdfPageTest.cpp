#include <gtest/gtest.h>

#include <string>

#include "printing/PdfPage.h"

namespace cg {
namespace {

PlacedPicture CanvasPicture(float x = 0, float y = 0) {
    auto picture = std::make_shared<Picture>(750, 600, Colour{10, 20, 30});
    picture->at(0, 0) = PixelOf(Colour{200, 100, 50});  // alpha 0, as the canvas keeps it
    return PlacedPicture{picture, x, y};
}

TEST(PdfPage, LandscapeTurnsTheSheetAQuarterToTheLeft) {
    const PageSheet upright{595, 842, 10, 20, 30, 40};  // left, top, right, bottom
    const PageSheet lying = Landscape(upright);
    EXPECT_DOUBLE_EQ(lying.width, 842);
    EXPECT_DOUBLE_EQ(lying.height, 595);
    EXPECT_DOUBLE_EQ(lying.top, 10) << "the page's top runs along the sheet's left edge";
    EXPECT_DOUBLE_EQ(lying.left, 40) << "the page's left edge is the sheet's bottom";
    EXPECT_DOUBLE_EQ(lying.bottom, 30);
    EXPECT_DOUBLE_EQ(lying.right, 20);
}

TEST(PdfPage, ThePictureHangsFromThePrintableTopLeftAtNinetySixPixelsPerInch) {
    const struct {
        PageSheet sheet;
        float x, y;
        const char* placement;  // width 0 0 height left bottom
    } cases[] = {
        {{842, 595, 0, 0, 0, 0}, 0, 0, "562.500 0 0 450.000 0.000 145.000 cm"},
        {{842, 595, 18, 36, 18, 36}, 0, 0, "562.500 0 0 450.000 18.000 109.000 cm"},
        {{842, 595, 18, 36, 18, 36}, 96, 48, "562.500 0 0 450.000 90.000 73.000 cm"},
    };
    for (const auto& c : cases) {
        const std::string pdf = PdfPage(c.sheet, {CanvasPicture(c.x, c.y)});
        EXPECT_NE(pdf.find(c.placement), std::string::npos) << c.placement;
        EXPECT_NE(pdf.find("/MediaBox [0 0 842.000 595.000]"), std::string::npos);
    }
}

TEST(PdfPage, TheDocumentIsFoundThroughItsCrossReferencesAndKeepsEveryColour) {
    const std::string pdf = PdfPage(PageSheet{}, {CanvasPicture()});
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    // startxref points at the table, and every entry at its object.
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::size_t line = pdf.find('\n', pdf.find('\n', xref + 5) + 1) + 1;  // past "0 N" and entry 0
    for (int object = 1; object <= 5; ++object, line += 20) {
        const std::size_t offset = std::stoul(pdf.substr(line, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"), 0) << object;
    }
    // The image is 750 x 600 RGB bytes; the first pixel as it was, alpha left out.
    const std::size_t data = pdf.find("stream\n", pdf.find("/Subtype /Image")) + 7;
    EXPECT_NE(pdf.find("/Length 1350000"), std::string::npos);
    EXPECT_EQ(pdf.substr(data, 6), std::string("\xC8\x64\x32\x0A\x14\x1E", 6));
}

}  // namespace
}  // namespace cg
