#include "keeping/KeptPages.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "system/BackgroundWriter.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/WholeFile.h"

namespace cg {
namespace {

// "2026-12-11 17-42 page 07", in local time; the blank sheet has no number.
std::string NameFor(int page, std::time_t now) {
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M", &local);
    char what[16];
    if (page > 0) std::snprintf(what, sizeof what, "page %02d", page);
    else std::snprintf(what, sizeof what, "blank sheet");
    return std::string(stamp) + " " + what;
}

}  // namespace

class KeptPages::KnownPictures {
public:
    // False when it was known already.
    bool Insert(std::uint64_t hash) {
        const std::lock_guard lock(mutex_);
        return hashes_.insert(hash).second;
    }
    void Erase(std::uint64_t hash) {
        const std::lock_guard lock(mutex_);
        hashes_.erase(hash);
    }
    bool Contains(std::uint64_t hash) {
        const std::lock_guard lock(mutex_);
        return hashes_.count(hash) != 0;
    }

private:
    std::mutex mutex_;
    std::unordered_set<std::uint64_t> hashes_;
};

KeptPages::KeptPages(const Canvas& canvas, BackgroundWriter& writer, std::string folder, std::function<std::time_t()> now)
    : canvas_(canvas), writer_(writer), folder_(std::move(folder)), now_(std::move(now)), known_(std::make_shared<KnownPictures>()) {
    // A picture cut off by an earlier run's end was never kept; its hidden remains go.
    if (!folder_.empty()) writer_.Post([folder = folder_] { RemoveHalfWrittenFiles(folder); });
}

std::uint64_t PixelsHash(const std::vector<Pixel>& pixels) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const Pixel p : pixels) {
        hash ^= p;
        hash *= 1099511628211ull;
    }
    return hash;
}

void KeptPages::PageRestored(int page, bool kept) {
    page_ = page;
    if (kept && !folder_.empty()) known_->Insert(PixelsHash(canvas_.ImagePixels()));
}

bool KeptPages::Known() const { return known_->Contains(PixelsHash(canvas_.ImagePixels())); }

void KeptPages::PageShown(int page) {
    page_ = page;
    if (!folder_.empty()) known_->Insert(PixelsHash(canvas_.ImagePixels()));
}

// Two pages kept within one minute would have one name: the second one is numbered.
void KeptPages::Leaving() {
    const std::uint64_t hash = PixelsHash(canvas_.ImagePixels());
    if (folder_.empty() || !known_->Insert(hash)) return;
    Picture picture(Canvas::kWidth, Canvas::kHeight);
    picture.pixels = canvas_.ImagePixels();
    writer_.Post([folder = folder_, name = NameFor(page_, now_()), picture = std::move(picture), known = known_, hash] {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::string path = folder + "/" + name + ".png";
        for (int n = 2; std::filesystem::exists(path, error); ++n) path = folder + "/" + name + " (" + std::to_string(n) + ").png";
        try {
            SavePng(picture, path);
        } catch (const ToolkitError& failure) {
            known->Erase(hash);
            std::fprintf(stderr, "crayon-garden: the coloured page was not kept: %s\n", failure.what());
        }
    });
}

}  // namespace cg
