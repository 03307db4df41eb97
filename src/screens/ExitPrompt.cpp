#include "screens/ExitPrompt.h"

namespace cg {

ExitPrompt::ExitPrompt(const Controls& controls, const Folders& folders, OverlayStack& overlays, std::function<void()> yes)
    : overlays_(overlays),
      overlay_{{&controls.yesButton, &controls.noButton, &controls.exitPrompt}, Overlay::Beneath::Frozen},
      yes_(std::move(yes)),
      yesLook_(controls.yesButton, folders),
      noLook_(controls.noButton, folders) {
    controls.yesButton.Click = [this] { yes_(); };
    controls.noButton.Click = [this] { overlays_.Pop(overlay_); };
}

}  // namespace cg
