#pragma once
#include <cstdint>
#include <functional>

namespace cg {

// The pseudo-random generator behind the choice of the wipe pattern: the classic 24-bit linear
// congruential generator of the BASIC family (x := x * 0x43FD43FD + 0xC39EC3 mod 2^24, value
// x / 2^24). It starts from the same state in every run, 0x50000, so its first value is always
// 0.7055475; re-seeding mixes a clock reading into the middle two bytes of the state, as the
// classic Randomize does.
class WipeRandom {
public:
    static constexpr std::uint32_t kStartState = 0x50000;

    WipeRandom() = default;
    explicit WipeRandom(std::uint32_t state) : state_(state & 0xFFFFFFu) {}

    // A uniform value in [0, 1).
    double Next();
    void Reseed(std::uint64_t clockMs);
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_ = kStartState;
};

// Draws n = int(r * 9) and re-seeds from the clock after every draw, until n is not 0: each of
// the patterns 1 to 8 is equally likely, and the first choice after start is always 6
// (int(0.7055475 * 9)), whatever the clock says.
int ChooseWipePattern(WipeRandom& random, const std::function<std::uint64_t()>& clockMs);

}  // namespace cg
