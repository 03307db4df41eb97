#pragma once
#include <string_view>

#include "ui/Controls.h"
#include "ui/OverlayStack.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;
class GrownUpCheck;
class Shell;

// The about panel (Ctrl+R): a picture with two links, laid over whichever screen is current,
// which is frozen underneath so only the panel's buttons respond.
//
// A link leaves the book for the browser, so it asks the grown-up check first; then the panel
// closes, so that coming back to the window finds the colouring, not a second way out. In a
// kiosk there is no browser to go to and the links open nothing.
class AboutPanel {
public:
    AboutPanel(Window& window, const Controls& controls, OverlayStack& overlays, GrownUpCheck& check, Shell& shell, const Folders& folders,
               bool kiosk);

    void Show() { overlays_.Push(overlay_); }
    bool Showing() const { return overlays_.Up(overlay_); }

private:
    // The two pages the links lead to ship beside the program, so they work without a network.
    void FollowLink(std::string_view page);
    void OpenWebPage(std::string_view page);

    Window& window_;
    OverlayStack& overlays_;
    Overlay overlay_;
    GrownUpCheck& check_;
    Shell& shell_;
    const Folders& folders_;
    bool kiosk_;
    RollOver closeLook_, productLinkLook_, makerLinkLook_;
};

}  // namespace cg
