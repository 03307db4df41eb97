#include "toolkit/sdl/InputLock.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "toolkit/sdl/WaylandShortcutsInhibitor.h"
#include "toolkit/sdl/X11InputGrab.h"

namespace cg {
namespace {

// While the grabs are refused, they are tried again this often.
constexpr std::uint64_t kGrabRetryMs = 50;
// A refusal that lasts this long is told on the error output, once.
constexpr std::uint64_t kGrabRefusalReportMs = 2000;
// A refusal that lasts this long is most likely a desktop menu or overview opened just before the
// window came: the window manager is then asked, this often, to bring the window in front; from the
// second time on, Escape is pressed for a menu that an activation does not close (a submenu may
// take one more), but only a few times: a screen locker that holds the keyboard must still let
// its password be typed.
constexpr std::uint64_t kActivationAfterRefusalMs = 500;
constexpr int kEscapesPerRefusal = 3;
// How long a Wayland compositor has, once the scene has the keyboard, to honour the request to
// keep its shortcuts to itself before the program is told they are open. sway answers at once;
// GNOME asks its user first, and the dialog takes the keyboard while it asks.
constexpr std::uint64_t kShortcutsAnswerMs = 1000;

std::uint64_t NowMs() { return SDL_GetTicks64(); }

}  // namespace

InputLock::InputLock(SDL_Window* window, std::function<void()> answered, std::function<void()> displayLost) : window_(window) {
    x11Grab_ = X11InputGrab::For(window_);
    if (x11Grab_) x11Grab_->OnConnectionLost(std::move(displayLost));
    waylandInhibitor_ = WaylandShortcutsInhibitor::For(window_, std::move(answered));
}

InputLock::~InputLock() {
    if (x11Grab_) x11Grab_->Release();
    waylandInhibitor_.reset();
}

std::optional<std::uint64_t> InputLock::RetryDueMs() const {
    if (!grabRefusedSinceMs_) return std::nullopt;
    return NowMs() + kGrabRetryMs;
}

// Once a compositor has left the shortcuts open, a request it has not honoured is made anew at
// each focus: one that asks its user asks again, and one told meanwhile to allow it honours it
// now. (The first request gets its first focus to be answered.)
void InputLock::FocusGained() {
    focusedSinceMs_ = NowMs();
    if (shortcutsEverOpen_ && waylandInhibitor_) waylandInhibitor_->AskAgain();
}

bool InputLock::ShortcutsOpenNow(bool inFront) {
    const auto due = ShortcutsAnswerDueMs(inFront);
    const bool open = due && NowMs() >= *due;
    if (open && !shortcutsEverOpen_)
        std::fprintf(stderr, "crayon-garden: the desktop keeps its shortcuts working over the book (it did not agree to hold them "
                             "back); a notice on the screen tells grown-ups how to allow it\n");
    shortcutsEverOpen_ = shortcutsEverOpen_ || open;
    return open;
}

// GNOME's Super+Escape stops honouring the request while the book keeps the keyboard, so no focus
// comes to make it anew: the next press or touch on the book does, as a grown-up would expect
// of a click. Once a second at most, so that a compositor that asks its user is not asked at
// every tap while its question is up.
void InputLock::AskAgainOnPress() {
    constexpr std::uint64_t kAtMostEveryMs = 1000;
    if (!waylandInhibitor_ || !shortcutsEverOpen_ || waylandInhibitor_->Active() || !focusedSinceMs_) return;
    const std::uint64_t now = NowMs();
    if (askedOnPressMs_ && now < *askedOnPressMs_ + kAtMostEveryMs) return;
    askedOnPressMs_ = now;
    waylandInhibitor_->AskAgain();
}

// Fingers the desktop took for its own gesture never report that they left (SDL drops Wayland's
// cancel): a second after the last finger event they are forgotten, as the touch rules forget them.
void InputLock::CountFingers(bool down) {
    constexpr std::uint64_t kForgetAfterMs = 1000;
    const std::uint64_t now = NowMs();
    if (now > lastFingerMs_ + kForgetAfterMs) fingersDown_ = mostFingers_ = 0;
    lastFingerMs_ = now;
    if (down) {
        mostFingers_ = std::max(mostFingers_, ++fingersDown_);
        return;
    }
    fingersDown_ = std::max(0, fingersDown_ - 1);
    if (fingersDown_ > 0) return;
    if (mostFingers_ == 1) AskAgainOnPress();
    mostFingers_ = 0;
}

std::optional<std::uint64_t> InputLock::ShortcutsAnswerDueMs(bool inFront) const {
    if (!waylandInhibitor_ || !inFront || !focusedSinceMs_ || waylandInhibitor_->Active()) return std::nullopt;
    return *focusedSinceMs_ + kShortcutsAnswerMs;
}

void InputLock::Apply(bool wanted) {
    if (waylandInhibitor_) {
        waylandInhibitor_->Hold(wanted);
        SDL_SetWindowMouseGrab(window_, wanted ? SDL_TRUE : SDL_FALSE);
        return;
    }
    // SDL's own keyboard grab: on X11 SDL then takes the keyboard again, rather than letting it
    // go, each time it reconsiders its grabs.
    SDL_SetWindowKeyboardGrab(window_, wanted ? SDL_TRUE : SDL_FALSE);
    if (!x11Grab_) {
        SDL_SetWindowMouseGrab(window_, wanted ? SDL_TRUE : SDL_FALSE);
        return;
    }
    ApplyX11Grabs(wanted);
}

void InputLock::ApplyX11Grabs(bool wanted) {
    if (!wanted) {
        x11Grab_->Release();
        grabRefusedSinceMs_.reset();
        return;
    }
    const X11InputGrab::Outcome outcome = x11Grab_->Take();
    if (outcome == X11InputGrab::Outcome::Taken) {
        grabRefusedSinceMs_.reset();
        grabRefusalReported_ = false;
        return;
    }
    const std::uint64_t now = NowMs();
    if (!grabRefusedSinceMs_) {
        grabRefusedSinceMs_ = lastActivationMs_ = now;
        escapesPressed_ = 0;
    }
    // Only a grab held by another program is worth the window manager's help; a window not yet on
    // screen only needs a moment.
    if (outcome == X11InputGrab::Outcome::HeldElsewhere && now - lastActivationMs_ >= kActivationAfterRefusalMs) {
        if (lastActivationMs_ != *grabRefusedSinceMs_ && escapesPressed_ < kEscapesPerRefusal) {
            ++escapesPressed_;
            x11Grab_->PressEscape();
        }
        lastActivationMs_ = now;
        x11Grab_->Activate();
    }
    if (!grabRefusalReported_ && now - *grabRefusedSinceMs_ >= kGrabRefusalReportMs) {
        grabRefusalReported_ = true;
        std::fprintf(stderr, "crayon-garden: another program holds the keyboard or the mouse; the lock is taken as soon as it lets go\n");
    }
}

}  // namespace cg
