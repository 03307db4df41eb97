#include "toolkit/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "toolkit/ToolkitError.h"
#include "toolkit/sdl/SceneRenderer.h"
#include "toolkit/sdl/WindowSurfaceScene.h"

namespace cg {

SdlWindow::SdlWindow(const std::string& designDirectory, Colour coverColour) : coverColour_(coverColour) {
    SDL_Rect desktop{0, 0, Frame::kWidth, Frame::kHeight};
    SDL_GetDisplayBounds(0, &desktop);
    window_ = SDL_CreateWindow("Crayon Garden", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (window_ == nullptr) throw ToolkitError(std::string("cannot open a window: ") + SDL_GetError());
    // The book takes keys, never text. SDL starts text input of its own accord, and a window with
    // text input on brings up the desktop's screen keyboard at a touch (GNOME's, over the page).
    SDL_StopTextInput();
    renderer_ = CreateSceneRenderer(window_);
    if (renderer_ == nullptr) throw ToolkitError(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_, Frame::kWidth, Frame::kHeight);
    keepsPixels_ = KeepsItsPixels(renderer_);
    if (keepsPixels_) surfaceScene_ = std::make_unique<WindowSurfaceScene>(window_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, Frame::kWidth, Frame::kHeight);
    if (texture_ == nullptr) throw ToolkitError(std::string("cannot make the scene texture: ") + SDL_GetError());

    if (SDL_Surface* icon = IMG_Load((designDirectory + "/ICON.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

SdlWindow::~SdlWindow() {
    surfaceScene_.reset();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (titleCard_ != nullptr) SDL_DestroyTexture(titleCard_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::ShowTitleCardOnCover(const std::string& designDirectory) {
    titleCard_ = IMG_LoadTexture(renderer_, (designDirectory + "/TITLE.png").c_str());
}

void SdlWindow::Present(const Frame& frame, const std::vector<ScreenRect>& parts) {
    // Drawn in software, the scene goes straight into the window's surface.
    if (surfaceScene_) {
        if (surfaceScene_->Present(frame, parts)) return;
        surfaceScene_.reset();
    }
    // The renderer's texture has not seen the frames drawn without it.
    static const std::vector<ScreenRect> kWhole{{0, 0, Frame::kWidth, Frame::kHeight}};
    const std::vector<ScreenRect>& changed = everPresented_ ? parts : kWhole;
    everPresented_ = true;
    // The texture keeps the last frame: only what changed is copied into it.
    bool whole = false;
    for (const ScreenRect& r : changed) {
        const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
        SDL_UpdateTexture(texture_, &area, frame.pixels.data() + std::size_t(r.top) * Frame::kWidth + std::size_t(r.left), Frame::kWidth * 4);
        whole = whole || (r.Width() == Frame::kWidth && r.Height() == Frame::kHeight);
    }
    // A part scaled on its own samples the scene from another starting point than the whole
    // does, and would come out a pixel off here and there: only unscaled parts are drawn alone.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (keepsPixels_ && !whole && scaleX == 1.0f && scaleY == 1.0f) {
        // The window surface still shows the last frame: only what changed is drawn into it.
        for (const ScreenRect& r : changed) {
            const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
            SDL_RenderCopy(renderer_, texture_, &area, &area);
        }
    } else {
        // The whole scene, bars included: an accelerated back buffer is not kept between presents.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void SdlWindow::DrawCover() {
    SDL_SetRenderDrawColor(renderer_, coverColour_.r, coverColour_.g, coverColour_.b, 255);
    SDL_RenderClear(renderer_);
    int cardWidth = 0, cardHeight = 0;
    if (titleCard_ != nullptr && SDL_QueryTexture(titleCard_, nullptr, nullptr, &cardWidth, &cardHeight) == 0) {
        const SDL_Rect centred{(Frame::kWidth - cardWidth) / 2, (Frame::kHeight - cardHeight) / 2, cardWidth, cardHeight};
        SDL_RenderCopy(renderer_, titleCard_, nullptr, &centred);
    }
    SDL_RenderPresent(renderer_);
    if (surfaceScene_) surfaceScene_->Invalidate();
}

}  // namespace cg
