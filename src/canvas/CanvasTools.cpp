#include "canvas/CanvasTools.h"

#include "canvas/Canvas.h"
#include "canvas/PointerRounding.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {

CanvasTools::CanvasTools(const Controls& controls, const Folders& folders, CanvasHistory& history, CurrentColour colour,
                         const EffectSound& sounds)
    : controls_(controls),
      folders_(folders),
      bucket_(controls.canvas, history, colour, sounds),
      pencil_(controls.canvas, history, std::move(colour)) {
    controls.bucketButton.Click = [this] { Choose(Tool::Bucket); };
    controls.pencilButton.Click = [this] { Choose(Tool::Pencil); };
    controls.canvas.MouseDown = [this](MouseButton button, float x, float y) { OnCanvasPress(button, x, y); };
    controls.canvas.MouseMove = [this](MouseButtons held, float x, float y) { OnCanvasMove(held, x, y); };
    controls.canvas.MouseUp = [this](MouseButton button, float, float) { OnCanvasRelease(button); };
}

// The tool is switched before anything is loaded, so a missing picture or pointer file still
// leaves the chosen tool working (the pointer files are not among the files checked at start).
void CanvasTools::Choose(Tool tool) {
    current_ = tool;
    const bool pencil = tool == Tool::Pencil;
    const ControlAssets& pencilButton = AssetsOf("pencilButton");
    const ControlAssets& bucketButton = AssetsOf("bucketButton");
    Trap("choose tool", [&] {
        controls_.pencilButton.SetPicture(folders_.LoadAsset(pencil ? pencilButton.chosen : pencilButton.normal));
        controls_.bucketButton.SetPicture(folders_.LoadAsset(pencil ? bucketButton.normal : bucketButton.chosen));
        controls_.canvas.SetMouseIcon(folders_.LoadAsset(pencil ? asset::kPencilPointer : asset::kBucketPointer));
    });
}

void CanvasTools::OnCanvasPress(MouseButton button, float x, float y) {
    // Every press, with either tool, is where a pencil stroke would start.
    const std::int32_t px = RoundHalfEven(x), py = RoundHalfEven(y);
    if (current_ == Tool::Pencil && button == MouseButton::Left) pencil_.BeginStroke(px, py);
    else pencil_.StartAt(px, py);
    if (current_ == Tool::Bucket) bucket_.Press(button, px, py);
}

// Letting go of the left button ends the stroke: the whole stroke is one step, however long.
void CanvasTools::OnCanvasRelease(MouseButton button) {
    if (button == MouseButton::Left && current_ == Tool::Pencil) pencil_.EndStroke();
}

// The left button alone with the pencil draws; any other combination is an ordinary move.
void CanvasTools::OnCanvasMove(MouseButtons held, float x, float y) {
    if (held == MouseButton::Left && current_ == Tool::Pencil) pencil_.DrawTo(x, y);
}

}  // namespace cg
