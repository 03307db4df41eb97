#include "canvas/Printing.h"

#include "assets/Folders.h"
#include "canvas/Printer.h"
#include "canvas/SavedPage.h"
#include "main/Settings.h"

namespace cg {
namespace {

constexpr std::uint64_t kNoticeMs = 3000;

}  // namespace

Printing::Printing(Window& window, const Controls& controls, Printer& printer, const Folders& folders, const Settings& settings)
    : window_(window), canvas_(controls.canvas), notice_(controls.printingNotice), printer_(printer), folders_(folders), settings_(settings) {}

// Switched off, or asked again too soon, Ctrl+P does nothing and shows nothing.
bool Printing::Allowed() {
    if (!settings_.printing) return false;
    const std::uint64_t now = window_.GetPlatform().NowMs();
    if (lastPrintMs_ && now - *lastPrintMs_ < std::uint64_t(settings_.secondsBetweenPrints) * 1000) return false;
    lastPrintMs_ = now;
    return true;
}

void Printing::PrintPage() {
    if (!Allowed()) return;
    // The snapshot becomes the canvas picture. This command keeps its own reference too: a second
    // Ctrl+P during the notice takes a snapshot of its own, and the page asked for first must
    // still be the one printed first.
    const PictureRef snapshot = canvas_.Image();
    canvas_.SetPicture(snapshot);
    // Saved (written beside the old file, then renamed over it) and loaded back.
    const std::string savedPage = SavePrintedPage(*snapshot, folders_.Program(), folders_.UserData());
    canvas_.SetPicture(LoadPicture(savedPage));
    notice_.SetVisible(true);
    window_.Pause(kNoticeMs);
    notice_.SetVisible(false);
    printer_.SetOrientation(Orientation::Landscape);
    printer_.PaintPicture(*snapshot, 0.0f, 0.0f);
    printer_.EndDocument();
}

}  // namespace cg
