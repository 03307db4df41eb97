#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct SDL_Window;

namespace cg {

class X11InputGrab;
class WaylandShortcutsInhibitor;

// The lock's hold on the input, while the window wants it. On X11 the window holds the keyboard
// and the pointer, so no key and no click reaches the desktop; the grabs are checked at the server
// and taken again whenever they are lost or refused, and a refusal that lasts has the window
// manager asked to bring the window in front (which closes a menu that holds the keyboard). On
// Wayland the compositor is asked to keep its shortcuts to itself while the window has the
// keyboard; one that has not honoured the request a moment after the scene got the keyboard (it
// declined, or offers no way to ask) leaves the shortcuts open, and is asked again at the next
// focus or press.
class InputLock {
public:
    // `answered` runs when the compositor answers the request (on a thread of its own: it only
    // wakes the event loop); `displayLost` when the X server's connection is gone for good.
    InputLock(SDL_Window* window, std::function<void()> answered, std::function<void()> displayLost);
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    // On X11 the companion's title card can lie above the window; elsewhere nothing can.
    bool OnX11() const { return x11Grab_ != nullptr; }

    // Takes or lets go of the hold, as `wanted` says.
    void Apply(bool wanted);
    // While the X server refuses the grabs: when they are to be tried again.
    std::optional<std::uint64_t> RetryDueMs() const;

    // The window got or lost the keyboard.
    void FocusGained();
    void FocusLost() { focusedSinceMs_.reset(); }
    // A press or a touch on the book while the compositor has taken its shortcuts back.
    void AskAgainOnPress();
    // A finger landed or was lifted: one finger's touch, once over, is a press on the book; more
    // fingers at once are a gesture the desktop may be given (after Super+Escape), not a press.
    void CountFingers(bool down);

    // Whether the desktop keeps its shortcuts working over the window, now that it is in front
    // with the lock on (`inFront`); said once a run on the error output.
    bool ShortcutsOpenNow(bool inFront);
    // When that answer may change with no event.
    std::optional<std::uint64_t> ShortcutsAnswerDueMs(bool inFront) const;

private:
    void ApplyX11Grabs(bool wanted);

    SDL_Window* window_;
    std::unique_ptr<X11InputGrab> x11Grab_;
    std::unique_ptr<WaylandShortcutsInhibitor> waylandInhibitor_;
    std::optional<std::uint64_t> focusedSinceMs_;  // the window has had the keyboard since
    bool shortcutsEverOpen_ = false;               // said on the error output, once a run
    std::optional<std::uint64_t> askedOnPressMs_;  // the last request made anew for a press
    int fingersDown_ = 0;                          // in the touch going on, and the most at once
    int mostFingers_ = 0;
    std::uint64_t lastFingerMs_ = 0;
    // Since when the X server refuses the grabs the lock wants: they are tried again shortly.
    std::optional<std::uint64_t> grabRefusedSinceMs_;
    // When the window manager was last asked to bring the window in front for a refused grab.
    std::uint64_t lastActivationMs_ = 0;
    int escapesPressed_ = 0;  // since the grabs were first refused
    bool grabRefusalReported_ = false;
};

}  // namespace cg
