#include "ui/RollOver.h"

#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {

RollOver::Pictures RollOver::PicturesOf(const ControlAssets& row) { return {row.normal, row.hover}; }

RollOver::RollOver(Control& button, const Folders& folders)
    : RollOver(button, folders, [&row = AssetsOf(button.Name())] { return PicturesOf(row); }) {}

RollOver::RollOver(Control& button, const Folders& folders, std::function<Pictures()> pictures)
    : button_(button), folders_(folders), pictures_(std::move(pictures)) {
    button.PointerEnter = [this] { SetLit(true); };
    button.PointerLeave = [this] { SetLit(false); };
    button.MouseMove = [this](MouseButtons, float, float) { Show(); };
}

void RollOver::SetLit(bool lit) {
    lit_ = lit;
    Show();
}

void RollOver::Show() {
    const Pictures pictures = pictures_();
    button_.SetPicture(folders_.LoadAsset(lit_ ? pictures.hover : pictures.normal));
}

}  // namespace cg
