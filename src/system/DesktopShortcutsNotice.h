#pragma once
#include "toolkit/Control.h"
#include "ui/OverlayStack.h"

namespace cg {

class Window;

// A calm card for grown-ups in the corner above the gallery button, while the desktop keeps its
// shortcuts working over the locked program (it declined to hold them back): it says so and how
// to allow it. It lies beneath every other control and takes no click, so a child can neither
// dismiss it nor lose anything under it; it goes as soon as the desktop holds its shortcuts back.
// A kiosk's compositor has no shortcuts to hold back (nor the means to be asked): no card there.
class DesktopShortcutsNotice {
public:
    DesktopShortcutsNotice(Window& window, Control& card, OverlayStack& overlays, bool kiosk);

    bool Shown() const { return overlays_.Up(overlay_); }

private:
    void Update();

    Window& window_;
    Control& card_;
    OverlayStack& overlays_;
    Overlay overlay_;
    bool kiosk_;
};

}  // namespace cg
