#pragma once
#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;

enum class Screen { Main, Gallery };

// The window's two screens, the main (colouring) screen and the gallery, as sets of controls
// shown, hidden, frozen and unfrozen together, and which of them is current. Each routine runs
// under its own trap, so a caller goes on with its next step when one fails (in practice only a
// background picture that cannot be read).
class Screens {
public:
    Screens(Window& window, const Controls& controls, const Folders& folders);

    Screen Current() const { return current_; }
    void SetCurrent(Screen screen) { current_ = screen; }

    void ShowMainScreen();
    void HideMainScreen();
    // An overlay lies above the screen: only the overlay's buttons respond until it closes. The
    // overlay stack alone freezes and unfreezes; freezing twice is harmless.
    void SetFrozen(Screen screen, bool frozen);

    // The gallery's frame: its background and the back button; the thumbnails are the gallery's.
    void ShowGalleryFrame();
    // Hides the back button and the thumbnails and puts the main background back.
    void HideGalleryScreen();

private:
    // Back to the main screen without touching the page on the canvas.
    void OnBackClick();

    Window& window_;
    const Controls& controls_;
    const Folders& folders_;
    RollOver backLook_;
    Screen current_ = Screen::Main;
};

}  // namespace cg
