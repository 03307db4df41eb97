#pragma once
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace cg {

class WindowSurfaceScene;

// The window and what is drawn in it: one borderless window over the first display, the
// 1024 x 768 scene scaled to it with its aspect kept, and the cover shown while the scene is not.
class SdlWindow {
public:
    // Hidden until shown; its icon from the design folder. Throws ToolkitError when SDL can make
    // no window or cannot draw in it.
    SdlWindow(const std::string& designDirectory, Colour coverColour);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Sdl() const { return window_; }
    // Where no other window can lie above a full-screen one, the cover shows the title card itself
    // (the design folder's TITLE.png).
    void ShowTitleCardOnCover(const std::string& designDirectory);
    // Shows the frame, of which only the `changed` parts differ from the last.
    void Present(const Frame& frame, const std::vector<ScreenRect>& changed);
    void DrawCover();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* titleCard_ = nullptr;  // drawn on the cover where no companion's card can lie above it
    Colour coverColour_;
    bool keepsPixels_ = false;  // the renderer's target keeps the last frame between presents
    // Draws the scene when the renderer draws in software; none where the window's surface is of
    // another kind, and then the renderer draws it.
    std::unique_ptr<WindowSurfaceScene> surfaceScene_;
    bool everPresented_ = false;  // a frame went through the renderer's texture
};

}  // namespace cg
