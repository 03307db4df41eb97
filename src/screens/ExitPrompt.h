#pragma once
#include <functional>

#include "ui/Controls.h"
#include "ui/OverlayStack.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;

// The way out (Ctrl+X, or the desktop asking the window to close): "yes" or "no" over whichever
// screen is current, which is frozen underneath so only the prompt's buttons respond. "No" closes
// it; "yes" does what the application hands it (ending the program, perhaps after the grown-up
// check).
class ExitPrompt {
public:
    ExitPrompt(const Controls& controls, const Folders& folders, OverlayStack& overlays, std::function<void()> yes);

    void Show() { overlays_.Push(overlay_); }
    bool Showing() const { return overlays_.Up(overlay_); }

private:
    OverlayStack& overlays_;
    Overlay overlay_;
    std::function<void()> yes_;
    RollOver yesLook_, noLook_;
};

}  // namespace cg
