#pragma once
#include <cstdint>
#include <functional>

namespace cg {

// Which of the eight sweep patterns the next wipe takes. The first wipe of every run takes the
// same one, whatever the time of day; each later one mixes the clock in, so the eight come up about
// equally often and the order differs from run to run.
class WipePatternChoice {
public:
    WipePatternChoice() = default;
    // Starts from a state of its own (tests walk every state there is).
    explicit WipePatternChoice(std::uint32_t state) : state_(state & 0xFFFFFFu) {}

    // A pattern number, 1 to 8. `clockMs` is read after every draw.
    int Next(const std::function<std::uint64_t()>& clockMs);

private:
    // A 24-bit linear congruential generator (x := x * 0x43FD43FD + 0xC39EC3 mod 2^24, value
    // x / 2^24), from the same state in every run; after each draw, a clock reading goes into the
    // middle two bytes of the state. A draw of 0 is drawn again.
    static constexpr std::uint32_t kStartState = 0x50000;
    double Draw();
    void MixIn(std::uint64_t clockMs);

    std::uint32_t state_ = kStartState;
};

}  // namespace cg
