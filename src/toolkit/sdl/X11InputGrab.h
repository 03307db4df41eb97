#pragma once
#include <functional>
#include <memory>

struct SDL_Window;

namespace cg {

// The keyboard and the pointer held for one window at the X server, with the server's answer
// checked. SDL grabs the keyboard without looking at the result and drops both grabs whenever its
// window gains or loses the focus, so a lock that must hold is taken here, on SDL's own connection
// (the events must keep reaching SDL), and taken again after every change of focus.
//
// While held, no other program sees a key or a button: not the window manager's shortcuts, nor
// its mouse bindings (Alt with the wheel or a button), nor a desktop menu.
class X11InputGrab {
public:
    // Null when the window is not on an X server.
    static std::unique_ptr<X11InputGrab> For(SDL_Window* window);
    ~X11InputGrab();

    enum class Outcome { Taken, WindowNotOnScreen, HeldElsewhere };
    // Takes (or takes again) both grabs, and says why the server refused either: the window is
    // not on screen yet, or another program holds the keyboard or the pointer.
    Outcome Take();
    void Release();
    // Asks the window manager to bring the window in front and give it the focus, as a pager or
    // a task bar would for a click: a desktop menu or an overview opened at the wrong moment holds
    // the keyboard, and most window managers close it for an activation (GNOME leaves its overview).
    void Activate();
    // Presses and releases Escape, through the server's test extension, for whatever holds the
    // keyboard: the key that closes every desktop's menus, for a window manager that keeps its
    // menu open through an activation (openbox).
    void PressEscape();
    // The connection to the X server broke for good (the server ended under the program, as at
    // the end of a session): Xlib then ends the process itself, with no further event. `lost` runs
    // first, once, on the thread that found the connection gone.
    void OnConnectionLost(std::function<void()> lost);

private:
    struct Connection;
    explicit X11InputGrab(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

}  // namespace cg
