#include "toolkit/sdl/SceneRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <string>

namespace cg {
namespace {

// A graphics driver shows itself as a render node of the kernel's direct rendering manager.
bool HasGraphicsDriver() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

}  // namespace

SDL_Renderer* CreateSceneRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((asked != nullptr && *asked != '\0') || HasGraphicsDriver()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    }
    // Otherwise SDL would load OpenGL only to ask whether it is quicker than shared memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool KeepsItsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace cg
