#include "canvas/CanvasHistory.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <tuple>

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

// Run-length encoding of pixels in row order, a run going on across the end of a row.
template <class Run>
class RunList {
public:
    void Add(std::uint32_t count, Pixel pixel) {
        if (!runs_.empty() && runs_.back().pixel == pixel) runs_.back().count += count;
        else runs_.push_back({count, pixel});
    }
    void AddRow(const Pixel* row, int from, int to) {
        for (int x = from; x < to;) {
            const int end = RunEnd(row, x, to);
            Add(std::uint32_t(end - x), row[x]);
            x = end;
        }
    }
    std::vector<Run> Take() {
        runs_.shrink_to_fit();
        return std::move(runs_);
    }

private:
    std::vector<Run> runs_;
};

template <class Run>
std::vector<Run> Encode(const std::vector<Pixel>& pixels, const ScreenRect& area) {
    RunList<Run> runs;
    for (int y = area.top; y < area.bottom; ++y) runs.AddRow(Row(pixels, y), area.left, area.right);
    return runs.Take();
}

// The runs of `area` as it was before a fill: as the picture is now, except in the spans the fill
// painted (sorted by row, then by left end), which held `was`.
template <class Run>
std::vector<Run> EncodeBeforeFill(const std::vector<Pixel>& now, const ScreenRect& area, const std::vector<RowSpan>& painted, Pixel was) {
    RunList<Run> runs;
    auto span = painted.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* row = Row(now, y);
        int x = area.left;
        for (; span != painted.end() && span->y == y; ++span) {
            runs.AddRow(row, x, span->left);
            runs.Add(std::uint32_t(span->right - span->left), was);
            x = span->right;
        }
        runs.AddRow(row, x, area.right);
    }
    return runs.Take();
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
        before_.assign(canvas_.ImagePixels().begin(), canvas_.ImagePixels().end());
        beforePage_ = CurrentPage();
    } catch (const std::bad_alloc&) {
        // Without the picture as it was, the change cannot be taken back, nor anything before it.
        beforePage_.reset();
        ForgetAll();
    }
}

void CanvasHistory::EndStep() {
    if (!beforePage_) return;
    const int page = *beforePage_;
    beforePage_.reset();
    try {
        const ScreenRect area = Difference(before_, canvas_.ImagePixels());
        if (area.Empty() && page == CurrentPage()) return;
        Record(Step{area, Encode<Run>(before_, area), page});
    } catch (const std::bad_alloc&) {
        // A change that cannot be recorded leaves the steps before it pointing at a picture that
        // no longer is: they go too.
        ForgetAll();
    }
    Notify();
}

void CanvasHistory::RecordFill(std::vector<RowSpan> painted, Colour was) {
    EndStep();
    if (painted.empty()) return;
    try {
        std::sort(painted.begin(), painted.end(), [](const RowSpan& a, const RowSpan& b) { return std::tie(a.y, a.left) < std::tie(b.y, b.left); });
        ScreenRect area{W, painted.front().y, 0, painted.back().y + 1};
        for (const RowSpan& span : painted) {
            area.left = std::min(area.left, span.left);
            area.right = std::max(area.right, span.right);
        }
        Record(Step{area, EncodeBeforeFill<Run>(canvas_.ImagePixels(), area, painted, PixelOf(was)), CurrentPage()});
    } catch (const std::bad_alloc&) {
        ForgetAll();
    }
    Notify();
}

void CanvasHistory::Record(Step step) {
    for (const Step& s : undone_) bytesHeld_ -= s.Bytes();
    undone_.clear();
    Store(done_, std::move(step));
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
