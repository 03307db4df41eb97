#include "screens/GrownUpCheck.h"

#include <cstdlib>
#include <random>
#include <string>

#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Folders.h"

namespace cg {
namespace {

// Where a digit lies on the row above the letters, 1 first and 0 last: no two digits of a check
// are neighbours there, so a hand sliding along the row cannot type them.
int RowPlace(int digit) { return digit == 0 ? 9 : digit - 1; }

}  // namespace

GrownUpCheck::GrownUpCheck(Window& window, const Controls& controls, const Folders& folders)
    : window_(window), controls_(controls), folders_(folders), closeLook_(controls.grownUpCloseButton, folders) {
    const auto keys = [this](Key key, Modifiers modifiers) { OnKeyDown(key, modifiers); };
    controls.grownUpCheck.KeyDown = keys;
    controls.grownUpCloseButton.Click = [this] { SetVisible(false); };
}

void GrownUpCheck::Ask(std::function<void()> passed) {
    passed_ = std::move(passed);
    ChooseDigits();
    typed_ = 0;
    ShowDigits();
    SetVisible(true);
    window_.SetFocus(&controls_.grownUpCheck);
}

// Each digit goes alone: no other key is down as it is pressed, not even Ctrl or Shift.
void GrownUpCheck::OnKeyDown(Key key, Modifiers modifiers) {
    const bool alone = modifiers.Empty() && window_.KeysHeld().Count() == 1;
    const int digit = alone ? DigitOf(key) : -1;
    // A wrong key starts again, and may itself be the first digit.
    typed_ = digit == digits_[typed_] ? typed_ + 1 : digit == digits_[0] ? 1 : 0;
    ShowDigits();
    if (typed_ < kDigitCount) return;
    SetVisible(false);
    const std::function<void()> passed = std::move(passed_);
    passed_ = nullptr;
    if (passed) passed();
}

void GrownUpCheck::ChooseDigits() {
    std::seed_seq seed{window_.GetPlatform().NowMs(), ++asked_};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    for (std::size_t k = 0; k < kDigitCount; ++k) {
        bool apart = false;
        while (!apart) {
            digits_[k] = digit(random);
            apart = true;
            for (std::size_t j = 0; j < k; ++j) apart = apart && std::abs(RowPlace(digits_[k]) - RowPlace(digits_[j])) >= 2;
        }
    }
}

// Typed digits show as pressed keys; the rest show their digit.
void GrownUpCheck::ShowDigits() {
    for (std::size_t k = 0; k < kDigitCount; ++k) {
        const std::filesystem::path picture = k < typed_ ? std::filesystem::path(asset::kTypedDigit) : asset::DigitKey(digits_[k]);
        Trap("grown-up check", [&] { controls_.grownUpDigits[k]->SetPicture(folders_.LoadAsset(picture)); });
    }
}

void GrownUpCheck::SetVisible(bool visible) {
    controls_.grownUpCheck.SetVisible(visible);
    controls_.grownUpCloseButton.SetVisible(visible);
    for (Control* digit : controls_.grownUpDigits) digit->SetVisible(visible);
}

}  // namespace cg
