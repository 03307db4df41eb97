// DOVUVU.EXE: shows the Crayon Garden title card in a small centred window
// for three seconds, then ends.
// It must never hold anything up: without a display it ends at once, and
// the whole run is capped in wall time whatever the event queue does.
//
// On X11 the colouring book holds the keyboard and the mouse while the card
// shows, over a cover of its own, and the card ends on time alone: a child's
// keys and clicks neither end it early nor reach the desktop. Elsewhere
// (Wayland) no window can lie above the book's full-screen cover without
// taking the keyboard, and with it the lock, from the book: the book's cover
// shows the card itself there, and this program ends at once.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "toolkit/sdl/NowhereDriver.h"
#include "toolkit/sdl/VideoDriver.h"

namespace {

constexpr Uint32 kShowMillis = 3000;
constexpr int kCardW = 640;
constexpr int kCardH = 400;
// Around the card, where a desktop makes its window larger: the card's sky.
constexpr SDL_Color kSky{144, 211, 255, 255};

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

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "x11") == 0;
}

// The card lies above the colouring book's full-screen cover, out of the
// window manager's hands: it never takes the focus (nor the keyboard lock
// with it) and no window manager puts the cover over it.
constexpr Uint32 kCardWindowFlags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;

}  // namespace

int main(int, char**) {
    const Uint32 start = SDL_GetTicks();
    cg::ChooseVideoDriver();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 0;  // no display: nothing to show
    }
    // SDL falls back to drivers that draw nowhere when there is no display;
    // showing a card to nobody would only delay the caller. Off X11 the book
    // shows the card.
    if (cg::DrawsNowhere(SDL_GetCurrentVideoDriver()) || !OnX11()) {
        SDL_Quit();
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("Crayon Garden", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kCardW, kCardH, kCardWindowFlags);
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
            // At its own size in the middle: a tiling desktop may make the window larger.
            int w = kCardW, h = kCardH;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            SDL_SetRenderDrawColor(renderer, kSky.r, kSky.g, kSky.b, kSky.a);
            SDL_RenderClear(renderer);
            const SDL_Rect centred{(w - kCardW) / 2, (h - kCardH) / 2, kCardW, kCardH};
            SDL_RenderCopy(renderer, card, nullptr, &centred);
        } else {
            DrawPlainCard(renderer);
        }
        SDL_RenderPresent(renderer);
    };
    draw();

    for (;;) {
        const Uint32 elapsed = SDL_GetTicks() - start;
        if (elapsed >= kShowMillis) break;
        SDL_Event ev;
        if (SDL_WaitEventTimeout(&ev, static_cast<int>(kShowMillis - elapsed)) == 0) continue;
        if (ev.type == SDL_QUIT) break;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
    }

    if (card != nullptr) SDL_DestroyTexture(card);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
