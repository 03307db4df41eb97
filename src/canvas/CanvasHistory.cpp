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
// painted, which held `was`. A fill finds its spans in no order, and a page of stripes makes them
// by the hundred thousand, so they are chained by row rather than sorted. A row of a few spans,
// put in order, is encoded between and over them; a row of many is put back as it was in a row
// of its own and encoded whole.
template <class Run>
std::vector<Run> EncodeBeforeFill(const std::vector<Pixel>& now, const ScreenRect& area, const std::vector<RowSpan>& painted, Pixel was) {
    constexpr std::size_t kFewSpans = 32;
    std::vector<int> firstOfRow(std::size_t(H), -1), nextInRow(painted.size());
    for (std::size_t i = 0; i < painted.size(); ++i) {
        nextInRow[i] = firstOfRow[std::size_t(painted[i].y)];
        firstOfRow[std::size_t(painted[i].y)] = int(i);
    }
    RunList<Run> runs;
    std::vector<RowSpan> few;
    few.reserve(kFewSpans + 1);
    std::vector<Pixel> before;
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* row = Row(now, y);
        few.clear();
        int i = firstOfRow[std::size_t(y)];
        for (; i >= 0 && few.size() <= kFewSpans; i = nextInRow[std::size_t(i)]) few.push_back(painted[std::size_t(i)]);
        if (few.size() <= kFewSpans) {
            std::sort(few.begin(), few.end(), [](const RowSpan& a, const RowSpan& b) { return a.left < b.left; });
            int x = area.left;
            for (const RowSpan& span : few) {
                runs.AddRow(row, x, span.left);
                runs.Add(std::uint32_t(span.right - span.left), was);
                x = span.right;
            }
            runs.AddRow(row, x, area.right);
            continue;
        }
        before.assign(row + area.left, row + area.right);
        for (i = firstOfRow[std::size_t(y)]; i >= 0; i = nextInRow[std::size_t(i)]) {
            const RowSpan& span = painted[std::size_t(i)];
            std::fill(before.begin() + (span.left - area.left), before.begin() + (span.right - area.left), was);
        }
        runs.AddRow(before.data(), 0, area.Width());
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

void CanvasHistory::RecordFill(const std::vector<RowSpan>& painted, Colour was) {
    EndStep();
    if (painted.empty()) return;
    try {
        const ScreenRect area = BoundsOf(painted);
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
