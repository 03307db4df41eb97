// DOVUVU.EXE: shows the Crayon Garden title card in a small centred window
// for about three seconds, or until a click or key press, then ends.
// It must never hold anything up: without a display it ends at once, and
// the whole run is capped in wall time whatever the event queue does.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "toolkit/sdl/NowhereDriver.h"

namespace {

constexpr Uint32 kShowMillis = 3000;
constexpr Uint32 kHardCapMillis = 5000;
constexpr int kCardW = 640;
constexpr int kCardH = 400;

std::string TitlePath() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir + "DESIGN/TITLE.png";
}

// A plain card for when the title picture is missing: sky, grass and a row
// of crayon-coloured stripes.
void DrawPlainCard(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 143, 211, 255, 255);
    SDL_RenderClear(r);
    SDL_Rect grass{0, kCardH * 3 / 4, kCardW, kCardH / 4};
    SDL_SetRenderDrawColor(r, 127, 212, 96, 255);
    SDL_RenderFillRect(r, &grass);
    const SDL_Color colours[] = {{255, 77, 77, 255}, {255, 159, 26, 255}, {255, 210, 63, 255},
                                 {46, 204, 113, 255}, {30, 155, 255, 255}, {176, 124, 255, 255}};
    int x = 120;
    for (const SDL_Color& c : colours) {
        SDL_Rect crayon{x, kCardH / 3, 50, kCardH / 3};
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, &crayon);
        x += 70;
    }
}

}  // namespace

int main(int, char**) {
    const Uint32 start = SDL_GetTicks();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 0;  // no display: nothing to show
    }
    // SDL falls back to drivers that draw nowhere when there is no display;
    // showing a card to nobody would only delay the caller.
    if (cg::DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("Crayon Garden", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kCardW, kCardH, 0);
    if (window == nullptr) {
        SDL_Quit();
        return 0;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Texture* card = nullptr;
    if (renderer != nullptr) {
        if (SDL_Surface* img = IMG_Load(TitlePath().c_str())) {
            card = SDL_CreateTextureFromSurface(renderer, img);
            SDL_FreeSurface(img);
        }
    }

    auto draw = [&] {
        if (renderer == nullptr) return;
        if (card != nullptr) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, card, nullptr, nullptr);
        } else {
            DrawPlainCard(renderer);
        }
        SDL_RenderPresent(renderer);
    };
    draw();

    for (;;) {
        const Uint32 elapsed = SDL_GetTicks() - start;
        if (elapsed >= kShowMillis || elapsed >= kHardCapMillis) break;
        SDL_Event ev;
        if (SDL_WaitEventTimeout(&ev, static_cast<int>(kShowMillis - elapsed)) == 0) continue;
        bool done = false;
        switch (ev.type) {
            case SDL_QUIT:
            case SDL_KEYDOWN:
            case SDL_MOUSEBUTTONDOWN:
                done = true;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
                break;
            default:
                break;
        }
        if (done) break;
    }

    if (card != nullptr) SDL_DestroyTexture(card);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
