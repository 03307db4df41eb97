#include "screens/AboutPanel.h"

#include <initializer_list>

#include "screens/GrownUpCheck.h"
#include "screens/Screens.h"
#include "system/FileUrl.h"
#include "system/Shell.h"
#include "toolkit/PathResolver.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {
namespace {

void SetAllVisible(std::initializer_list<Control*> controls, bool visible) {
    for (Control* control : controls) control->SetVisible(visible);
}

}  // namespace

Overlays::Overlays(Window& window, const Controls& controls, Screens& screens, GrownUpCheck& check, Shell& shell, const Folders& folders,
                   bool kiosk)
    : window_(window), controls_(controls), screens_(screens), check_(check), shell_(shell), folders_(folders),
      kiosk_(kiosk),
      yesLook_(controls.yesButton, folders),
      noLook_(controls.noButton, folders),
      closeLook_(controls.aboutCloseButton, folders),
      productLinkLook_(controls.productLink, folders),
      makerLinkLook_(controls.makerLink, folders) {
    controls.noButton.Click = [this] { CloseExitPrompt(); };
    controls.aboutCloseButton.Click = [this] { CloseAboutPanel(); };
    controls.productLink.Click = [this] { FollowLink(asset::kProductPage); };
    controls.makerLink.Click = [this] { FollowLink(asset::kMakerPage); };
}

void Overlays::ShowExitPrompt() {
    screens_.FreezeCurrentScreen();
    SetAllVisible({&controls_.exitPrompt, &controls_.yesButton, &controls_.noButton}, true);
}

void Overlays::ShowAboutPanel() {
    screens_.FreezeCurrentScreen();
    SetAllVisible({&controls_.aboutPanel, &controls_.productLink, &controls_.makerLink, &controls_.aboutCloseButton}, true);
}

void Overlays::CloseExitPrompt() {
    SetAllVisible({&controls_.yesButton, &controls_.noButton, &controls_.exitPrompt}, false);
    screens_.UnfreezeCurrentScreen();
}

void Overlays::CloseAboutPanel() {
    SetAllVisible({&controls_.aboutPanel, &controls_.productLink, &controls_.makerLink, &controls_.aboutCloseButton}, false);
    screens_.UnfreezeCurrentScreen();
}

void Overlays::FollowLink(std::string_view page) {
    if (kiosk_) return;
    check_.Ask([this, page] {
        CloseAboutPanel();
        OpenWebPage(page);
    });
}

// Minimises first, so the browser comes up in front of the desktop rather than behind the
// full-screen window; the address is handed over and no result is looked at.
void Overlays::OpenWebPage(std::string_view page) {
    window_.Minimize();
    shell_.OpenUrl(FileUrl(ResolvePath(folders_.Asset(page))));
}

}  // namespace cg
