#pragma once
#include "toolkit/Control.h"
#include "ui/RollOver.h"

namespace cg {

class CanvasHistory;
class Folders;
class EffectSound;

// The undo button, and Ctrl+Z and Ctrl+Y for grown-ups: each takes back or brings back one step
// of the canvas's history, with its own short sound. The button is dimmed while there is
// nothing to take back; a click on it then does nothing and plays nothing.
class Undo {
public:
    Undo(Control& button, CanvasHistory& history, const EffectSound& sounds, const Folders& folders);

    void TakeBack();
    void BringBack();

private:
    // The button's pictures as things stand: dimmed while there is nothing to take back.
    RollOver::Pictures Pictures() const;
    // After every change of the history: dimmed or lit. A missing picture leaves it as it was.
    void ShowState();

    CanvasHistory& history_;
    const EffectSound& sounds_;
    RollOver look_;
    bool lit_ = false;  // the button starts dimmed
};

}  // namespace cg
