#include "toolkit/sdl/X11InputGrab.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace cg {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

std::function<void()>& WhenConnectionLost() {
    static std::function<void()> lost;
    return lost;
}
XIOErrorHandler previousIoErrorHandler = nullptr;

// Xlib's own handler, called after, says so and ends the process.
int OnIoError(Display* display) {
    if (const std::function<void()> lost = std::exchange(WhenConnectionLost(), nullptr)) {
        try {
            lost();
        } catch (...) {
            // Nothing may unwind through Xlib; the process ends just the same.
        }
    }
    return previousIoErrorHandler != nullptr ? previousIoErrorHandler(display) : 0;
}

}  // namespace

void X11InputGrab::OnConnectionLost(std::function<void()> lost) {
    WhenConnectionLost() = std::move(lost);
    const XIOErrorHandler previous = XSetIOErrorHandler(OnIoError);
    if (previous != OnIoError) previousIoErrorHandler = previous;
}

struct X11InputGrab::Connection {
    Display* display;
    ::Window window;
};

std::unique_ptr<X11InputGrab> X11InputGrab::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return std::unique_ptr<X11InputGrab>(new X11InputGrab(std::make_unique<Connection>(Connection{info.info.x11.display, info.info.x11.window})));
}

X11InputGrab::Outcome X11InputGrab::Take() {
    Display* display = connection_->display;
    const ::Window window = connection_->window;
    // owner_events: the program's own window still gets its events as usual. The pointer is kept
    // inside the window, which covers the screen.
    const int keyboard = XGrabKeyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    const unsigned int pointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const int pointer = XGrabPointer(display, window, True, pointerEvents, GrabModeAsync, GrabModeAsync, window, None, CurrentTime);
    if (keyboard == GrabSuccess && pointer == GrabSuccess) return Outcome::Taken;
    if (keyboard == GrabNotViewable || pointer == GrabNotViewable) return Outcome::WindowNotOnScreen;
    return Outcome::HeldElsewhere;
}

void X11InputGrab::Release() {
    XUngrabPointer(connection_->display, CurrentTime);
    XUngrabKeyboard(connection_->display, CurrentTime);
    XFlush(connection_->display);
}

namespace {

struct PropertyOf {
    ::Window window;
    Atom property;
};

Bool IsPropertyNotify(Display*, XEvent* event, XPointer wanted) {
    const auto* of = reinterpret_cast<const PropertyOf*>(wanted);
    return event->type == PropertyNotify && event->xproperty.window == of->window && event->xproperty.atom == of->property;
}

// The server's time now. A window manager ignores an activation older than the focus it last
// gave, so the request carries a time read from the server just before: the time stamp of the
// change an empty append makes to a property of the window. SDL's window listens to property
// changes; once the round trip is over, the notice is in the queue and is taken out of it here.
Time ServerTime(Display* display, ::Window window) {
    const PropertyOf wanted{window, XInternAtom(display, "_CRAYON_GARDEN_TIME", False)};
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || (attributes.your_event_mask & PropertyChangeMask) == 0) return CurrentTime;
    XChangeProperty(display, window, wanted.property, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
    XSync(display, False);
    XEvent event;
    if (!XCheckIfEvent(display, &event, IsPropertyNotify, reinterpret_cast<XPointer>(const_cast<PropertyOf*>(&wanted)))) return CurrentTime;
    return event.xproperty.time;
}

}  // namespace

void X11InputGrab::Activate() {
    Display* display = connection_->display;
    const ::Window window = connection_->window;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;  // the request comes from a pager: a user's, obeyed at once
    request.xclient.data.l[1] = long(ServerTime(display, window));
    request.xclient.data.l[2] = 0;  // no window of the program's is active
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
}

void X11InputGrab::PressEscape() {
    Display* display = connection_->display;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) return;
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    if (escape == 0) return;
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
}

#else

struct X11InputGrab::Connection {};
std::unique_ptr<X11InputGrab> X11InputGrab::For(SDL_Window*) { return nullptr; }
X11InputGrab::Outcome X11InputGrab::Take() { return Outcome::WindowNotOnScreen; }
void X11InputGrab::Release() {}
void X11InputGrab::Activate() {}
void X11InputGrab::PressEscape() {}
void X11InputGrab::OnConnectionLost(std::function<void()>) {}

#endif

X11InputGrab::X11InputGrab(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
X11InputGrab::~X11InputGrab() = default;

}  // namespace cg
