#include "canvas/Undo.h"

#include "audio/EffectSound.h"
#include "canvas/CanvasHistory.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"

namespace cg {

Undo::Undo(Control& button, CanvasHistory& history, const EffectSound& sounds, const Folders& folders)
    : history_(history), sounds_(sounds), look_(button, folders, [this] { return Pictures(); }) {
    button.Click = [this] { TakeBack(); };
    history.Changed = [this] { ShowState(); };
}

void Undo::TakeBack() {
    if (history_.Undo()) sounds_.Play(asset::kUndoSound);
}

void Undo::BringBack() {
    if (history_.Redo()) sounds_.Play(asset::kUndoSound);
}

RollOver::Pictures Undo::Pictures() const {
    const ControlAssets& pictures = AssetsOf("undoButton");
    if (!history_.CanUndo()) return {pictures.dimmed, pictures.dimmed};
    return RollOver::PicturesOf(pictures);
}

// Only a change between dimmed and lit changes the picture, to the pair of the new state.
void Undo::ShowState() {
    if (history_.CanUndo() == lit_) return;
    lit_ = history_.CanUndo();
    Trap("undo button", [&] { look_.Show(); });
}

}  // namespace cg
