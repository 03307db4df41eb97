// Ctrl+P: the page is saved as MY_PICTURE\01.GIF (beside the program, or in the user's own folder
// when the program's is read-only), the notice shows for three seconds, and the page goes to the
// default printer.
#include "canvas/Printer.h"
#include "canvas/SavedPage.h"
#include "main/FormaMain.h"

namespace cg {
namespace {

// The one page setting the program gives the printer: landscape, for the wide page.
constexpr int kLandscape = 2;

}  // namespace

void FormaMain::PrintPicture() {
    // 1. The snapshot becomes the canvas picture. This command keeps its own reference too: a
    // second Ctrl+P during the notice takes a snapshot of its own, and the page asked for first
    // must still be the one printed first.
    const PictureRef snapshot = Slika.Image();
    Slika.SetPicture(snapshot);
    // 2.-3. Saved as a bitmap (written beside the old file, then renamed over it) and loaded back.
    const std::string savedPage = SavePrintedPage(*snapshot, AppDir, services.userDataDirectory);
    Slika.SetPicture(LoadPicture(savedPage));
    // 4.-6. The notice; the child can go on colouring meanwhile.
    PrintPict.SetVisible(true);
    Pause(window);
    PrintPict.SetVisible(false);
    // 7.-9.
    services.printer.SetOrientation(kLandscape);
    services.printer.PaintPicture(*snapshot, 0.0f, 0.0f);
    services.printer.EndDoc();
}

}  // namespace cg
