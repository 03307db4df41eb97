#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/Canvas.h"

namespace cg {

// Every change of the canvas picture as a step that can be taken back and brought back again,
// newest first, within a memory budget: a step keeps only the rectangle of pixels it changed,
// run-length encoded (a page, a fill and a stroke are long runs of one colour), and when the
// budget is reached the oldest steps go first.
class CanvasHistory {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 16u << 20;

    explicit CanvasHistory(Canvas& canvas, std::size_t budgetBytes = kDefaultBudgetBytes);

    // What a step takes back beside the pixels: the page the eraser returns to. The gallery
    // tells how to read it and how to put it back.
    void TrackPage(std::function<int()> current, std::function<void(int)> restore);

    // A change of the canvas begins: the picture as it is now is what taking it back returns to.
    // A step still open is ended first.
    void BeginStep();
    // The change is over: what differs becomes one step, and whatever could be redone is gone.
    // A change that changed nothing is no step. Without an open step, nothing happens.
    void EndStep();
    bool StepOpen() const { return beforePage_.has_value(); }
    // A flood fill as a step of its own, known by what it painted rather than by comparing
    // pictures, so that the commonest big change copies no picture: only the `painted` runs
    // changed, and each held `was`. A step still open is ended first.
    void RecordFill(const std::vector<RowSpan>& painted, Colour was);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // Takes back the newest step (ending an open one first); false when there is none.
    bool Undo();
    // Brings back the step taken back last; false when there is none.
    bool Redo();

    // Called after every change of what can be undone or redone.
    std::function<void()> Changed;

    // Memory held by the steps, against the budget.
    std::size_t BytesHeld() const { return bytesHeld_; }
    std::size_t Budget() const { return budget_; }
    std::size_t Steps() const { return done_.size() + undone_.size(); }

private:
    struct Run {
        std::uint32_t count;
        Pixel pixel;
    };
    // The other side of a change: the pixels of `area` as they are when the canvas does not show
    // them, and the page that goes with them.
    struct Step {
        ScreenRect area;
        std::vector<Run> runs;
        int page = 0;
        std::size_t Bytes() const { return runs.capacity() * sizeof(Run) + sizeof(Step); }
    };

    // A new step, taken back to by undo; whatever could be redone is gone.
    void Record(Step step);
    bool MoveNewest(std::deque<Step>& from, std::deque<Step>& to);
    // Puts the step's pixels and page on the canvas and keeps the canvas's own in their place.
    bool Swap(Step& step);
    void Store(std::deque<Step>& into, Step step);
    void ForgetOldestWhileOverBudget();
    void ForgetAll();
    int CurrentPage() const { return currentPage_ ? currentPage_() : 0; }
    void Notify() const {
        if (Changed) Changed();
    }

    Canvas& canvas_;
    std::size_t budget_;
    std::function<int()> currentPage_;
    std::function<void(int)> restorePage_;
    // The picture as it was when the open step began, and its page while a step is open. The
    // pixels' buffer stays from one step to the next, so beginning one allocates nothing.
    std::vector<Pixel> before_;
    std::optional<int> beforePage_;
    std::deque<Step> done_;    // oldest first
    std::deque<Step> undone_;  // taken back last at the back
    std::size_t bytesHeld_ = 0;
};

// A change of the canvas from start to end, as one step of its history: the picture as it is
// when this is made is what taking the step back returns to.
class CanvasChange {
public:
    explicit CanvasChange(CanvasHistory& history) : history_(history) { history_.BeginStep(); }
    ~CanvasChange() { history_.EndStep(); }
    CanvasChange(const CanvasChange&) = delete;
    CanvasChange& operator=(const CanvasChange&) = delete;

private:
    CanvasHistory& history_;
};

}  // namespace cg
