#include "toolkit/sdl/X11InputGrab.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace cg {

#if defined(SDL_VIDEO_DRIVER_X11)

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

bool X11InputGrab::Take() {
    Display* display = connection_->display;
    const ::Window window = connection_->window;
    // owner_events: the program's own window still gets its events as usual. The pointer is kept
    // inside the window, which covers the screen.
    const int keyboard = XGrabKeyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    const unsigned int pointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const int pointer = XGrabPointer(display, window, True, pointerEvents, GrabModeAsync, GrabModeAsync, window, None, CurrentTime);
    return keyboard == GrabSuccess && pointer == GrabSuccess;
}

void X11InputGrab::Release() {
    XUngrabPointer(connection_->display, CurrentTime);
    XUngrabKeyboard(connection_->display, CurrentTime);
    XFlush(connection_->display);
}

#else

struct X11InputGrab::Connection {};
std::unique_ptr<X11InputGrab> X11InputGrab::For(SDL_Window*) { return nullptr; }
bool X11InputGrab::Take() { return false; }
void X11InputGrab::Release() {}

#endif

X11InputGrab::X11InputGrab(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
X11InputGrab::~X11InputGrab() = default;

}  // namespace cg
