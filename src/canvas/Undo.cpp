#include "canvas/Undo.h"

#include "assets/Folders.h"
#include "audio/SoundEffects.h"
#include "canvas/CanvasHistory.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

constexpr const char* kDimmedPicture = "\\PICTURE\\UNDO0.JPG";
constexpr const char* kNormalPicture = "\\PICTURE\\UNDO1.JPG";
constexpr const char* kHoverPicture = "\\PICTURE\\UNDO2.JPG";
constexpr const char* kUndoSound = "\\SOUND\\UNDO.WAV";

}  // namespace

Undo::Undo(PictureBox& button, CanvasHistory& history, const SoundEffects& sounds, const Folders& folders)
    : button_(button), history_(history), sounds_(sounds), folders_(folders) {
    button.Click = [this] { TakeBack(); };
    history.Changed = [this] { ShowState(); };
}

void Undo::TakeBack() {
    if (history_.Undo()) sounds_.Play(kUndoSound);
}

void Undo::BringBack() {
    if (history_.Redo()) sounds_.Play(kUndoSound);
}

const char* Undo::NormalPicture() const { return history_.CanUndo() ? kNormalPicture : kDimmedPicture; }
const char* Undo::HoverPicture() const { return history_.CanUndo() ? kHoverPicture : kDimmedPicture; }

// Only a change between dimmed and lit changes the picture: a lit button under the pointer keeps
// its hover picture until the pointer moves on.
void Undo::ShowState() {
    if (history_.CanUndo() == lit_) return;
    lit_ = history_.CanUndo();
    Trap("undo button", [&] { button_.SetPicture(folders_.LoadAsset(NormalPicture())); });
}

}  // namespace cg
