#include "printing/PdfPage.h"

#include <cstdio>

namespace cg {
namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Collects numbered objects and writes the cross-reference table that finds them.
class PdfWriter {
public:
    PdfWriter() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
    void Object(int number, const std::string& body) {
        if (offsets_.size() < std::size_t(number)) offsets_.resize(std::size_t(number));
        offsets_[std::size_t(number - 1)] = out_.size();
        out_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    void Stream(int number, const std::string& dictionary, const std::string& data) {
        Object(number, "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream");
    }
    std::string Finish(int root) {
        const std::size_t xref = out_.size();
        out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets_) {
            char entry[24];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            out_ += entry;
        }
        out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) + " 0 R >>\n";
        out_ += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(out_);
    }

private:
    std::string out_;
    std::vector<std::size_t> offsets_;
};

std::string RgbBytes(const Picture& picture) {
    std::string bytes;
    bytes.reserve(picture.pixels.size() * 3);
    for (const Pixel p : picture.pixels) {
        const Colour c = ColourOf(p);
        bytes += char(c.r);
        bytes += char(c.g);
        bytes += char(c.b);
    }
    return bytes;
}

}  // namespace

PageSheet Landscape(const PageSheet& upright) {
    return PageSheet{upright.height, upright.width, upright.bottom, upright.left, upright.top, upright.right};
}

std::string PdfPage(const PageSheet& sheet, const std::vector<PlacedPicture>& pictures) {
    PdfWriter pdf;
    pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string images, drawing;
    int number = 5;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = *pictures[i].picture;
        const std::string name = "/Im" + std::to_string(i);
        images += name + " " + std::to_string(number) + " 0 R ";
        // PDF measures from the bottom-left corner; the picture hangs from the printable top-left.
        const double width = picture.width * kPointsPerPixel, height = picture.height * kPointsPerPixel;
        const double left = sheet.left + pictures[i].x * kPointsPerPixel;
        const double bottom = sheet.height - sheet.top - pictures[i].y * kPointsPerPixel - height;
        drawing += "q " + Number(width) + " 0 0 " + Number(height) + " " + Number(left) + " " + Number(bottom) + " cm " + name + " Do Q\n";
        pdf.Stream(number++,
                   "/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) + " /Height " + std::to_string(picture.height) +
                       " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                   RgbBytes(picture));
    }
    pdf.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(sheet.width) + " " + Number(sheet.height) +
                      "] /Resources << /XObject << " + images + ">> >> /Contents 4 0 R >>");
    pdf.Stream(4, "", drawing);
    return pdf.Finish(1);
}

}  // namespace cg
