#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Keys.h"
#include "toolkit/Mouse.h"
#include "toolkit/ScreenRect.h"
#include "toolkit/TouchPointer.h"

namespace cg {

// One input event, in scene coordinates (the 1024 x 768 window, whatever the screen's size).
struct InputEvent {
    // Quit: the program is told to end (a signal, a log-out). CloseRequest: the desktop asks the
    // window to close (a window manager's close button, Alt+F4, a task bar). Activated: the window
    // is back in front after being minimised. FocusLost: another window has the keyboard now, so
    // the keys let go from here on are let go there. DesktopShortcutsChanged: what
    // Platform::DesktopShortcutsOpen answers has changed. Touch: a finger on a touch screen, which the
    // window turns into the pointer's moves and presses by the rules of TouchPointer.h.
    enum class Type { MouseMove, MouseDown, MouseUp, Key, Quit, CloseRequest, Activated, FocusLost, Exposed, DesktopShortcutsChanged, Touch };
    Type type = Type::MouseMove;
    float x = 0, y = 0;
    MouseButton button = MouseButton::Left;  // MouseDown / MouseUp
    MouseButtons buttons{};                  // MouseMove: the buttons held
    KeyEvent key{};                          // Key
    TouchPointer::Phase touch = TouchPointer::Phase::Down;  // Touch, with its finger
    std::int64_t finger = 0;
};

// The scene as drawn: 1024 x 768 stored pixels (alpha zero), row-major.
struct Frame {
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t(kWidth) * kHeight, 0);
    Colour ColourAt(int x, int y) const { return ColourOf(pixels[std::size_t(y) * kWidth + std::size_t(x)]); }
};

// What the toolkit needs of the machine: a clock, a window on the screen, input, and the display
// mode. The SDL backend is the real one; the headless backend drives tests.
class Platform {
public:
    virtual ~Platform() = default;

    // The display is gone for good under the program (the X server ended, as at the end of a
    // session): the process ends right after this, with no further event, so it is the last
    // moment to save anything. Runs at most once.
    std::function<void()> DisplayLost;

    // Milliseconds on a monotonic clock.
    virtual std::uint64_t NowMs() = 0;
    // The next input event; waits until `deadlineMs` at the latest (forever when empty).
    virtual std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) = 0;
    // Lets the clock reach `deadlineMs` without taking or handling any event: what arrives
    // meanwhile stays queued. For animations that hold the thread (the eraser's sweep). A platform
    // whose clock only moves when told may return at once.
    virtual void SleepUntil(std::uint64_t deadlineMs) { (void)deadlineMs; }

    // Shows the frame. Only the `changed` parts differ from the frame shown before; the rest of
    // the screen may be kept as it was.
    virtual void Present(const Frame& frame, const std::vector<ScreenRect>& changed) = 0;
    virtual void SetWindowVisible(bool visible) = 0;
    virtual void MinimizeWindow() = 0;
    virtual void SetPointer(CursorKind cursor, const Picture* customIcon) = 0;

    // The window over the whole screen, the scene scaled to it; throws ToolkitError when the
    // display refuses. Leaving gives the desktop back.
    virtual void EnterFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;

    // The keyboard lock: while held, no other program receives keys. Returns false if refused.
    virtual bool LockKeyboard() = 0;
    virtual void UnlockKeyboard() = 0;
    // True while the window shows in front with the keyboard lock on, but the desktop has been
    // seen to keep its own shortcuts (switching windows, its launcher) working over it: it
    // declined to hold them back, or offers no way to ask. A grown-up then needs telling.
    virtual bool DesktopShortcutsOpen() { return false; }
    // A touch screen is attached (one the fingers touch directly, not a touchpad).
    virtual bool TouchScreenAttached() { return false; }

    // Nothing here ends the process: the program's way out ends the main loop, and the process
    // ends once the loop has returned and everything made for it is gone (main.cpp).
};

}  // namespace cg
