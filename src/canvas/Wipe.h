#pragma once
#include <functional>

#include "canvas/WipePatternChoice.h"
#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class CanvasHistory;
class PageChanges;
class Folders;
class EffectSound;

// The eraser (the page back clean) and the fresh-page button (a blank sheet), both with the
// animated white sweep over the canvas.
class Wipe {
public:
    Wipe(Window& window, const Controls& controls, CanvasHistory& history, PageChanges& kept, const Folders& folders, const EffectSound& sounds,
         std::function<int()> currentPage);

private:
    // Sweeps the canvas white on the screen, then loads the blank sheet. The image keeps the old
    // page through the whole sweep, so a blank sheet that cannot be loaded leaves it as it was.
    void WipeCanvas();
    void OnEraserClick();
    void OnFreshPageClick();

    Window& window_;
    Canvas& canvas_;
    CanvasHistory& history_;
    PageChanges& kept_;
    const Folders& folders_;
    const EffectSound& sounds_;
    std::function<int()> currentPage_;  // the page the eraser brings back clean
    RollOver eraserLook_, freshPageLook_;
    // One for the whole run, so the first wipe is always the same pattern.
    WipePatternChoice patterns_;
};

}  // namespace cg
