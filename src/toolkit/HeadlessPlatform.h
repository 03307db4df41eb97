#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Platform.h"

namespace cg {

// A platform without a screen, for tests, fuzzing and benchmarks. Time stands still until the
// program waits: a wait with a deadline jumps the clock to it, so three seconds cost nothing.
// Events are queued by the test and handed out in order.
class HeadlessPlatform : public Platform {
public:
    std::uint64_t NowMs() override { return now; }
    std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    void SleepUntil(std::uint64_t deadlineMs) override {
        if (deadlineMs > now) now = deadlineMs;
    }
    void Present(const Frame& frame, const std::vector<ScreenRect>& changed) override {
        ++framesPresented;
        lastChanged = changed;
        if (onPresent) onPresent(frame, now);
    }
    // Each of these records its call in `calls`; the refusals below make them fail.
    bool LockKeyboard() override;
    void UnlockKeyboard() override;
    void EnterFullScreen() override;
    void LeaveFullScreen() override;
    void SetWindowVisible(bool visible) override;
    void MinimizeWindow() override;
    void SetPointer(CursorKind cursor, const Picture* customIcon) override;
    bool DesktopShortcutsOpen() override { return desktopShortcutsOpen; }
    bool TouchScreenAttached() override { return touchScreenAttached; }

    void Queue(const InputEvent& event) { queue.push_back(event); }

    std::uint64_t now = 1000;
    std::deque<InputEvent> queue;
    // When the queue is empty and the program waits without a deadline, nothing will ever come:
    // the platform then asks the window to close, as a desktop does at log-off.
    bool quitWhenIdle = true;

    bool refuseDisplay = false;
    bool refuseKeyboardLock = false;
    // What DesktopShortcutsOpen answers; a test that changes it queues DesktopShortcutsChanged.
    bool desktopShortcutsOpen = false;
    bool touchScreenAttached = false;

    bool windowVisible = false;
    bool minimized = false;
    bool fullscreen = false;
    bool keyboardLocked = false;
    CursorKind pointer = CursorKind::Standard;
    const Picture* pointerIcon = nullptr;
    int framesPresented = 0;
    // The parts of the scene the last frame said had changed.
    std::vector<ScreenRect> lastChanged;
    // Sees every frame as it is presented, with the clock at that moment.
    std::function<void(const Frame&, std::uint64_t)> onPresent;
    // Each platform call in order, for tests of sequences ("show", "full screen", "leave full screen", ...).
    std::vector<std::string> calls;
    // When the window was first shown, on this clock.
    std::optional<std::uint64_t> firstShownAt;
};

}  // namespace cg
