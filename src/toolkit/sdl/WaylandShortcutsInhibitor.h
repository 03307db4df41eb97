#pragma once
#include <functional>
#include <memory>

struct SDL_Window;

namespace cg {

// The compositor asked to keep its own shortcuts (switching windows, its launcher, its overview)
// from the window while the window has the keyboard, and its answer heard: it says when it
// honours the request and when it stops. SDL asks too when told to grab the keyboard, but keeps
// the answer to itself, and the protocol allows one request per window and seat, so the request
// is this object's alone and SDL is never told to grab the keyboard on Wayland.
//
// The request and its answers travel on SDL's own connection and are read by SDL's event pump.
class WaylandShortcutsInhibitor {
public:
    // Null when the window is not on a Wayland compositor. `answered` runs, inside SDL's event
    // pump, whenever the compositor starts or stops honouring the request.
    static std::unique_ptr<WaylandShortcutsInhibitor> For(SDL_Window* window, std::function<void()> answered);
    ~WaylandShortcutsInhibitor();

    // Makes the request while `wanted`, once; withdraws it otherwise.
    void Hold(bool wanted);
    // A request the compositor does not honour is withdrawn and made anew: a compositor that asks
    // the user (GNOME) asks again.
    void AskAgain();
    // The compositor honours the request now: false while the request is not made, not yet
    // answered, declined, or when the compositor offers no way to make it.
    bool Active() const;

private:
    struct Wayland;
    explicit WaylandShortcutsInhibitor(std::unique_ptr<Wayland> wayland);
    std::unique_ptr<Wayland> wayland_;
};

}  // namespace cg
