#include "printing/CupsPrinter.h"

#include <cups/cups.h>

#include <memory>
#include <string>

#include "printing/PdfPage.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// How long the program may wait on the scheduler: the child is waiting too.
constexpr int kConnectTimeoutMs = 3000;
constexpr double kReplyTimeoutSeconds = 5.0;
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// A scheduler that stops answering must not hold the program: give up at the first timeout.
int GiveUp(http_t*, void*) { return 0; }

// The destination's default media, with its margins; A4 without margins when the printer does
// not say. The job names the media it was laid out for, so no filter fits it to another sheet.
struct Media {
    std::string name = "iso_a4_210x297mm";
    PageSheet sheet;
};

Media DefaultMedia(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t size{};
    if (!cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) || size.width <= 0 || size.length <= 0)
        return Media{};
    const auto points = [](int hundredthsOfMm) { return hundredthsOfMm * kPointsPerHundredthMm; };
    return Media{size.media, PageSheet{points(size.width), points(size.length), points(size.left), points(size.top),
                                       points(size.right), points(size.bottom)}};
}

void Send(const Picture& page) {
    std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr));
    if (!http) throw ToolkitError("the print scheduler is not running");
    httpSetTimeout(http.get(), kReplyTimeoutSeconds, GiveUp, nullptr);

    std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) throw ToolkitError("there is no default printer");
    std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info) throw ToolkitError("the printer does not answer");

    const Media media = DefaultMedia(http.get(), dest.get(), info.get());
    const std::string document = PdfPage(Landscape(media.sheet), {PlacedPicture{std::make_shared<Picture>(page), 0, 0}});

    // The picture keeps its natural size: no scaling to fit, on the sheet it was laid out for.
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption(CUPS_ORIENTATION, CUPS_ORIENTATION_LANDSCAPE, 0, &options);
    optionCount = cupsAddOption(CUPS_MEDIA, media.name.c_str(), optionCount, &options);
    optionCount = cupsAddOption("print-scaling", "none", optionCount, &options);
    int job = 0;
    const ipp_status_t created = cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, "Crayon Garden", optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0) {
        cupsFreeOptions(optionCount, options);
        throw ToolkitError(std::string("the printer refused the page: ") + cupsLastErrorString());
    }
    bool sent = cupsStartDestDocument(http.get(), dest.get(), info.get(), job, "page.pdf", CUPS_FORMAT_PDF, 0, nullptr, 1) ==
                HTTP_STATUS_CONTINUE;
    sent = sent && cupsWriteRequestData(http.get(), document.data(), document.size()) == HTTP_STATUS_CONTINUE;
    sent = cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_CONFLICTING && sent;
    cupsFreeOptions(optionCount, options);
    if (!sent) {
        cupsCancelDestJob(http.get(), dest.get(), job);
        throw ToolkitError(std::string("the page did not reach the printer: ") + cupsLastErrorString());
    }
}

}  // namespace

void CupsPrinter::PrintPage(const Picture& page) { Send(page); }

}  // namespace cg
