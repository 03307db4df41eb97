#pragma once
#include <cstdint>
#include <optional>

#include "system/GestureGuard.h"
#include "toolkit/Control.h"
#include "ui/OverlayStack.h"

namespace cg {

class Window;

// A card for grown-ups, like the one about the desktop's shortcuts and in the same place (beneath
// it when both are up): on a desktop with touch gestures of its own, a touch screen attached and
// the book's guard against them not switched on, it says so and gives the one line that switches
// it on. It takes no click; with no touch screen, or in a kiosk, it never shows. It also tells the
// guard when the keyboard lock opens and closes (Super+Escape), which only the book hears.
class TouchGuardNotice {
public:
    TouchGuardNotice(Window& window, Control& card, OverlayStack& overlays, GestureGuard& guard, bool kiosk);

    bool Shown() const { return overlays_.Up(overlay_); }

private:
    void Update();
    void TellTheLock();

    Window& window_;
    Control& card_;
    OverlayStack& overlays_;
    Overlay overlay_;
    GestureGuard& guard_;
    bool kiosk_;
    std::optional<GestureGuardState> state_;
    std::uint64_t askedMs_ = 0;
    std::optional<bool> lockOpenTold_;
};

}  // namespace cg
