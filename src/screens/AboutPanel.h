#pragma once
#include <string_view>

#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;
class GrownUpCheck;
class Screens;
class Shell;

// The exit prompt (Ctrl+X) and the about panel (Ctrl+R): pictures laid over whichever screen is
// current, which is frozen underneath so only the overlay's buttons respond. What is showing is
// recorded nowhere but in the visibility of the overlay's controls. The prompt's "yes" belongs to
// the application, which ends the program.
//
// A link leaves the book for the browser, so it asks the grown-up check first; then the panel
// closes, so that coming back to the window finds the colouring, not a second way out. In a
// kiosk there is no browser to go to and the links open nothing.
class Overlays {
public:
    Overlays(Window& window, const Controls& controls, Screens& screens, GrownUpCheck& check, Shell& shell, const Folders& folders,
             bool kiosk);

    void ShowExitPrompt();
    void ShowAboutPanel();

private:
    void CloseExitPrompt();
    void CloseAboutPanel();
    // The two pages the links lead to ship beside the program, so they work without a network.
    void FollowLink(std::string_view page);
    void OpenWebPage(std::string_view page);

    Window& window_;
    const Controls& controls_;
    Screens& screens_;
    GrownUpCheck& check_;
    Shell& shell_;
    const Folders& folders_;
    bool kiosk_;
    RollOver yesLook_, noLook_, closeLook_, productLinkLook_, makerLinkLook_;
};

}  // namespace cg
