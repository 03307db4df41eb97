#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

#include "ui/Controls.h"
#include "ui/OverlayStack.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;

// A door only a grown-up opens, before a link leaves the book (or, when the family asks for it,
// before "yes" ends it): a product of two numbers from 3 to 9, shown as "7 × 8", answered by
// typing its two digits, one key at a time. The answer is nowhere on the screen, so a child who
// knows its digits has nothing to copy; a grown-up needs no words, only the sign, and a few
// seconds. Keys that are down together (a palm, a chord) count for nothing; any other key counts,
// so a wrong digit or a wrong key makes the answer wrong. A wrong answer brings a new
// question, and the third wrong answer in a row closes the check and keeps it shut for a minute,
// the panel or prompt under it as it was; each time it shuts again before a right answer, for
// twice as long, up to an hour, so guessing gets nowhere. The close button beside the question
// goes back without passing.
class GrownUpCheck {
public:
    static constexpr int kSmallestFactor = 3;
    static constexpr int kLargestFactor = 9;
    static constexpr std::size_t kAnswerDigits = std::tuple_size_v<decltype(Controls::grownUpAnswer)>;
    static constexpr int kWrongAnswersAllowed = 3;
    static constexpr std::uint64_t kShutMs = 60'000;
    static constexpr std::uint64_t kLongestShutMs = 3'600'000;

    GrownUpCheck(Window& window, const Controls& controls, const Folders& folders, OverlayStack& overlays);

    // Shows the check over everything with a new question; `passed` runs once it is answered,
    // after the check is gone. While the check is shut after wrong answers, nothing happens.
    void Ask(std::function<void()> passed);
    bool Showing() const { return overlays_.Up(overlay_); }
    bool Shut() const;

private:
    void OnKeyDown(Key key, Modifiers modifiers);
    void OnKeyUp(Key key);
    void Answered(int answer);
    void NewQuestion();
    void ShowQuestion();
    void ShowAnswer();
    void SetVisible(bool visible);

    Window& window_;
    const Controls& controls_;
    const Folders& folders_;
    OverlayStack& overlays_;
    Overlay overlay_;  // over everything, the panel or prompt beneath left as it is
    RollOver closeLook_;
    int first_ = 0;
    int second_ = 0;
    std::array<int, kAnswerDigits> typed_{};
    std::size_t typedCount_ = 0;
    std::optional<Key> pressedAlone_;  // down alone, and no other key since: counts once let go
    int wrongInARow_ = 0;
    int shutsSincePassed_ = 0;
    std::uint64_t shutUntilMs_ = 0;  // the platform's time at which the check opens again
    std::uint64_t asked_ = 0;        // how many questions were asked: each one another
    std::function<void()> passed_;
};

}  // namespace cg
