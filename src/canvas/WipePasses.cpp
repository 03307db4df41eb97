#include "canvas/WipePasses.h"

#include <stdexcept>
#include <string>

#include "canvas/Canvas.h"

namespace cg {
namespace {

constexpr int kW = Canvas::kWidth;   // 750
constexpr int kH = Canvas::kHeight;  // 600

constexpr std::array<WipePattern, kWipePatternCount> kPatterns{{
    {WipePass::RowsDown, std::nullopt},
    {WipePass::ColumnsRight, std::nullopt},
    {WipePass::ColumnsLeft, std::nullopt},
    {WipePass::RowsUp, std::nullopt},
    {WipePass::AlternateRows, WipePass::ColumnsRight},
    {WipePass::AlternateRows, WipePass::RowsDown},
    {WipePass::AlternateRows, WipePass::ColumnsLeft},
    {WipePass::AlternateRows, WipePass::RowsUp},
}};

}  // namespace

WipeStep WipePassStep(WipePass pass, int step) {
    switch (pass) {
        case WipePass::RowsDown: return {step % kW, step / kW};
        case WipePass::ColumnsRight: return {step / kH, step % kH};
        case WipePass::ColumnsLeft: return {kW - 1 - step / kH, step % kH};
        case WipePass::RowsUp: return {kW - 1 - step % kW, kH - 1 - step / kW};
        case WipePass::AlternateRows: return {step % kW, 2 * (step / kW)};
    }
    return {-1, -1};
}

const WipePattern& WipePatternNumber(int n) {
    if (n < 1 || n > kWipePatternCount) throw std::out_of_range("no wipe pattern " + std::to_string(n));
    return kPatterns[std::size_t(n - 1)];
}

}  // namespace cg
