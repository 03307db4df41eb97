#include "toolkit/sdl/WindowSurfaceScene.h"

#include <SDL.h>

#include <utility>

namespace cg {
namespace {

std::optional<SceneScaler::RedAt> RedPlaceIn(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888: return SceneScaler::RedAt::ThirdByte;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888: return SceneScaler::RedAt::LowByte;
        default: return std::nullopt;
    }
}

SDL_Rect ToSdl(const ScreenRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

}  // namespace

bool WindowSurfaceScene::Present(const Frame& frame, const std::vector<ScreenRect>& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return false;
    // A new surface (the window changed size) may even lie where the old one did.
    if (surface != surface_ || !scaler_ || scaler_->ScreenWidth() != surface->w || scaler_->ScreenHeight() != surface->h) {
        const auto redAt = RedPlaceIn(surface->format->format);
        if (!redAt) return false;
        scaler_.emplace(Frame::kWidth, Frame::kHeight, surface->w, surface->h, *redAt);
        surface_ = surface;
        stale_ = true;
    }
    bool whole = stale_;
    for (const ScreenRect& r : changed) whole = whole || (r.Width() == Frame::kWidth && r.Height() == Frame::kHeight);
    if (whole) {
        // The bars change with the scene's edges only, that is with its background.
        SceneScaler::BarColours barColours = scaler_->BarColoursOf(frame.pixels.data());
        if (stale_ || barColours != barColours_) {
            scaler_->DrawBars(barColours, surface->pixels, surface->pitch);
            barColours_ = std::move(barColours);
        }
        scaler_->Scale(frame.pixels.data(), scaler_->Area(), surface->pixels, surface->pitch);
        // The bars are sent too: a whole frame also follows the window's being uncovered.
        SDL_UpdateWindowSurface(window_);
        stale_ = false;
        return true;
    }
    std::vector<SDL_Rect> sent;
    sent.reserve(changed.size());
    for (const ScreenRect& r : changed) {
        const ScreenRect part = scaler_->ScreenPartOf(r);
        if (part.Empty()) continue;
        scaler_->Scale(frame.pixels.data(), part, surface->pixels, surface->pitch);
        sent.push_back(ToSdl(part));
    }
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size()));
    return true;
}

}  // namespace cg
