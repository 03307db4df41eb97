#include "screens/GrownUpCheck.h"

#include <algorithm>
#include <random>
#include <string>

#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {
namespace {

// The answer is always two digits: 3 × 3, the one product under ten, is never asked.
bool TwoDigitProduct(int first, int second) { return first * second >= 10; }

}  // namespace

GrownUpCheck::GrownUpCheck(Window& window, const Controls& controls, const Folders& folders, OverlayStack& overlays)
    : window_(window), controls_(controls), folders_(folders), overlays_(overlays),
      overlay_{{&controls.grownUpCheck, &controls.grownUpCloseButton}, Overlay::Beneath::InUse},
      closeLook_(controls.grownUpCloseButton, folders) {
    for (Control* box : controls.grownUpQuestion) overlay_.controls.push_back(box);
    for (Control* box : controls.grownUpAnswer) overlay_.controls.push_back(box);
    controls.grownUpCheck.KeyDown = [this](Key key, Modifiers modifiers) { OnKeyDown(key, modifiers); };
    controls.grownUpCheck.KeyUp = [this](Key key, Modifiers) { OnKeyUp(key); };
    controls.grownUpCloseButton.Click = [this] { SetVisible(false); };
}

bool GrownUpCheck::Shut() const { return window_.GetPlatform().NowMs() < shutUntilMs_; }

void GrownUpCheck::Ask(std::function<void()> passed) {
    if (Shut()) return;
    passed_ = std::move(passed);
    NewQuestion();
    SetVisible(true);
    window_.SetFocus(&controls_.grownUpCheck);
}

// A key counts once let go, if it went down alone and no other key went down meanwhile: a palm
// or a chord counts for nothing, not even the key that came first.
void GrownUpCheck::OnKeyDown(Key key, Modifiers modifiers) {
    const bool alone = modifiers.Empty() && window_.KeysHeld().Count() == 1;
    pressedAlone_ = alone ? std::optional<Key>(key) : std::nullopt;
}

void GrownUpCheck::OnKeyUp(Key key) {
    if (pressedAlone_ != key) return;
    pressedAlone_.reset();
    // Any other key than a digit is a digit no product has.
    typed_[typedCount_++] = DigitOf(key);
    ShowAnswer();
    if (typedCount_ < kAnswerDigits) return;
    const bool digitsOnly = typed_[0] >= 0 && typed_[1] >= 0;
    Answered(digitsOnly ? typed_[0] * 10 + typed_[1] : -1);
}

void GrownUpCheck::Answered(int answer) {
    typedCount_ = 0;
    if (answer == first_ * second_) {
        wrongInARow_ = 0;
        shutsSincePassed_ = 0;
        SetVisible(false);
        const std::function<void()> passed = std::move(passed_);
        passed_ = nullptr;
        if (passed) passed();
        return;
    }
    if (++wrongInARow_ < kWrongAnswersAllowed) {
        NewQuestion();
        return;
    }
    wrongInARow_ = 0;
    const std::uint64_t shutMs = std::min(kShutMs << std::min(shutsSincePassed_++, 6), kLongestShutMs);
    shutUntilMs_ = window_.GetPlatform().NowMs() + shutMs;
    passed_ = nullptr;
    SetVisible(false);
}

void GrownUpCheck::NewQuestion() {
    std::seed_seq seed{window_.GetPlatform().NowMs(), ++asked_};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> factor(kSmallestFactor, kLargestFactor);
    const int lastFirst = first_, lastSecond = second_;
    do {
        first_ = factor(random);
        second_ = factor(random);
    } while (!TwoDigitProduct(first_, second_) || (first_ == lastFirst && second_ == lastSecond));
    typedCount_ = 0;
    pressedAlone_.reset();
    ShowQuestion();
    ShowAnswer();
}

void GrownUpCheck::ShowQuestion() {
    const std::filesystem::path pictures[] = {asset::DigitKey(first_), std::filesystem::path(asset::kTimesSign), asset::DigitKey(second_)};
    for (std::size_t k = 0; k < controls_.grownUpQuestion.size(); ++k)
        Trap("grown-up check", [&] { controls_.grownUpQuestion[k]->SetPicture(folders_.LoadAsset(pictures[k])); });
}

// Typed digits show in their places; a key that is no digit shows as an empty place filled, so
// the grown-up sees it counted.
void GrownUpCheck::ShowAnswer() {
    for (std::size_t k = 0; k < kAnswerDigits; ++k) {
        const bool typed = k < typedCount_;
        const std::filesystem::path picture = typed && typed_[k] >= 0 ? asset::AnswerDigit(typed_[k])
                                              : typed                 ? std::filesystem::path(asset::kWrongKeyAnswer)
                                                                      : std::filesystem::path(asset::kEmptyAnswer);
        Trap("grown-up check", [&] { controls_.grownUpAnswer[k]->SetPicture(folders_.LoadAsset(picture)); });
    }
}

void GrownUpCheck::SetVisible(bool visible) { overlays_.Set(overlay_, visible); }

}  // namespace cg
