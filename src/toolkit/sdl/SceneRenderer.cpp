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

// True for an OpenGL renderer whose driver rasterises in software after all (a virtual machine's
// or a nested X server's), judged by the name the driver gives itself.
bool RastersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (name == nullptr) return false;
    const std::string driver(name);
    return driver.find("llvmpipe") != std::string::npos || driver.find("softpipe") != std::string::npos ||
           driver.find("swrast") != std::string::npos;
}

}  // namespace

SDL_Renderer* CreateSceneRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked != nullptr && *asked != '\0') {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    } else if (HasGraphicsDriver()) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer != nullptr && !RastersInSoftware(renderer)) return renderer;
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    }
    // Otherwise SDL would load OpenGL only to ask whether it is quicker than shared memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
    // SDL 2.26's Wayland driver has no shared-memory window of its own: there the software
    // renderer draws through whatever SDL can accelerate.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    return SDL_CreateRenderer(window, -1, 0);
}

bool KeepsItsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace cg
