#include "system/TouchGuardNotice.h"

#include <utility>

#include "toolkit/Window.h"

namespace cg {

TouchGuardNotice::TouchGuardNotice(Window& window, Control& card, OverlayStack& overlays, GestureGuard& guard, bool kiosk)
    : window_(window), card_(card), overlays_(overlays), overlay_{{&card}, Overlay::Beneath::InUse}, guard_(guard), kiosk_(kiosk) {
    card_.SetEnabled(false);
    // The shortcuts' own notice listens to the same news.
    window_.DesktopShortcutsChanged = [this, before = std::move(window_.DesktopShortcutsChanged)] {
        if (before) before();
        TellTheLock();
        Update();
    };
    window_.FingerDown = [this] { Update(); };
    Update();
}

void TouchGuardNotice::TellTheLock() {
    const bool open = window_.GetPlatform().DesktopShortcutsOpen();
    if (lockOpenTold_ == open) return;
    lockOpenTold_ = open;
    guard_.KeyboardLockOpen(open);
}

// The guard is asked once, and again while the card shows (a grown-up may just have switched it
// on), at most once a second: every tap comes here.
void TouchGuardNotice::Update() {
    constexpr std::uint64_t kAskAtMostEveryMs = 1000;
    Platform& platform = window_.GetPlatform();
    if (kiosk_ || card_.GetPicture() == nullptr || !platform.TouchScreenAttached()) {
        overlays_.Pop(overlay_);
        return;
    }
    const std::uint64_t now = platform.NowMs();
    if (!state_ || (*state_ == GestureGuardState::Missing && now >= askedMs_ + kAskAtMostEveryMs)) {
        state_ = guard_.State();
        askedMs_ = now;
    }
    overlays_.Set(overlay_, *state_ == GestureGuardState::Missing);
}

}  // namespace cg
