#include "toolkit/sdl/SdlPictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "toolkit/GifDecoder.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// Only the four formats a picture box takes; SDL_image would also take PNG, TGA and others.
bool IsPictureFormat(SDL_RWops* rw) {
    return IMG_isJPG(rw) || IMG_isGIF(rw) || IMG_isBMP(rw) || IMG_isICO(rw) || IMG_isCUR(rw);
}

Result<PictureRef> FromSurface(SDL_Surface* decoded, const std::string& source) {
    if (decoded == nullptr) return Failed{"cannot decode " + source};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) return Failed{"cannot convert " + source};
    auto picture = std::make_shared<Picture>(rgba->w, rgba->h);
    picture->source = source;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, picture->pixels.begin() + std::ptrdiff_t(y) * rgba->w);
    }
    SDL_FreeSurface(rgba);
    return PictureRef(std::move(picture));
}

// Pictures of the program are at most the screen's size. A damaged header that claims a huge
// picture would make the decoder allocate (and then fill) gigabytes, so the declared size is read
// first and anything beyond this bound is refused.
constexpr long long kMaxPixels = 4096LL * 4096;

// The size a JPEG declares in its start-of-frame segment, or 0 x 0 when none is found.
std::pair<long long, long long> JpegSize(const unsigned char* p, std::size_t size) {
    std::size_t i = 2;
    while (i + 9 < size) {
        if (p[i] != 0xFF) return {0, 0};
        const unsigned marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        const std::size_t length = std::size_t(p[i + 2]) << 8 | p[i + 3];
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) return {p[i + 7] << 8 | p[i + 8], p[i + 5] << 8 | p[i + 6]};
        if (length < 2) return {0, 0};
        i += 2 + length;
    }
    return {0, 0};
}

// The size a Windows bitmap declares in its header, or 0 x 0 when it is too short to say.
std::pair<long long, long long> BitmapSize(const unsigned char* p, std::size_t size) {
    if (size < 26) return {0, 0};
    const std::uint32_t headerSize = p[14] | p[15] << 8 | p[16] << 16 | std::uint32_t(p[17]) << 24;
    if (headerSize == 12) return {p[18] | p[19] << 8, p[20] | p[21] << 8};
    const std::int32_t width = std::int32_t(p[18] | p[19] << 8 | p[20] << 16 | std::uint32_t(p[21]) << 24);
    const std::int32_t height = std::int32_t(p[22] | p[23] << 8 | p[24] << 16 | std::uint32_t(p[25]) << 24);
    return {std::llabs(width), std::llabs((long long)height)};
}

bool DeclaredSizeIsSane(SDL_RWops* rw, const unsigned char* data, std::size_t size) {
    std::pair<long long, long long> declared{1, 1};  // icons are at most 256 x 256 by their format
    if (IMG_isJPG(rw)) declared = JpegSize(data, size);
    else if (IMG_isBMP(rw)) declared = BitmapSize(data, size);
    return declared.first > 0 && declared.second > 0 && declared.first * declared.second <= kMaxPixels;
}

// A file in memory that SDL writes into and may seek back in (a bitmap's header is finished
// last), so the bytes reach the disk in one checked write, not through SDL's unchecked stdio.
class MemoryFile {
public:
    MemoryFile() : rw_(SDL_AllocRW()) {
        if (rw_ == nullptr) throw ToolkitError("cannot make a picture to save");
        rw_->hidden.unknown.data1 = this;
        rw_->size = [](SDL_RWops* rw) { return Sint64(Of(rw).bytes_.size()); };
        rw_->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
            MemoryFile& file = Of(rw);
            const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(file.at_) : Sint64(file.bytes_.size());
            if (base + offset < 0) return SDL_SetError("seek before the start");
            file.at_ = std::size_t(base + offset);
            return Sint64(file.at_);
        };
        rw_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw_->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            MemoryFile& file = Of(rw);
            const std::size_t length = size * count;
            if (file.at_ + length > file.bytes_.size()) file.bytes_.resize(file.at_ + length);
            std::memcpy(file.bytes_.data() + file.at_, data, length);
            file.at_ += length;
            return count;
        };
        rw_->close = [](SDL_RWops*) { return 0; };
    }
    ~MemoryFile() { SDL_FreeRW(rw_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    SDL_RWops* rw() { return rw_; }
    const std::string& bytes() const { return bytes_; }

private:
    static MemoryFile& Of(SDL_RWops* rw) { return *static_cast<MemoryFile*>(rw->hidden.unknown.data1); }

    SDL_RWops* rw_;
    std::string bytes_;
    std::size_t at_ = 0;
};

}  // namespace

Result<PictureRef> SdlPictureCodec::Decode(const void* data, std::size_t size, const std::string& source) const {
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF) return Failed{"empty picture " + source};
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (rw == nullptr) return Failed{"cannot read " + source};
    if (!IsPictureFormat(rw)) {
        SDL_RWclose(rw);
        return Failed{"not a picture: " + source};
    }
    if (IMG_isGIF(rw)) {
        SDL_RWclose(rw);
        std::optional<Picture> gif = DecodeGif(static_cast<const unsigned char*>(data), size);
        if (!gif) return Failed{"cannot decode " + source};
        gif->source = source;
        return PictureRef(std::make_shared<Picture>(std::move(*gif)));
    }
    if (!DeclaredSizeIsSane(rw, static_cast<const unsigned char*>(data), size)) {
        SDL_RWclose(rw);
        return Failed{"implausible picture size: " + source};
    }
    return FromSurface(IMG_Load_RW(rw, 1), source);
}

std::string SdlPictureCodec::EncodeBitmap(const Picture& picture, const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_BGR24);
    if (surface == nullptr) throw ToolkitError("cannot make a bitmap");
    for (int y = 0; y < picture.height; ++y) {
        auto* row = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < picture.width; ++x) {
            const Colour c = picture.ColourAt(x, y);
            row[3 * x + 0] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
    MemoryFile bitmap;
    const int encoded = SDL_SaveBMP_RW(surface, bitmap.rw(), 0);
    SDL_FreeSurface(surface);
    if (encoded != 0) throw ToolkitError("cannot make a bitmap of " + path);
    return bitmap.bytes();
}

std::string SdlPictureCodec::EncodePng(const Picture& picture, const std::string& path) const {
    std::vector<Pixel> opaque(picture.pixels);
    for (Pixel& p : opaque) p |= kOpaque;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), picture.width, picture.height, 32, picture.width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) throw ToolkitError("cannot make a picture to save");
    MemoryFile png;
    const int encoded = IMG_SavePNG_RW(surface, png.rw(), 0);
    SDL_FreeSurface(surface);
    if (encoded != 0) throw ToolkitError("cannot make a PNG of " + path);
    return png.bytes();
}

}  // namespace cg
