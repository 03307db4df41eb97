#pragma once
#include <string_view>

#include "toolkit/Control.h"

namespace cg {

class CanvasHistory;
class Folders;
class SoundEffects;

// The undo button, and Ctrl+Z and Ctrl+Y for grown-ups: each takes back or brings back one step
// of the canvas's history, with its own short sound. The button is dimmed while there is
// nothing to take back; a click on it then does nothing and plays nothing.
class Undo {
public:
    Undo(PictureBox& button, CanvasHistory& history, const SoundEffects& sounds, const Folders& folders);

    void TakeBack();
    void BringBack();

    // The button's pictures as things stand: dimmed while there is nothing to take back.
    std::string_view NormalPicture() const;
    std::string_view HoverPicture() const;

private:
    // After every change of the history: dimmed or lit. A missing picture leaves it as it was.
    void ShowState();

    PictureBox& button_;
    CanvasHistory& history_;
    const SoundEffects& sounds_;
    const Folders& folders_;
    bool lit_ = false;  // the button starts dimmed
};

}  // namespace cg
