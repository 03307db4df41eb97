#include "toolkit/sdl/SdlCursors.h"

#include <SDL.h>
#include <SDL_image.h>

namespace cg {
namespace {

struct CursorImage {
    CursorKind kind;
    const char* file;
    int hotX, hotY;  // -1: the centre
};

constexpr CursorImage kCursorImages[] = {
    {CursorKind::Arrow, "CURSOR_A.png", 0, 0},
    {CursorKind::Hand, "CURSOR_B.png", 12, 1},
    {CursorKind::Brush, "CURSOR_C.png", -1, -1},
    {CursorKind::Drop, "CURSOR_D.png", -1, -1},
};

SDL_Surface* SurfaceOf(const Picture& picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < picture.height; ++y)
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, picture.pixels.data() + std::size_t(y) * picture.width,
                   std::size_t(picture.width) * 4);
    return surface;
}

}  // namespace

SdlCursors::SdlCursors(const std::string& designDirectory) {
    for (const CursorImage& image : kCursorImages) {
        SDL_Surface* surface = IMG_Load((designDirectory + "/" + image.file).c_str());
        if (surface == nullptr) continue;
        const int hotX = image.hotX < 0 ? surface->w / 2 : image.hotX, hotY = image.hotY < 0 ? surface->h / 2 : image.hotY;
        if (SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY)) cursors_[image.kind] = cursor;
        SDL_FreeSurface(surface);
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

SdlCursors::~SdlCursors() {
    for (auto& [kind, cursor] : cursors_) SDL_FreeCursor(cursor);
    for (auto& [name, cursor] : iconCursors_) SDL_FreeCursor(cursor);
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
}

SDL_Cursor* SdlCursors::CursorFor(CursorKind cursor, const Picture* customIcon) {
    if (cursor == CursorKind::Custom && customIcon != nullptr) {
        const std::string key = customIcon->source + "#" + std::to_string(customIcon->width) + "x" + std::to_string(customIcon->height);
        if (auto it = iconCursors_.find(key); it != iconCursors_.end()) return it->second;
        SDL_Surface* surface = SurfaceOf(*customIcon);
        if (surface == nullptr) return arrow_;
        SDL_Cursor* made = SDL_CreateColorCursor(surface, customIcon->width / 2, customIcon->height / 2);
        SDL_FreeSurface(surface);
        if (made == nullptr) return arrow_;
        if (iconCursors_.size() > 32) {
            for (auto& [name, old] : iconCursors_) SDL_FreeCursor(old);
            iconCursors_.clear();
        }
        iconCursors_[key] = made;
        return made;
    }
    if (auto it = cursors_.find(cursor); it != cursors_.end()) return it->second;
    return arrow_;
}

void SdlCursors::Show(CursorKind cursor, const Picture* customIcon) {
    if (SDL_Cursor* c = CursorFor(cursor, customIcon)) SDL_SetCursor(c);
}

}  // namespace cg
