#include "toolkit/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>

#include "toolkit/ToolkitError.h"
#include "toolkit/sdl/FrontRequests.h"
#include "toolkit/sdl/InputLock.h"
#include "toolkit/sdl/SdlCursors.h"
#include "toolkit/sdl/SdlInput.h"
#include "toolkit/sdl/SdlWindow.h"

namespace cg {

SdlPlatform::SdlPlatform(const std::string& designDirectory, Colour coverColour) {
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A close request from the desktop arrives as a window event of its own, never as a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL captures the mouse while a button is held and lets go of every grab when the button
    // comes up; the lock holds the pointer already, and must not lose it at each click.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // Fingers arrive as fingers, and the window's touch rules make one of them the pointer: SDL's
    // own mouse from a touch follows whichever finger moved last, so a hand would draw.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = std::make_unique<SdlWindow>(designDirectory, coverColour);
    cursors_ = std::make_unique<SdlCursors>(designDirectory);
    wakeEventType_ = SDL_RegisterEvents(1);
    lock_ = std::make_unique<InputLock>(
        window_->Sdl(),
        [this] {
            if (wakeEventType_ == std::uint32_t(-1)) return;
            SDL_Event wake{};
            wake.type = wakeEventType_;
            SDL_PushEvent(&wake);
        },
        [this] {
            if (DisplayLost) DisplayLost();
        });
    // Elsewhere than on X11 no window can lie above a full-screen one and keep the keyboard from
    // it, so the cover shows the title card itself.
    if (!lock_->OnX11()) window_->ShowTitleCardOnCover(designDirectory);
    frontEventType_ = SDL_RegisterEvents(1);
    if (frontEventType_ != std::uint32_t(-1)) frontRequests_ = std::make_unique<FrontRequests>(frontEventType_);
}

SdlPlatform::~SdlPlatform() {
    frontRequests_.reset();
    lock_.reset();
    cursors_.reset();
    window_.reset();
}

std::uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

// SDL_Delay neither pumps nor drops events: whatever the user does meanwhile waits in SDL's queue.
void SdlPlatform::SleepUntil(std::uint64_t deadlineMs) {
    for (std::uint64_t now = NowMs(); now < deadlineMs; now = NowMs()) SDL_Delay(Uint32(std::min<std::uint64_t>(deadlineMs - now, 1000)));
}

std::optional<InputEvent> SdlPlatform::WaitEvent(std::optional<std::uint64_t> deadlineMs) {
    for (;;) {
        if (lock_->RetryDueMs()) ApplyGrabs();
        if (lock_->ShortcutsOpenNow(InFront()) != shortcutsOpen_) {
            shortcutsOpen_ = !shortcutsOpen_;
            return InputEvent{InputEvent::Type::DesktopShortcutsChanged};
        }
        // While the grabs are refused, wake up to try them again; while the compositor has yet to
        // answer, to tell the program when it has had its time.
        std::optional<std::uint64_t> wakeAt = deadlineMs;
        if (const auto retry = lock_->RetryDueMs()) wakeAt = std::min(deadlineMs.value_or(UINT64_MAX), *retry);
        if (const auto due = lock_->ShortcutsAnswerDueMs(InFront())) wakeAt = std::min(wakeAt.value_or(UINT64_MAX), *due);
        SDL_Event event;
        int got = 0;
        if (wakeAt) {
            const std::uint64_t now = NowMs();
            if (now >= *wakeAt) {
                got = SDL_PollEvent(&event);
            } else {
                got = SDL_WaitEventTimeout(&event, int(std::min<std::uint64_t>(*wakeAt - now, 1u << 30)));
            }
        } else {
            got = SDL_WaitEvent(&event);
        }
        if (got == 0) {
            if (deadlineMs && NowMs() >= *deadlineMs) return std::nullopt;
            if (!wakeAt) return std::nullopt;
            continue;
        }
        if (auto translated = Translate(&event)) return translated;
        if (deadlineMs && NowMs() >= *deadlineMs) return std::nullopt;
    }
}

std::optional<InputEvent> SdlPlatform::Translate(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    if (frontRequests_ && e.type == frontEventType_) {
        ComeToFront();
        return std::nullopt;
    }
    if (e.type == SDL_WINDOWEVENT) return TranslateWindowEvent(e.window.event);
    std::optional<InputEvent> input = TranslateInput(e);
    if (input && input->type == InputEvent::Type::MouseDown) lock_->AskAgainOnPress();
    if (input && input->type == InputEvent::Type::Touch && input->touch != TouchPointer::Phase::Move)
        lock_->CountFingers(input->touch == TouchPointer::Phase::Down);
    return input;
}

InputEvent SdlPlatform::TranslateWindowEvent(int windowEvent) {
    InputEvent out;
    out.type = InputEvent::Type::Exposed;
    switch (windowEvent) {
        case SDL_WINDOWEVENT_CLOSE: out.type = InputEvent::Type::CloseRequest; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: KeepFullScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // A parent who followed a link must be able to type in the browser.
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            lock_->FocusGained();
            [[fallthrough]];
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) out.type = InputEvent::Type::Activated;
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            lock_->FocusLost();
            out.type = InputEvent::Type::FocusLost;
            break;
        default: break;
    }
    // SDL drops its grabs at every change of focus: whatever happened, take them again.
    ApplyGrabs();
    if (!shown_ && onScreen_) window_->DrawCover();
    return out;
}

void SdlPlatform::Present(const Frame& frame, const std::vector<ScreenRect>& parts) { window_->Present(frame, parts); }

void SdlPlatform::SetWindowVisible(bool visible) {
    shown_ = visible;
    if (visible) minimized_ = false;
    UpdateWindow();
    if (visible) {
        // The scene comes up in front of whatever the desktop opened meanwhile, with the keys.
        // (A change of focus that follows takes the grabs again, as every window event does.)
        SDL_RaiseWindow(window_->Sdl());
        SDL_SetWindowInputFocus(window_->Sdl());
    }
}

// During start-up the title card and the cover are in front already. A minimised window (a parent
// followed a link) is restored; the window events that follow tell the program it is back.
void SdlPlatform::ComeToFront() {
    if (!shown_) return;
    SDL_RestoreWindow(window_->Sdl());
    SDL_RaiseWindow(window_->Sdl());
    SDL_SetWindowInputFocus(window_->Sdl());
    ApplyGrabs();
}

void SdlPlatform::MinimizeWindow() {
    minimized_ = true;
    ApplyGrabs();
    SDL_MinimizeWindow(window_->Sdl());
}

void SdlPlatform::UpdateWindow() {
    // Locked, the window is on screen from the first moment: an X server's grab holds only for a
    // window on screen, a desktop left bare takes clicks, and a Wayland compositor keeps its
    // shortcuts back only for the window with the keyboard. One window holds the lock from start
    // to end, with no gap to hand it over in.
    const bool covered = keyboardLocked_;
    const bool onScreen = shown_ || covered;
    if (onScreen && !onScreen_) {
        // Locked, the window takes the whole screen from its first moment, over the panels too.
        if (keyboardLocked_) {
            SDL_SetWindowFullscreen(window_->Sdl(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            fullScreenWanted_ = true;
        }
        SDL_ShowWindow(window_->Sdl());
    } else if (!onScreen && onScreen_) {
        SDL_HideWindow(window_->Sdl());
    }
    onScreen_ = onScreen;
    if (onScreen_ && !shown_) window_->DrawCover();
    ApplyGrabs();
}

void SdlPlatform::SetPointer(CursorKind cursor, const Picture* customIcon) { cursors_->Show(cursor, customIcon); }

void SdlPlatform::EnterFullScreen() {
    // Changing the monitor's real mode is unreliable under today's desktops; the window takes the
    // whole screen and the 1024 x 768 scene is scaled to it with its aspect kept.
    if (window_ == nullptr || window_->Sdl() == nullptr) throw ToolkitError("no window for the display");
    if (SDL_SetWindowFullscreen(window_->Sdl(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        throw ToolkitError(std::string("the display refused full screen: ") + SDL_GetError());
    fullScreenWanted_ = true;
    ApplyGrabs();
}

void SdlPlatform::LeaveFullScreen() {
    fullScreenWanted_ = false;
    SDL_SetWindowFullscreen(window_->Sdl(), 0);
}

// A desktop may take the window out of full screen by a gesture of its own (GNOME's swipe down
// from the top edge shows its top bar over a window that then no longer covers the screen): the
// window asks for full screen again at once. A window SDL still counts as full screen but that no
// longer covers the screen leaves it first, or SDL would see nothing to do.
void SdlPlatform::KeepFullScreen() {
    if (!fullScreenWanted_ || minimized_) return;
    SDL_Window* window = window_->Sdl();
    const bool fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Rect screen{0, 0, 0, 0};
    const bool covers = SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0 ||
                        (width >= screen.w && height >= screen.h);
    if (fullScreen && covers) return;
    if (fullScreen) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPlatform::LockKeyboard() {
    keyboardLocked_ = true;
    UpdateWindow();
    return true;
}

void SdlPlatform::UnlockKeyboard() {
    keyboardLocked_ = false;
    UpdateWindow();
}

void SdlPlatform::ApplyGrabs() { lock_->Apply(keyboardLocked_ && onScreen_ && !minimized_); }

// SDL knows a touch screen once it has reported a finger, or (on Wayland) once the seat says it
// has one. Touchpads are the pointer's business, not this.
bool SdlPlatform::TouchScreenAttached() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

}  // namespace cg
