#include "text/TtfTypesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "text/Ink.h"

namespace cg {
namespace {

constexpr int kOpeningSize = 16;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class TtfTypesetter : public Typesetter {
public:
    explicit TtfTypesetter(TTF_Font* font) : font_(font) {}
    ~TtfTypesetter() override { TTF_CloseFont(font_); }
    TtfTypesetter(const TtfTypesetter&) = delete;
    TtfTypesetter& operator=(const TtfTypesetter&) = delete;

    LineSize Measure(std::string_view line, const TextStyle& style, const Writing& writing) override {
        Prepare(style.size, 0, writing);
        int width = 0, height = TTF_FontHeight(font_);
        if (!line.empty()) TTF_SizeUTF8(font_, std::string(line).c_str(), &width, &height);
        return {width + 2 * style.outlineWidth, height + 2 * style.outlineWidth};
    }

    Picture DrawLine(std::string_view line, const TextStyle& style, const Writing& writing) override {
        Picture picture;
        const LineSize size = Measure(line, style, writing);
        picture.width = size.width;
        picture.height = size.height;
        picture.pixels.assign(std::size_t(picture.width) * std::size_t(picture.height), 0);
        if (line.empty()) return picture;
        const std::string text(line);
        // The outline first, the letters over it, as far in as the outline is wide.
        if (style.outlineWidth > 0) {
            Prepare(style.size, style.outlineWidth, writing);
            LayDown(picture, Render(text, style.outline), 0);
        }
        Prepare(style.size, 0, writing);
        LayDown(picture, Render(text, style.colour), style.outlineWidth);
        return picture;
    }

private:
    void Prepare(int size, int outline, const Writing& writing) {
        if (size != size_) {
            TTF_SetFontSize(font_, size);
            size_ = size;
        }
        if (outline != outline_) {
            TTF_SetFontOutline(font_, outline);
            outline_ = outline;
        }
        TTF_SetFontDirection(font_, writing.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font_, std::string(writing.script).c_str());
    }

    Surface Render(const std::string& text, Colour colour) {
        Surface rendered(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
        if (!rendered) return nullptr;
        return Surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }

    // The rendered line laid over the picture at (offset, offset), each letter's edge blended
    // over what is already there.
    static void LayDown(Picture& picture, const Surface& surface, int offset) {
        if (!surface) return;
        SDL_LockSurface(surface.get());
        for (int y = 0; y < surface->h && y + offset < picture.height; ++y) {
            const auto* row = reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
            for (int x = 0; x < surface->w && x + offset < picture.width; ++x) {
                Pixel& d = picture.at(x + offset, y + offset);
                d = InkOver(row[x], d);
            }
        }
        SDL_UnlockSurface(surface.get());
    }

    TTF_Font* font_;
    int size_ = kOpeningSize;
    int outline_ = 0;
};

}  // namespace

TtfTypefaces::TtfTypefaces() {
    started_ = TTF_Init() == 0;
    if (!started_) std::fprintf(stderr, "crayon-garden: no words drawn: %s\n", TTF_GetError());
}

TtfTypefaces::~TtfTypefaces() {
    if (started_) TTF_Quit();
}

std::unique_ptr<Typesetter> TtfTypefaces::For(std::string_view language, std::span<const std::string> texts) {
    const FontFile font = FindFont(language, texts);
    if (font.path.empty()) {
        std::fprintf(stderr, "crayon-garden: no words drawn: fontconfig found no typeface\n");
        return nullptr;
    }
    return Open(font);
}

std::unique_ptr<Typesetter> TtfTypefaces::Open(const FontFile& font) {
    if (!started_) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(font.path.c_str(), kOpeningSize, font.index);
    if (opened == nullptr) {
        std::fprintf(stderr, "crayon-garden: no words drawn: %s\n", TTF_GetError());
        return nullptr;
    }
    return std::make_unique<TtfTypesetter>(opened);
}

}  // namespace cg
