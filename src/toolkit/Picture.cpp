#include "toolkit/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "toolkit/GifDecoder.h"
#include "toolkit/PathResolver.h"
#include "toolkit/PictureCache.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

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

}  // namespace

Result<PictureRef> DecodePicture(const void* data, std::size_t size, const std::string& source) {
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

Result<PictureRef> LoadPicture(const std::string& path) {
    const std::string file = ResolvePath(path);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Failed{"missing picture " + path};
    const PictureCache::Stamp stamp{st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};

    PictureCache& cache = Cache();
    const Result<PictureRef> cached = cache.Find(file, stamp, path);
    if (!cached || *cached) return cached;

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return Failed{"cannot read " + path};
    Result<PictureRef> picture = DecodePicture(bytes.data(), bytes.size(), path);
    if (picture) cache.Keep(file, stamp, *picture);
    else cache.KeepUndecodable(file, stamp);
    return picture;
}

void SavePicture(const Picture& picture, const std::string& path) {
    const std::string file = ResolvePath(path);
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
    const std::string temporary = file + ".saving";
    const int saved = SDL_SaveBMP(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) {
        std::remove(temporary.c_str());
        throw ToolkitError("cannot save " + path);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw ToolkitError("cannot save " + path);
    }
    // The next load must read what was just written, even within one tick of the file clock.
    Cache().Forget(file);
}

void SavePng(const Picture& picture, const std::string& path) {
    std::vector<Pixel> opaque(picture.pixels);
    for (Pixel& p : opaque) p |= kOpaque;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), picture.width, picture.height, 32, picture.width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) throw ToolkitError("cannot make a picture to save");
    // The file is opened here rather than by SDL: a folder that cannot be written is the common
    // failure, and SDL would keep its message in storage of the writing thread's own.
    const std::string temporary = path + ".saving";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    SDL_RWops* out = file != nullptr ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (out == nullptr && file != nullptr) std::fclose(file);
    const int saved = out != nullptr ? IMG_SavePNG_RW(surface, out, 1) : -1;
    SDL_FreeSurface(surface);
    const int fd = saved == 0 ? ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    const bool onDisk = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!onDisk || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw ToolkitError("cannot save " + path);
    }
}

void ClearPictureCache() { Cache().Clear(); }

}  // namespace cg
