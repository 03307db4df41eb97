#include "canvas/Undo.h"

#include "assets/Folders.h"
#include "audio/SoundEffects.h"
#include "canvas/CanvasHistory.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"

namespace cg {
namespace {


}  // namespace

Undo::Undo(PictureBox& button, CanvasHistory& history, const SoundEffects& sounds, const Folders& folders)
    : button_(button), history_(history), sounds_(sounds), folders_(folders) {
    button.Click = [this] { TakeBack(); };
    history.Changed = [this] { ShowState(); };
}

void Undo::TakeBack() {
    if (history_.Undo()) sounds_.Play(asset::kUndoSound);
}

void Undo::BringBack() {
    if (history_.Redo()) sounds_.Play(asset::kUndoSound);
}

std::string_view Undo::NormalPicture() const {
    const ControlAssets& pictures = AssetsOf("undoButton");
    return history_.CanUndo() ? pictures.normal : pictures.dimmed;
}
std::string_view Undo::HoverPicture() const {
    const ControlAssets& pictures = AssetsOf("undoButton");
    return history_.CanUndo() ? pictures.hover : pictures.dimmed;
}

// Only a change between dimmed and lit changes the picture: a lit button under the pointer keeps
// its hover picture until the pointer moves on.
void Undo::ShowState() {
    if (history_.CanUndo() == lit_) return;
    lit_ = history_.CanUndo();
    Trap("undo button", [&] { button_.SetPicture(folders_.LoadAsset(NormalPicture())); });
}

}  // namespace cg
