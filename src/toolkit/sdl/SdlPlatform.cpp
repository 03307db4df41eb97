#include "toolkit/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/ToolkitError.h"
#include "toolkit/sdl/FrontRequests.h"
#include "toolkit/sdl/SceneRenderer.h"
#include "toolkit/sdl/SdlInput.h"
#include "toolkit/sdl/WaylandShortcutsInhibitor.h"
#include "toolkit/sdl/WindowSurfaceScene.h"
#include "toolkit/sdl/X11InputGrab.h"

namespace cg {
namespace {

struct CursorImage {
    CursorKind kind;
    const char* file;
    int hotX, hotY;  // -1: the centre
};

constexpr CursorImage kCursorImages[] = {
    {CursorKind::Arrow, "CURSOR_A.png", 0, 0},
    {CursorKind::Hand, "CURSOR_B.png", 12, 1},
    {CursorKind::Brush, "CURSOR_C.png", -1, -1},
    {CursorKind::Drop, "CURSOR_D.png", -1, -1},
};

SDL_Surface* SurfaceOf(const Picture& picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < picture.height; ++y)
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, picture.pixels.data() + std::size_t(y) * picture.width,
                   std::size_t(picture.width) * 4);
    return surface;
}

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

}  // namespace

SdlPlatform::SdlPlatform(const std::string& designDirectory, Colour coverColour) : coverColour_(coverColour) {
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
    SDL_Rect desktop{0, 0, Frame::kWidth, Frame::kHeight};
    SDL_GetDisplayBounds(0, &desktop);
    window_ = SDL_CreateWindow("Crayon Garden", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (window_ == nullptr) throw ToolkitError(std::string("cannot open a window: ") + SDL_GetError());
    // The book takes keys, never text. SDL starts text input of its own accord, and a window with
    // text input on brings up the desktop's screen keyboard at a touch (GNOME's, over the page).
    SDL_StopTextInput();
    renderer_ = CreateSceneRenderer(window_);
    if (renderer_ == nullptr) throw ToolkitError(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_, Frame::kWidth, Frame::kHeight);
    keepsPixels_ = KeepsItsPixels(renderer_);
    if (keepsPixels_) surfaceScene_ = std::make_unique<WindowSurfaceScene>(window_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, Frame::kWidth, Frame::kHeight);
    if (texture_ == nullptr) throw ToolkitError(std::string("cannot make the scene texture: ") + SDL_GetError());

    if (SDL_Surface* icon = IMG_Load((designDirectory + "/ICON.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    for (const CursorImage& image : kCursorImages) {
        SDL_Surface* surface = IMG_Load((designDirectory + "/" + image.file).c_str());
        if (surface == nullptr) continue;
        const int hotX = image.hotX < 0 ? surface->w / 2 : image.hotX, hotY = image.hotY < 0 ? surface->h / 2 : image.hotY;
        if (SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY)) cursors_[image.kind] = cursor;
        SDL_FreeSurface(surface);
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    x11Grab_ = X11InputGrab::For(window_);
    if (x11Grab_) x11Grab_->OnConnectionLost([this] { if (DisplayLost) DisplayLost(); });
    // Elsewhere than on X11 no window can lie above a full-screen one and keep the keyboard from
    // it, so the cover shows the title card itself.
    if (!x11Grab_) titleCard_ = IMG_LoadTexture(renderer_, (designDirectory + "/TITLE.png").c_str());
    wakeEventType_ = SDL_RegisterEvents(1);
    waylandInhibitor_ = WaylandShortcutsInhibitor::For(window_, [this] {
        if (wakeEventType_ == std::uint32_t(-1)) return;
        SDL_Event wake{};
        wake.type = wakeEventType_;
        SDL_PushEvent(&wake);
    });
    frontEventType_ = SDL_RegisterEvents(1);
    if (frontEventType_ != std::uint32_t(-1)) frontRequests_ = std::make_unique<FrontRequests>(frontEventType_);
}

SdlPlatform::~SdlPlatform() {
    surfaceScene_.reset();
    frontRequests_.reset();
    if (x11Grab_) x11Grab_->Release();
    waylandInhibitor_.reset();
    for (auto& [kind, cursor] : cursors_) SDL_FreeCursor(cursor);
    for (auto& [name, cursor] : iconCursors_) SDL_FreeCursor(cursor);
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (titleCard_ != nullptr) SDL_DestroyTexture(titleCard_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::uint64_t SdlPlatform::NowMs() { return SDL_GetTicks64(); }

// SDL_Delay neither pumps nor drops events: whatever the user does meanwhile waits in SDL's queue.
void SdlPlatform::SleepUntil(std::uint64_t deadlineMs) {
    for (std::uint64_t now = NowMs(); now < deadlineMs; now = NowMs()) SDL_Delay(Uint32(std::min<std::uint64_t>(deadlineMs - now, 1000)));
}

std::optional<InputEvent> SdlPlatform::WaitEvent(std::optional<std::uint64_t> deadlineMs) {
    for (;;) {
        if (grabRefusedSinceMs_) ApplyGrabs();
        if (ShortcutsOpenNow() != shortcutsOpen_) {
            shortcutsOpen_ = !shortcutsOpen_;
            return InputEvent{InputEvent::Type::DesktopShortcutsChanged};
        }
        // While the grabs are refused, wake up to try them again; while the compositor has yet to
        // answer, to tell the program when it has had its time.
        std::optional<std::uint64_t> wakeAt = deadlineMs;
        if (grabRefusedSinceMs_) wakeAt = std::min(deadlineMs.value_or(UINT64_MAX), NowMs() + kGrabRetryMs);
        if (const auto due = ShortcutsAnswerDueMs()) wakeAt = std::min(wakeAt.value_or(UINT64_MAX), *due);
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
    InputEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // a finger, seen below
            out.type = InputEvent::Type::MouseMove;
            out.x = float(e.motion.x);
            out.y = float(e.motion.y);
            out.buttons = MouseButtonsOf(e.motion.state);
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<MouseButton> button = MouseButtonOf(e.button.button);
            if (!button || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            if (e.type == SDL_MOUSEBUTTONDOWN) AskForShortcutsOnPress();
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
            out.x = float(e.button.x);
            out.y = float(e.button.y);
            out.button = *button;
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The renderer's logical size makes a finger's place a fraction of the scene's.
            out.type = InputEvent::Type::Touch;
            out.touch = e.type == SDL_FINGERDOWN ? TouchPointer::Phase::Down
                        : e.type == SDL_FINGERUP ? TouchPointer::Phase::Up
                                                 : TouchPointer::Phase::Move;
            out.finger = std::int64_t(e.tfinger.fingerId);
            if (e.type != SDL_FINGERMOTION) CountFingers(e.type == SDL_FINGERDOWN);
            out.x = e.tfinger.x * float(Frame::kWidth);
            out.y = e.tfinger.y * float(Frame::kHeight);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The modifiers as they were when this key moved, not when the queue is read: a quick
            // Alt+Tab must still carry Alt if Alt was let go before it was handled.
            out.type = InputEvent::Type::Key;
            out.key = TranslateKey(e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod, e.type == SDL_KEYDOWN);
            return out;
        case SDL_QUIT:  // a signal or a log-out
            out.type = InputEvent::Type::Quit;
            return out;
        case SDL_WINDOWEVENT: return TranslateWindowEvent(e.window.event);
        default: return std::nullopt;
    }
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
            focusedSinceMs_ = NowMs();
            // Once a compositor has left the shortcuts open, a request it has not honoured is made
            // anew at each focus: one that asks its user asks again, and one told meanwhile to
            // allow it honours it now. (The first request gets its first focus to be answered.)
            if (shortcutsEverOpen_ && waylandInhibitor_) waylandInhibitor_->AskAgain();
            [[fallthrough]];
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) out.type = InputEvent::Type::Activated;
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusedSinceMs_.reset();
            out.type = InputEvent::Type::FocusLost;
            break;
        default: break;
    }
    // SDL drops its grabs at every change of focus: whatever happened, take them again.
    ApplyGrabs();
    if (!shown_ && onScreen_) DrawCover();
    return out;
}

void SdlPlatform::Present(const Frame& frame, const std::vector<ScreenRect>& parts) {
    // Drawn in software, the scene goes straight into the window's surface.
    if (surfaceScene_) {
        if (surfaceScene_->Present(frame, parts)) return;
        surfaceScene_.reset();
    }
    // The renderer's texture has not seen the frames drawn without it.
    static const std::vector<ScreenRect> kWhole{{0, 0, Frame::kWidth, Frame::kHeight}};
    const std::vector<ScreenRect>& changed = everPresented_ ? parts : kWhole;
    everPresented_ = true;
    // The texture keeps the last frame: only what changed is copied into it.
    bool whole = false;
    for (const ScreenRect& r : changed) {
        const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
        SDL_UpdateTexture(texture_, &area, frame.pixels.data() + std::size_t(r.top) * Frame::kWidth + std::size_t(r.left), Frame::kWidth * 4);
        whole = whole || (r.Width() == Frame::kWidth && r.Height() == Frame::kHeight);
    }
    // A part scaled on its own samples the scene from another starting point than the whole
    // does, and would come out a pixel off here and there: only unscaled parts are drawn alone.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (keepsPixels_ && !whole && scaleX == 1.0f && scaleY == 1.0f) {
        // The window surface still shows the last frame: only what changed is drawn into it.
        for (const ScreenRect& r : changed) {
            const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
            SDL_RenderCopy(renderer_, texture_, &area, &area);
        }
    } else {
        // The whole scene, bars included: an accelerated back buffer is not kept between presents.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void SdlPlatform::SetWindowVisible(bool visible) {
    shown_ = visible;
    if (visible) minimized_ = false;
    UpdateWindow();
    if (visible) {
        // The scene comes up in front of whatever the desktop opened meanwhile, with the keys.
        // (A change of focus that follows takes the grabs again, as every window event does.)
        SDL_RaiseWindow(window_);
        SDL_SetWindowInputFocus(window_);
    }
}

// During start-up the title card and the cover are in front already. A minimised window (a parent
// followed a link) is restored; the window events that follow tell the program it is back.
void SdlPlatform::ComeToFront() {
    if (!shown_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    ApplyGrabs();
}

void SdlPlatform::MinimizeWindow() {
    minimized_ = true;
    ApplyGrabs();
    SDL_MinimizeWindow(window_);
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
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            fullScreenWanted_ = true;
        }
        SDL_ShowWindow(window_);
    } else if (!onScreen && onScreen_) {
        SDL_HideWindow(window_);
    }
    onScreen_ = onScreen;
    if (onScreen_ && !shown_) DrawCover();
    ApplyGrabs();
}

void SdlPlatform::DrawCover() {
    SDL_SetRenderDrawColor(renderer_, coverColour_.r, coverColour_.g, coverColour_.b, 255);
    SDL_RenderClear(renderer_);
    int cardWidth = 0, cardHeight = 0;
    if (titleCard_ != nullptr && SDL_QueryTexture(titleCard_, nullptr, nullptr, &cardWidth, &cardHeight) == 0) {
        const SDL_Rect centred{(Frame::kWidth - cardWidth) / 2, (Frame::kHeight - cardHeight) / 2, cardWidth, cardHeight};
        SDL_RenderCopy(renderer_, titleCard_, nullptr, &centred);
    }
    SDL_RenderPresent(renderer_);
    if (surfaceScene_) surfaceScene_->Invalidate();
}

SDL_Cursor* SdlPlatform::CursorFor(CursorKind cursor, const Picture* customIcon) {
    if (cursor == CursorKind::Custom && customIcon != nullptr) {
        const std::string key = customIcon->source + "#" + std::to_string(customIcon->width) + "x" + std::to_string(customIcon->height);
        if (auto it = iconCursors_.find(key); it != iconCursors_.end()) return it->second;
        SDL_Surface* surface = SurfaceOf(*customIcon);
        if (surface == nullptr) return arrow_;
        SDL_Cursor* made = SDL_CreateColorCursor(surface, customIcon->width / 2, customIcon->height / 2);
        SDL_FreeSurface(surface);
        if (made == nullptr) return arrow_;
        if (iconCursors_.size() > 32) {
            for (auto& [name, old] : iconCursors_) SDL_FreeCursor(old);
            iconCursors_.clear();
        }
        iconCursors_[key] = made;
        return made;
    }
    if (auto it = cursors_.find(cursor); it != cursors_.end()) return it->second;
    return arrow_;
}

void SdlPlatform::SetPointer(CursorKind cursor, const Picture* customIcon) {
    if (SDL_Cursor* c = CursorFor(cursor, customIcon)) SDL_SetCursor(c);
}

void SdlPlatform::EnterFullScreen() {
    // Changing the monitor's real mode is unreliable under today's desktops; the window takes the
    // whole screen and the 1024 x 768 scene is scaled to it with its aspect kept.
    if (window_ == nullptr) throw ToolkitError("no window for the display");
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        throw ToolkitError(std::string("the display refused full screen: ") + SDL_GetError());
    fullScreenWanted_ = true;
    ApplyGrabs();
}

void SdlPlatform::LeaveFullScreen() {
    fullScreenWanted_ = false;
    SDL_SetWindowFullscreen(window_, 0);
}

// A desktop may take the window out of full screen by a gesture of its own (GNOME's swipe down
// from the top edge shows its top bar over a window that then no longer covers the screen): the
// window asks for full screen again at once. A window SDL still counts as full screen but that no
// longer covers the screen leaves it first, or SDL would see nothing to do.
void SdlPlatform::KeepFullScreen() {
    if (!fullScreenWanted_ || minimized_) return;
    const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Rect screen{0, 0, 0, 0};
    const bool covers = SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0 ||
                        (width >= screen.w && height >= screen.h);
    if (fullScreen && covers) return;
    if (fullScreen) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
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

bool SdlPlatform::ShortcutsOpenNow() {
    const auto due = ShortcutsAnswerDueMs();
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
void SdlPlatform::AskForShortcutsOnPress() {
    constexpr std::uint64_t kAtMostEveryMs = 1000;
    if (!waylandInhibitor_ || !shortcutsEverOpen_ || waylandInhibitor_->Active() || !focusedSinceMs_) return;
    const std::uint64_t now = NowMs();
    if (askedOnPressMs_ && now < *askedOnPressMs_ + kAtMostEveryMs) return;
    askedOnPressMs_ = now;
    waylandInhibitor_->AskAgain();
}

// Fingers the desktop took for its own gesture never report that they left (SDL drops Wayland's
// cancel): a second after the last finger event they are forgotten, as the touch rules forget them.
void SdlPlatform::CountFingers(bool down) {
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
    if (mostFingers_ == 1) AskForShortcutsOnPress();
    mostFingers_ = 0;
}

std::optional<std::uint64_t> SdlPlatform::ShortcutsAnswerDueMs() const {
    const bool inFront = keyboardLocked_ && shown_ && !minimized_ && focusedSinceMs_;
    if (!waylandInhibitor_ || !inFront || waylandInhibitor_->Active()) return std::nullopt;
    return *focusedSinceMs_ + kShortcutsAnswerMs;
}

void SdlPlatform::ApplyGrabs() {
    const bool wanted = keyboardLocked_ && onScreen_ && !minimized_;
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

// SDL knows a touch screen once it has reported a finger, or (on Wayland) once the seat says it
// has one. Touchpads are the pointer's business, not this.
bool SdlPlatform::TouchScreenAttached() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

}  // namespace cg
