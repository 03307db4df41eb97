#include "screens/AboutPanel.h"

#include "screens/GrownUpCheck.h"
#include "system/FileUrl.h"
#include "system/Shell.h"
#include "toolkit/PathResolver.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {

AboutPanel::AboutPanel(Window& window, const Controls& controls, OverlayStack& overlays, GrownUpCheck& check, Shell& shell,
                       const Folders& folders, bool kiosk)
    : window_(window), overlays_(overlays),
      overlay_{{&controls.aboutPanel, &controls.productLink, &controls.makerLink, &controls.aboutCloseButton}, Overlay::Beneath::Frozen},
      check_(check), shell_(shell), folders_(folders), kiosk_(kiosk),
      closeLook_(controls.aboutCloseButton, folders),
      productLinkLook_(controls.productLink, folders),
      makerLinkLook_(controls.makerLink, folders) {
    controls.aboutCloseButton.Click = [this] { overlays_.Pop(overlay_); };
    controls.productLink.Click = [this] { FollowLink(asset::kProductPage); };
    controls.makerLink.Click = [this] { FollowLink(asset::kMakerPage); };
}

void AboutPanel::FollowLink(std::string_view page) {
    if (kiosk_) return;
    check_.Ask([this, page] {
        overlays_.Pop(overlay_);
        OpenWebPage(page);
    });
}

// Minimises first, so the browser comes up in front of the desktop rather than behind the
// full-screen window; the address is handed over and no result is looked at.
void AboutPanel::OpenWebPage(std::string_view page) {
    window_.Minimize();
    shell_.OpenUrl(FileUrl(ResolvePath(folders_.Asset(page))));
}

}  // namespace cg
