#include "canvas/Wipe.h"

#include "audio/EffectSound.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasHistory.h"
#include "canvas/PageChanges.h"
#include "canvas/WipeAnimation.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {
namespace {

constexpr int kBlankSheet = 0;

}  // namespace

Wipe::Wipe(Window& window, const Controls& controls, CanvasHistory& history, PageChanges& kept, const Folders& folders,
           const EffectSound& sounds, std::function<int()> currentPage)
    : window_(window), canvas_(controls.canvas), history_(history), kept_(kept), folders_(folders), sounds_(sounds),
      currentPage_(std::move(currentPage)),
      eraserLook_(controls.eraserButton, folders),
      freshPageLook_(controls.freshPageButton, folders) {
    controls.eraserButton.Click = [this] { OnEraserClick(); };
    controls.freshPageButton.Click = [this] { OnFreshPageClick(); };
}

void Wipe::WipeCanvas() {
    Platform& platform = window_.GetPlatform();
    const int pattern = patterns_.Next([&platform] { return platform.NowMs(); });
    sounds_.Play(asset::kSwooshSound);
    canvas_.SetAutoRedraw(false);
    AnimateWipe(window_, canvas_, WipePatternNumber(pattern));
    canvas_.SetAutoRedraw(true);
    canvas_.SetPicture(folders_.LoadAsset(asset::Page(kBlankSheet)));
}

// A blank sheet that cannot be loaded ends the click quietly, through the window's trap.
void Wipe::OnFreshPageClick() {
    const CanvasChange freshPage(history_);
    kept_.Leaving();
    WipeCanvas();
    kept_.PageShown(kBlankSheet);
}

void Wipe::OnEraserClick() {
    const CanvasChange erasing(history_);
    kept_.Leaving();
    WipeCanvas();
    canvas_.SetPicture(folders_.LoadAsset(asset::Page(currentPage_())));
    kept_.PageShown(currentPage_());
}

}  // namespace cg
