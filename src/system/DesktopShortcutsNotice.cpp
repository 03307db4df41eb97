#include "system/DesktopShortcutsNotice.h"

#include "assets/Folders.h"
#include "toolkit/Trap.h"
#include "toolkit/Window.h"
#include "ui/Assets.h"

namespace cg {
namespace {

// The top-left corner of the card: right of the canvas, over the title and above the gallery
// button. The card is as large as its picture.
constexpr float kCardLeft = 804, kCardTop = 100;

}  // namespace

DesktopShortcutsNotice::DesktopShortcutsNotice(Window& window, const Folders& folders, bool kiosk)
    : window_(window), card_(window.AddPictureBox("desktopShortcutsNotice")), kiosk_(kiosk) {
    card_.SetVisible(false);
    card_.SetEnabled(false);
    card_.SetLeft(kCardLeft);
    card_.SetTop(kCardTop);
    Trap("desktopShortcutsNotice", "start picture", [&] {
        PictureRef picture = folders.LoadAsset(asset::kShortcutsCard);
        card_.SetSize(picture->width, picture->height);
        card_.SetPicture(std::move(picture));
        hasPicture_ = true;
    });
    window_.DesktopShortcutsChanged = [this] { Update(); };
}

void DesktopShortcutsNotice::Update() { card_.SetVisible(!kiosk_ && hasPicture_ && window_.GetPlatform().DesktopShortcutsOpen()); }

}  // namespace cg
