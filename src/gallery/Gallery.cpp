#include "gallery/Gallery.h"

#include <filesystem>

#include "gallery/GalleryGrid.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Folders.h"
#include "ui/Layout.h"

namespace cg {
namespace {

std::filesystem::path WhitePicture(int k) { return asset::WhiteThumbnail(ThumbnailPictureNumber(k)); }
std::filesystem::path LitPicture(int k) { return asset::LitThumbnail(ThumbnailPictureNumber(k)); }

}  // namespace

Gallery::Gallery(const Controls& controls, const Folders& folders, Actions actions)
    : controls_(controls), folders_(folders), actions_(std::move(actions)), buttonLook_(controls.galleryButton, folders) {
    controls.galleryButton.Click = [this] { Open(); };
    for (int k = 1; k <= kThumbnailCount; ++k) {
        gridRowTop_[std::size_t(k - 1)] = float(LayoutEntryOf(Thumbnail(k).Name()).top);
        Thumbnail(k).MouseMove = [this, k](MouseButtons, float, float) { OnThumbnailMouseMove(k); };
        Thumbnail(k).Click = [this, k] { OnThumbnailClick(k); };
    }
}

void Gallery::Open() {
    actions_.enter();
    ShowThumbnails();
}

// Every visit starts with all thumbnails white; a picture that cannot be read leaves that
// thumbnail and the ones after it hidden, and the back button still leads out.
void Gallery::ShowThumbnails() {
    Trap("show thumbnails", [&] {
        for (int k = 1; k <= kThumbnailCount; ++k) {
            Thumbnail(k).SetPicture(folders_.LoadAsset(WhitePicture(k)));
            Thumbnail(k).SetVisible(true);
        }
    });
}

// Lights thumbnail k and puts the one lit before back to white. A thumbnail that is not on its
// grid row (where the layout puts it) does not light.
void Gallery::OnThumbnailMouseMove(int k) {
    if (!actions_.showing() || Thumbnail(k).Top() != gridRowTop_[std::size_t(k - 1)]) return;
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
    if (actions_.showing()) actions_.putPageOnCanvas(k);
    actions_.leave();
}

}  // namespace cg
