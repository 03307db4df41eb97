#include "canvas/CanvasHistory.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#include "toolkit/PixelRuns.h"

namespace cg {
namespace {

constexpr int W = Canvas::kWidth, H = Canvas::kHeight;

const Pixel* Row(const std::vector<Pixel>& pixels, int y) { return pixels.data() + std::size_t(y) * W; }

// The smallest rectangle that holds every pixel in which the two pictures differ.
ScreenRect Difference(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    const auto rowDiffers = [&](int y) { return std::memcmp(Row(a, y), Row(b, y), sizeof(Pixel) * W) != 0; };
    int top = 0;
    while (top < H && !rowDiffers(top)) ++top;
    if (top == H) return {};
    int bottom = H;
    while (!rowDiffers(bottom - 1)) --bottom;
    int left = W, right = 0;
    for (int y = top; y < bottom; ++y) {
        const Pixel *ra = Row(a, y), *rb = Row(b, y);
        int x = 0;
        while (x < left && ra[x] == rb[x]) ++x;
        left = std::min(left, x);
        int r = W;
        while (r > right && ra[r - 1] == rb[r - 1]) --r;
        right = std::max(right, r);
    }
    return {left, top, right, bottom};
}

template <class Run>
std::vector<Run> Encode(const std::vector<Pixel>& pixels, const ScreenRect& area) {
    std::vector<Run> runs;
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* row = Row(pixels, y);
        for (int x = area.left; x < area.right;) {
            const int end = RunEnd(row, x, area.right);
            // A run goes on across the end of a row.
            if (!runs.empty() && runs.back().pixel == row[x]) runs.back().count += std::uint32_t(end - x);
            else runs.push_back({std::uint32_t(end - x), row[x]});
            x = end;
        }
    }
    runs.shrink_to_fit();
    return runs;
}

template <class Run>
std::vector<Pixel> Decode(const std::vector<Run>& runs, const ScreenRect& area) {
    std::vector<Pixel> pixels;
    pixels.reserve(std::size_t(area.Width()) * std::size_t(area.Height()));
    for (const Run& run : runs) pixels.insert(pixels.end(), run.count, run.pixel);
    return pixels;
}

}  // namespace

CanvasHistory::CanvasHistory(Canvas& canvas, std::size_t budgetBytes) : canvas_(canvas), budget_(budgetBytes) {}

void CanvasHistory::TrackPage(std::function<int()> current, std::function<void(int)> restore) {
    currentPage_ = std::move(current);
    restorePage_ = std::move(restore);
}

void CanvasHistory::BeginStep() {
    EndStep();
    try {
        before_ = Snapshot{canvas_.ImagePixels(), CurrentPage()};
    } catch (const std::bad_alloc&) {
        // Without the picture as it was, the change cannot be taken back, nor anything before it.
        before_.reset();
        ForgetAll();
    }
}

void CanvasHistory::EndStep() {
    if (!before_) return;
    Snapshot before = std::move(*before_);
    before_.reset();
    try {
        const ScreenRect area = Difference(before.pixels, canvas_.ImagePixels());
        if (area.Empty() && before.page == CurrentPage()) return;
        Step step{area, Encode<Run>(before.pixels, area), before.page};
        for (const Step& s : undone_) bytesHeld_ -= s.Bytes();
        undone_.clear();
        Store(done_, std::move(step));
    } catch (const std::bad_alloc&) {
        // A change that cannot be recorded leaves the steps before it pointing at a picture that
        // no longer is: they go too.
        ForgetAll();
    }
    Notify();
}

bool CanvasHistory::Undo() { return MoveNewest(done_, undone_); }

bool CanvasHistory::Redo() { return MoveNewest(undone_, done_); }

// Undo and redo are the same move between the two sides: the newest step of one is swapped with
// the canvas and becomes the newest of the other.
bool CanvasHistory::MoveNewest(std::deque<Step>& from, std::deque<Step>& to) {
    EndStep();
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();
    bytesHeld_ -= step.Bytes();
    if (!Swap(step)) return false;
    Store(to, std::move(step));
    Notify();
    return true;
}

bool CanvasHistory::Swap(Step& step) {
    try {
        std::vector<Run> shown = Encode<Run>(canvas_.ImagePixels(), step.area);
        if (!step.area.Empty()) canvas_.WriteImage(step.area, Decode(step.runs, step.area));
        step.runs = std::move(shown);
        const int page = CurrentPage();
        if (restorePage_) restorePage_(step.page);
        step.page = page;
        return true;
    } catch (const std::bad_alloc&) {
        ForgetAll();
        Notify();
        return false;
    }
}

void CanvasHistory::Store(std::deque<Step>& into, Step step) {
    bytesHeld_ += step.Bytes();
    into.push_back(std::move(step));
    ForgetOldestWhileOverBudget();
}

// The oldest change goes first; when only steps to redo are left, the one furthest from now.
void CanvasHistory::ForgetOldestWhileOverBudget() {
    while (bytesHeld_ > budget_ && !(done_.empty() && undone_.empty())) {
        std::deque<Step>& from = done_.empty() ? undone_ : done_;
        bytesHeld_ -= from.front().Bytes();
        from.pop_front();
    }
}

void CanvasHistory::ForgetAll() {
    done_.clear();
    undone_.clear();
    bytesHeld_ = 0;
}

}  // namespace cg
