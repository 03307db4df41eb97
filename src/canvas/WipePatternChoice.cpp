#include "canvas/WipePatternChoice.h"

namespace cg {

double WipePatternChoice::Draw() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return double(state_) / double(1u << 24);
}

void WipePatternChoice::MixIn(std::uint64_t clockMs) {
    const auto reading = std::uint32_t(clockMs ^ (clockMs >> 32));
    const std::uint32_t mixed = (reading ^ (reading >> 16)) & 0xFFFFu;
    state_ = (state_ & 0xFFu) | (mixed << 8);
}

int WipePatternChoice::Next(const std::function<std::uint64_t()>& clockMs) {
    for (;;) {
        const int n = int(Draw() * 9);
        MixIn(clockMs());
        if (n != 0) return n;
    }
}

}  // namespace cg
