#include "ui/OverlayStack.h"

#include <algorithm>

namespace cg {

void OverlayStack::Push(const Overlay& overlay) {
    if (overlay.beneath == Overlay::Beneath::Frozen) freezeScreen_(true);
    for (Control* control : overlay.controls) control->SetVisible(true);
    if (!Up(overlay)) up_.push_back(&overlay);
}

void OverlayStack::Pop(const Overlay& overlay) {
    for (Control* control : overlay.controls) control->SetVisible(false);
    if (overlay.beneath == Overlay::Beneath::Frozen) freezeScreen_(false);
    up_.erase(std::remove(up_.begin(), up_.end(), &overlay), up_.end());
}

void OverlayStack::Set(const Overlay& overlay, bool up) {
    if (up) Push(overlay);
    else Pop(overlay);
}

bool OverlayStack::Up(const Overlay& overlay) const { return std::find(up_.begin(), up_.end(), &overlay) != up_.end(); }

}  // namespace cg
