#include "system/DesktopShortcutsNotice.h"

#include "toolkit/Window.h"

namespace cg {

DesktopShortcutsNotice::DesktopShortcutsNotice(Window& window, Control& card, OverlayStack& overlays, bool kiosk)
    : window_(window), card_(card), overlays_(overlays), overlay_{{&card}, Overlay::Beneath::InUse}, kiosk_(kiosk) {
    card_.SetEnabled(false);
    window_.DesktopShortcutsChanged = [this] { Update(); };
}

// A card whose picture could not be read never shows.
void DesktopShortcutsNotice::Update() {
    overlays_.Set(overlay_, !kiosk_ && card_.GetPicture() != nullptr && window_.GetPlatform().DesktopShortcutsOpen());
}

}  // namespace cg
