#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <tuple>

#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;

// A door only a grown-up opens: three digits shown as keys, typed in order, one key at a time,
// before a link leaves the book (or, when the family asks for it, before "yes" ends it). A palm
// presses several keys at once and a wrong key starts again, so a child cannot pass it by chance;
// a grown-up needs no words to read, only digits, in a few seconds. The close button beside the
// digits goes back without passing.
class GrownUpCheck {
public:
    static constexpr std::size_t kDigitCount = std::tuple_size_v<decltype(Controls::grownUpDigits)>;

    GrownUpCheck(Window& window, const Controls& controls, const Folders& folders);

    // Shows the check over everything with new digits; `passed` runs once they are typed, after
    // the check is gone.
    void Ask(std::function<void()> passed);
    bool Showing() const { return controls_.grownUpCheck.Visible(); }

private:
    void OnKeyDown(Key key, Modifiers modifiers);
    void ChooseDigits();
    void ShowDigits();
    void SetVisible(bool visible);

    Window& window_;
    const Controls& controls_;
    const Folders& folders_;
    RollOver closeLook_;
    std::array<int, kDigitCount> digits_{};
    std::size_t typed_ = 0;
    std::uint64_t asked_ = 0;  // how many times the check was shown: each time other digits
    std::function<void()> passed_;
};

}  // namespace cg
