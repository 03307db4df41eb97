#include "gallery/Gallery.h"

#include <filesystem>

#include "ui/Folders.h"
#include "canvas/CanvasHistory.h"
#include "canvas/KeptPages.h"
#include "gallery/GalleryGrid.h"
#include "screens/Screens.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Layout.h"

namespace cg {
namespace {

std::filesystem::path WhitePicture(int k) { return asset::WhiteThumbnail(ThumbnailPictureNumber(k)); }
std::filesystem::path LitPicture(int k) { return asset::LitThumbnail(ThumbnailPictureNumber(k)); }

}  // namespace

Gallery::Gallery(const Controls& controls, Screens& screens, CanvasHistory& history, KeptPages& kept, const Folders& folders)
    : controls_(controls), screens_(screens), history_(history), kept_(kept), folders_(folders), buttonLook_(controls.galleryButton, folders) {
    // Taking back a change of page brings back the page the eraser returns to, too.
    history.TrackPage([this] { return currentPage_; }, [this](int page) { currentPage_ = page; });
    controls.galleryButton.Click = [this] { Open(); };
    for (int k = 1; k <= kThumbnailCount; ++k) {
        Thumbnail(k).MouseMove = [this, k](MouseButtons, float, float) { OnThumbnailMouseMove(k); };
        Thumbnail(k).Click = [this, k] { OnThumbnailClick(k); };
    }
}

void Gallery::Open() {
    screens_.HideMainScreen();
    screens_.ShowGalleryFrame();
    ShowThumbnails();
}

// Every visit starts with all thumbnails white; a picture that cannot be read leaves that
// thumbnail and the ones after it hidden, and the back button still leads out.
void Gallery::ShowThumbnails() {
    Trap("show thumbnails", [&] {
        screens_.SetCurrent(Screen::Gallery);
        for (int k = 1; k <= kThumbnailCount; ++k) {
            Thumbnail(k).SetPicture(folders_.LoadAsset(WhitePicture(k)));
            Thumbnail(k).SetVisible(true);
        }
    });
}

// Lights thumbnail k and puts the one lit before back to white. A thumbnail that is not on its
// grid row (where the layout puts it) does not light.
void Gallery::OnThumbnailMouseMove(int k) {
    if (screens_.Current() != Screen::Gallery || Thumbnail(k).Top() != float(LayoutEntryOf(Thumbnail(k).Name()).top)) return;
    Thumbnail(k).SetPicture(folders_.LoadAsset(LitPicture(k)));
    if (lit_ && *lit_ != k) Thumbnail(*lit_).SetPicture(folders_.LoadAsset(WhitePicture(*lit_)));
    lit_ = k;
}

void Gallery::PutLitThumbnailBack() {
    if (lit_) Thumbnail(*lit_).SetPicture(folders_.LoadAsset(WhitePicture(*lit_)));
}

// A page that cannot be read ends the click at once: the gallery stays and the canvas keeps its
// page.
void Gallery::OnThumbnailClick(int k) {
    if (screens_.Current() == Screen::Gallery) {
        const CanvasChange newPage(history_);
        kept_.Leaving();
        controls_.canvas.SetPicture(folders_.LoadAsset(asset::Page(k)));
        currentPage_ = k;
        kept_.PageShown(k);
        screens_.SetCurrent(Screen::Main);
    }
    screens_.HideGalleryScreen();
    screens_.ShowMainScreen();
}

}  // namespace cg
