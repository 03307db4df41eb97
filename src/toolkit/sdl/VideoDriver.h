#pragma once

namespace cg {

// The id the desktop knows the program by: its desktop entry is crayon-garden.desktop, and GNOME
// remembers a parent's "Allow" for the keyboard lock under this id.
inline constexpr const char* kApplicationId = "crayon-garden";

// Prepares SDL's choice of display, before SDL_Init: the application id under both drivers, and
// the native Wayland driver ahead of X11 where it starts. Only a native Wayland client can ask the
// compositor to keep its shortcuts to itself; through XWayland no compositor honours a grab, and
// SDL picks X11 whenever DISPLAY is set. A driver named in SDL_VIDEODRIVER still wins.
void ChooseVideoDriver();

// Whether SDL of this version must have its Wayland driver tried in a child process first: 2.26
// crashes inside SDL_Init on a compositor without a seat instead of failing; 2.32 fails cleanly,
// and SDL's own list of drivers then falls back to X11.
bool NeedsWaylandTrial(int major, int minor);

}  // namespace cg
