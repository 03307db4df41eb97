#pragma once
#include "main/Controls.h"

namespace cg {

class Folders;
class Screens;
class Shell;

// The exit prompt (Ctrl+X) and the about panel (Ctrl+R): pictures laid over whichever screen is
// current, which is frozen underneath so only the overlay's buttons respond. What is showing is
// recorded nowhere but in the visibility of the overlay's controls. The prompt's "yes" belongs to
// the application, which ends the program.
class Overlays {
public:
    Overlays(Window& window, const Controls& controls, Screens& screens, Shell& shell, const Folders& folders);

    void ShowExitPrompt();
    void ShowAboutPanel();

private:
    void CloseExitPrompt();
    void CloseAboutPanel();
    void OpenWebPage(const char* page);

    Window& window_;
    const Controls& controls_;
    Screens& screens_;
    Shell& shell_;
    const Folders& folders_;
};

}  // namespace cg
