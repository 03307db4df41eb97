#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"

namespace cg {

class BackgroundWriter;

// The page in progress: which page it is and its picture.
struct PageState {
    int page = 1;
    std::vector<Pixel> pixels;
    bool kept = false;  // among the family's pictures already: leaving it unchanged keeps nothing
};

// A checkpoint's bytes: a line naming the format, the page number, whether the picture is kept
// already, the canvas's size, then the pixels as runs of one colour (a coloured page is mostly
// long runs).
std::string EncodeCheckpoint(const PageState& state);
// Throws ToolkitError for anything that is not a whole checkpoint of this program's canvas.
PageState DecodeCheckpoint(std::string_view bytes);

// The page in progress survives any ending but "yes": while it changes, it is written to the
// state folder within two seconds of a change (and at once when the desktop asks the window to
// close or the session ends), whole or not at all, on the background writer. A look every two
// seconds costs a hash of the page; a burst of changes between two looks costs one write, and a
// page left alone costs none. The next start finds it and opens on it; "yes" takes it away.
class PageCheckpoint {
public:
    static constexpr int kIntervalMs = 2000;

    // `folder` empty: no checkpoints (tests).
    // `currentPage` and `kept` say which page the canvas shows and whether its picture is among the
    // family's pictures already.
    PageCheckpoint(const Canvas& canvas, std::function<int()> currentPage, std::function<bool()> kept, Timer& timer, BackgroundWriter& writer,
                   std::string folder);

    // The state the program last left unexpectedly; checkpoints begin once it has been read. A
    // checkpoint that cannot be read is reported in a line on standard error and set aside as
    // "page.checkpoint.damaged" (the last one only).
    std::optional<PageState> Restore();
    // Written when the canvas or the page changed since the last checkpoint.
    void WriteIfChanged();
    // The same, on disk before this returns.
    void WriteNow();
    // "Yes": the next start is a fresh one; nothing is written any more.
    void Forget();

    std::string Path() const { return folder_.empty() ? std::string() : folder_ + "/page.checkpoint"; }

private:
    const Canvas& canvas_;
    std::function<int()> currentPage_;
    std::function<bool()> kept_;
    Timer& timer_;
    BackgroundWriter& writer_;
    std::string folder_;
    std::optional<std::uint64_t> written_;  // what the last checkpoint holds, as a hash
    // Set by the writing thread when a checkpoint could not be written: the next look writes
    // again, changed or not.
    std::shared_ptr<std::atomic<bool>> lastWriteFailed_ = std::make_shared<std::atomic<bool>>(false);
};

// $XDG_STATE_HOME/crayon-garden, or ~/.local/state/crayon-garden; empty when neither is known.
std::string StateFolder(const char* xdgStateHome, const char* home);

}  // namespace cg
