#pragma once
#include <functional>
#include <string_view>

#include "toolkit/Control.h"

namespace cg {

class Folders;
struct ControlAssets;

// A button's roll-over: its hover picture exactly while the pointer is over it and it is enabled,
// its normal picture otherwise. The pictures come from the asset table, asked again at every
// change, so a button whose pictures follow a state (a switch's on and off pairs, the undo button
// dimmed) shows the pair of the moment. A move over the button shows the hover picture again: a
// click that changes the state keeps the old hover picture until the pointer moves.
class RollOver {
public:
    struct Pictures {
        std::string_view normal, hover;
    };
    // The normal and hover pictures of a row of the asset table.
    static Pictures PicturesOf(const ControlAssets& row);

    // The button's own two pictures in the asset table.
    RollOver(Control& button, const Folders& folders);
    // Pictures that follow the button's state.
    RollOver(Control& button, const Folders& folders, std::function<Pictures()> pictures);
    RollOver(const RollOver&) = delete;
    RollOver& operator=(const RollOver&) = delete;

    bool Lit() const { return lit_; }
    // The picture for the state of the moment: hover while lit, normal otherwise. A picture that
    // cannot be read throws ToolkitError and leaves the button as it was.
    void Show();

private:
    void SetLit(bool lit);

    Control& button_;
    const Folders& folders_;
    std::function<Pictures()> pictures_;
    bool lit_ = false;
};

}  // namespace cg
