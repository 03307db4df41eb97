#include "toolkit/Picture.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "toolkit/PathResolver.h"
#include "toolkit/PictureCodec.h"
#include "toolkit/PictureCache.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/WholeFile.h"

namespace cg {
namespace {

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

const PictureCodec* codec = nullptr;

const PictureCodec& Codec() {
    if (codec == nullptr) throw ToolkitError("no picture codec installed");
    return *codec;
}

}  // namespace

void UsePictureCodec(const PictureCodec& installed) { codec = &installed; }

Result<PictureRef> DecodePicture(const void* data, std::size_t size, const std::string& source) {
    if (codec == nullptr) return Failed{"no picture codec to decode " + source};
    return codec->Decode(data, size, source);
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
    WriteWholeFile(file, Codec().EncodeBitmap(picture, path));
    // The next load must read what was just written, even within one tick of the file clock.
    Cache().Forget(file);
}

void SavePng(const Picture& picture, const std::string& path) { WriteWholeFile(path, Codec().EncodePng(picture, path)); }

void ClearPictureCache() { Cache().Clear(); }

}  // namespace cg
