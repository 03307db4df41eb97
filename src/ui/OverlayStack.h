#pragma once
#include <functional>
#include <vector>

#include "toolkit/Control.h"

namespace cg {

// A card laid over the screen: the controls that make it, shown together (and hidden in this
// order), and whether the screen beneath stays in use while it is up.
struct Overlay {
    enum class Beneath { Frozen, InUse };
    std::vector<Control*> controls;
    Beneath beneath = Beneath::Frozen;
};

// The overlays that are up, the last one pushed on top. The stack alone shows and hides an
// overlay's controls and freezes the screen beneath one that asks for it: the screen is taken out
// of reach as such an overlay comes up, and given back as it goes, whichever screen is current
// at that moment (the screen can change under an overlay).
class OverlayStack {
public:
    // `freezeScreen(true)` takes the current screen out of reach, `(false)` gives it back.
    explicit OverlayStack(std::function<void(bool frozen)> freezeScreen) : freezeScreen_(std::move(freezeScreen)) {}

    // Shows the overlay; one already up is shown again where it is in the stack.
    void Push(const Overlay& overlay);
    // Hides the overlay, wherever it is in the stack.
    void Pop(const Overlay& overlay);
    // Push or Pop.
    void Set(const Overlay& overlay, bool up);
    bool Up(const Overlay& overlay) const;
    // The overlay on top; null when none is up.
    const Overlay* Top() const { return up_.empty() ? nullptr : up_.back(); }

private:
    std::function<void(bool frozen)> freezeScreen_;
    std::vector<const Overlay*> up_;
};

}  // namespace cg
