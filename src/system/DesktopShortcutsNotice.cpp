#include "system/DesktopShortcutsNotice.h"

#include "toolkit/Window.h"

namespace cg {

DesktopShortcutsNotice::DesktopShortcutsNotice(Window& window, Control& card, bool kiosk) : window_(window), card_(card), kiosk_(kiosk) {
    card_.SetEnabled(false);
    window_.DesktopShortcutsChanged = [this] { Update(); };
}

// A card whose picture could not be read never shows.
void DesktopShortcutsNotice::Update() {
    card_.SetVisible(!kiosk_ && card_.GetPicture() != nullptr && window_.GetPlatform().DesktopShortcutsOpen());
}

}  // namespace cg
