#include "keeping/PageCheckpoint.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "keeping/KeptPages.h"
#include "system/BackgroundWriter.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/WholeFile.h"

namespace cg {
namespace {

constexpr std::string_view kMagic = "crayon-garden page checkpoint 1\n";
constexpr int kLastPage = 25;

void PutWord(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

std::uint32_t TakeWord(std::string_view& in) {
    if (in.size() < 4) throw ToolkitError("the checkpoint ends early");
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value |= std::uint32_t(static_cast<unsigned char>(in[std::size_t(k)])) << (8 * k);
    in.remove_prefix(4);
    return value;
}

// Made whole or not at all: a power cut or a full disk leaves the old checkpoint or the new.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    try {
        WriteWholeFile(path, bytes, 0600);
        return true;
    } catch (const ToolkitError& failure) {
        std::fprintf(stderr, "crayon-garden: the page in progress was not saved: %s\n", failure.what());
        return false;
    }
}

// What a checkpoint holds, in one number: equal states hash alike.
std::uint64_t Hash(const std::vector<Pixel>& pixels, int page, bool kept) {
    return PixelsHash(pixels) ^ std::uint64_t(page) ^ (kept ? 1ull << 63 : 0);
}

}  // namespace

std::string EncodeCheckpoint(const PageState& state) {
    std::string out(kMagic);
    PutWord(out, std::uint32_t(state.page));
    PutWord(out, state.kept ? 1 : 0);
    PutWord(out, Canvas::kWidth);
    PutWord(out, Canvas::kHeight);
    for (std::size_t at = 0; at < state.pixels.size();) {
        std::size_t end = at + 1;
        while (end < state.pixels.size() && state.pixels[end] == state.pixels[at]) ++end;
        PutWord(out, std::uint32_t(end - at));
        PutWord(out, state.pixels[at]);
        at = end;
    }
    return out;
}

PageState DecodeCheckpoint(std::string_view in) {
    if (in.substr(0, kMagic.size()) != kMagic) throw ToolkitError("not a checkpoint of this program");
    in.remove_prefix(kMagic.size());
    PageState state;
    const std::uint32_t page = TakeWord(in);
    if (page < 1 || page > kLastPage) throw ToolkitError("the checkpoint names no page of the book");
    state.page = int(page);
    const std::uint32_t kept = TakeWord(in);
    if (kept > 1) throw ToolkitError("the checkpoint says neither kept nor not");
    state.kept = kept == 1;
    if (TakeWord(in) != Canvas::kWidth || TakeWord(in) != Canvas::kHeight) throw ToolkitError("the checkpoint is of another size");
    const std::size_t total = std::size_t(Canvas::kWidth) * Canvas::kHeight;
    state.pixels.reserve(total);
    while (!in.empty()) {
        const std::uint32_t count = TakeWord(in);
        const Pixel pixel = WithoutAlpha(TakeWord(in));
        if (count == 0 || count > total - state.pixels.size()) throw ToolkitError("the checkpoint's pixels do not fit the canvas");
        state.pixels.insert(state.pixels.end(), count, pixel);
    }
    if (state.pixels.size() != total) throw ToolkitError("the checkpoint's pixels do not fill the canvas");
    return state;
}

std::string StateFolder(const char* xdgStateHome, const char* home) {
    // The base directory rules say a relative XDG_STATE_HOME is invalid and must be ignored.
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/crayon-garden";
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/crayon-garden";
    return {};
}

PageCheckpoint::PageCheckpoint(const Canvas& canvas, std::function<int()> currentPage, std::function<bool()> kept, Timer& timer,
                               BackgroundWriter& writer, std::string folder)
    : canvas_(canvas), currentPage_(std::move(currentPage)), kept_(std::move(kept)), timer_(timer), writer_(writer), folder_(std::move(folder)) {
    if (folder_.empty()) return;
    writer_.Post([folder = folder_] { RemoveHalfWrittenFiles(folder); });
    timer.SetInterval(kIntervalMs);
    timer.Tick = [this] { WriteIfChanged(); };
}

std::optional<PageState> PageCheckpoint::Restore() {
    if (folder_.empty()) return std::nullopt;
    // Until the last checkpoint has been read, the canvas holds nothing of the child's: a look
    // before then would write that over the page it is about to bring back.
    timer_.SetEnabled(true);
    // A fresh start is not worth noting until the child changes something.
    written_ = Hash(canvas_.ImagePixels(), currentPage_(), kept_());
    std::ifstream file(Path(), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        PageState state = DecodeCheckpoint(bytes.str());
        written_ = Hash(state.pixels, state.page, state.kept);
        return state;
    } catch (const ToolkitError& why) {
        // Kept aside, the last one only, for whoever wants to know what went wrong.
        const std::string aside = Path() + ".damaged";
        std::fprintf(stderr, "crayon-garden: %s is no page in progress (%s); set aside as %s, starting afresh\n", Path().c_str(), why.what(),
                     aside.c_str());
        if (std::rename(Path().c_str(), aside.c_str()) != 0) std::remove(Path().c_str());
        return std::nullopt;
    }
}

void PageCheckpoint::WriteIfChanged() {
    if (folder_.empty()) return;
    const int page = currentPage_();
    const bool kept = kept_();
    const std::uint64_t hash = Hash(canvas_.ImagePixels(), page, kept);
    const bool lastOneFailed = lastWriteFailed_->exchange(false);
    if (written_ == hash && !lastOneFailed) return;
    written_ = hash;
    writer_.Post([path = Path(), bytes = EncodeCheckpoint(PageState{page, canvas_.ImagePixels(), kept}), failed = lastWriteFailed_] {
        if (!WriteWhole(path, bytes)) failed->store(true);
    });
}

void PageCheckpoint::WriteNow() {
    WriteIfChanged();
    writer_.Finish();
}

void PageCheckpoint::Forget() {
    if (folder_.empty()) return;
    writer_.Finish();
    std::remove(Path().c_str());
    folder_.clear();
}

}  // namespace cg
