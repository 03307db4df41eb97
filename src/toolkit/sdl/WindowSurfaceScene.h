#pragma once
#include <optional>
#include <vector>

#include "toolkit/Platform.h"
#include "toolkit/SceneScaler.h"

struct SDL_Window;
struct SDL_Surface;

namespace cg {

// Draws the scene straight into the window's own surface (shared memory with the X server) and
// sends only the screen rectangles that changed. SDL's software renderer would scale and send the
// whole window at every present; here a change costs what it covers on the screen, at any size.
// The letterbox bars, in colours taken from the scene's edges, are drawn when the surface is new
// (a new window size) or the edges change (another background), never per frame.
class WindowSurfaceScene {
public:
    explicit WindowSurfaceScene(SDL_Window* window) : window_(window) {}

    // Draws the changed parts of the frame and sends them; false when the window has no surface
    // this can draw into (another pixel format), and nothing was drawn.
    bool Present(const Frame& frame, const std::vector<ScreenRect>& changed);
    // Something else drew over the window: the next frame is drawn whole, bars and all.
    void Invalidate() { stale_ = true; }

private:
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the surface the scaler was made for
    std::optional<SceneScaler> scaler_;
    SceneScaler::BarColours barColours_;  // as the bars show them
    bool stale_ = true;
};

}  // namespace cg
