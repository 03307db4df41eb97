#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace cg {

// Makes the renderer that draws the scene into the window, or null when none can be made.
//
// With a graphics driver, SDL's accelerated renderer scales the scene on the graphics card.
// Without one, OpenGL is Mesa's software rasteriser: its shader compiler (LLVM) alone keeps some
// 55 MB resident, and every frame is drawn through it into a back buffer and copied out whole.
// SDL's own software renderer then draws straight into the window's shared memory for a fraction
// of both. An OpenGL driver that turns out to rasterise in software (a virtual machine's, or any
// under a nested X server) counts as none. Someone who names a renderer in SDL_RENDER_DRIVER gets
// that one.
SDL_Renderer* CreateSceneRenderer(SDL_Window* window);

// True when the renderer draws into a window surface that keeps its pixels between frames, so
// only what changed needs drawing again.
bool KeepsItsPixels(SDL_Renderer* renderer);

}  // namespace cg
