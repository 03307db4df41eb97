#include <gtest/gtest.h>

#include <vector>

#include "canvas/WipePasses.h"
#include "canvas/WipePatternChoice.h"
#include "canvas/Canvas.h"

namespace cg {
namespace {

constexpr int W = Canvas::kWidth, H = Canvas::kHeight;

// The order each pass must walk, written as the nested loops a reader would draw it with.
std::vector<WipeStep> ExpectedOrder(WipePass pass) {
    std::vector<WipeStep> order;
    switch (pass) {
        case WipePass::RowsDown:
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) order.push_back({x, y});
            break;
        case WipePass::ColumnsRight:
            for (int x = 0; x < W; ++x)
                for (int y = 0; y < H; ++y) order.push_back({x, y});
            break;
        case WipePass::ColumnsLeft:
            for (int x = W - 1; x >= 0; --x)
                for (int y = 0; y < H; ++y) order.push_back({x, y});
            break;
        case WipePass::RowsUp:
            for (int y = H - 1; y >= 0; --y)
                for (int x = W - 1; x >= 0; --x) order.push_back({x, y});
            break;
        case WipePass::AlternateRows:
            for (int y = 0; y <= 1198; y += 2)
                for (int x = 0; x < W; ++x) order.push_back({x, y});
            break;
    }
    return order;
}

struct PassCase {
    WipePass pass;
    const char* name;
    WipeStep first, second, last;
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class WipePassOrder : public testing::TestWithParam<PassCase> {};

TEST_P(WipePassOrder, WalksItsOrderAndEachCanvasPixelAtMostOnce) {
    const PassCase& c = GetParam();
    const std::vector<WipeStep> expected = ExpectedOrder(c.pass);
    ASSERT_EQ(int(expected.size()), kWipeStepsPerPass);
    std::vector<int> hits(std::size_t(W) * H, 0);
    for (int i = 0; i < kWipeStepsPerPass; ++i) {
        const WipeStep s = WipePassStep(c.pass, i);
        ASSERT_EQ(s.x, expected[std::size_t(i)].x) << "step " << i;
        ASSERT_EQ(s.y, expected[std::size_t(i)].y) << "step " << i;
        if (s.x >= 0 && s.x < W && s.y >= 0 && s.y < H) ++hits[std::size_t(s.y) * W + std::size_t(s.x)];
    }
    const auto at = [&](int i) {
        const WipeStep s = WipePassStep(c.pass, i);
        return std::make_pair(s.x, s.y);
    };
    EXPECT_EQ(at(0), std::make_pair(c.first.x, c.first.y));
    EXPECT_EQ(at(1), std::make_pair(c.second.x, c.second.y));
    EXPECT_EQ(at(kWipeStepsPerPass - 1), std::make_pair(c.last.x, c.last.y));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The four curtains cover the whole canvas; the stripes every even row.
            const int want = c.pass != WipePass::AlternateRows || y % 2 == 0 ? 1 : 0;
            ASSERT_EQ(hits[std::size_t(y) * W + std::size_t(x)], want) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Passes, WipePassOrder,
    testing::Values(PassCase{WipePass::RowsDown, "RowsDown", {0, 0}, {1, 0}, {749, 599}},
                    PassCase{WipePass::ColumnsRight, "ColumnsRight", {0, 0}, {0, 1}, {749, 599}},
                    PassCase{WipePass::ColumnsLeft, "ColumnsLeft", {749, 0}, {749, 1}, {0, 599}},
                    PassCase{WipePass::RowsUp, "RowsUp", {749, 599}, {748, 599}, {0, 0}},
                    PassCase{WipePass::AlternateRows, "AlternateRows", {0, 0}, {1, 0}, {749, 1198}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WipePasses, TheStripesArePaintedInTheFirstHalfAndNothingInTheSecond) {
    for (int i = 0; i < kWipeStepsPerPass; ++i) {
        const WipeStep s = WipePassStep(WipePass::AlternateRows, i);
        if (i < kWipeStepsPerPass / 2)
            ASSERT_LT(s.y, H) << "step " << i;
        else
            ASSERT_GE(s.y, H) << "step " << i;
    }
    EXPECT_EQ(WipePassStep(WipePass::AlternateRows, 224'999).y, 598);
}

TEST(WipePasses, TheEightPatterns) {
    using P = WipePass;
    const std::vector<std::pair<P, std::optional<P>>> expected{
        {P::RowsDown, {}},
        {P::ColumnsRight, {}},
        {P::ColumnsLeft, {}},
        {P::RowsUp, {}},
        {P::AlternateRows, P::ColumnsRight},
        {P::AlternateRows, P::RowsDown},
        {P::AlternateRows, P::ColumnsLeft},
        {P::AlternateRows, P::RowsUp}};
    for (int n = 1; n <= kWipePatternCount; ++n) {
        EXPECT_EQ(WipePatternNumber(n).first, expected[std::size_t(n - 1)].first) << n;
        EXPECT_EQ(WipePatternNumber(n).second, expected[std::size_t(n - 1)].second) << n;
    }
    EXPECT_THROW(WipePatternNumber(0), std::out_of_range);
    EXPECT_THROW(WipePatternNumber(9), std::out_of_range);
}

// ---- the choice of the pattern ------------------------------------------------------------

// The eraser looks the same on the first wipe of every run, whatever the time of day.
TEST(WipePatternChoice, TheFirstChoiceOfEveryRunIsTheSameWhateverTheClockSays) {
    const int first = WipePatternChoice().Next([] { return std::uint64_t(0); });
    EXPECT_GE(first, 1);
    EXPECT_LE(first, kWipePatternCount);
    for (std::uint64_t clock : {1ull, 1000ull, 86'399'999ull, 123'456'789'012ull}) {
        WipePatternChoice choice;
        EXPECT_EQ(choice.Next([clock] { return clock; }), first) << clock;
    }
}

TEST(WipePatternChoice, LaterChoicesFollowTheClockAndAreEvenOverOneToEight) {
    WipePatternChoice choice;
    std::uint64_t clock = 5000;
    std::vector<int> seen(9, 0);
    constexpr int kChoices = 16'000;
    for (int i = 0; i < kChoices; ++i) {
        clock += 700 + std::uint64_t(i % 97) * 13;  // wipes some seconds apart
        ++seen[std::size_t(choice.Next([clock] { return clock; }))];
    }
    EXPECT_EQ(seen[0], 0);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_GT(seen[std::size_t(n)], kChoices / 8 * 85 / 100) << "pattern " << n;
        EXPECT_LT(seen[std::size_t(n)], kChoices / 8 * 115 / 100) << "pattern " << n;
    }
}

// Two runs whose wipes come at other moments see other patterns after the first.
TEST(WipePatternChoice, TheSameClockGivesTheSameChoicesAndAnotherClockOthers) {
    std::vector<int> at1000, at1000again, at2000;
    WipePatternChoice a, b, c;
    for (int i = 0; i < 50; ++i) {
        at1000.push_back(a.Next([] { return 1000u; }));
        at1000again.push_back(b.Next([] { return 1000u; }));
        at2000.push_back(c.Next([] { return 2000u; }));
    }
    EXPECT_EQ(at1000, at1000again);
    EXPECT_NE(at1000, at2000);
}

// The draws take microseconds, so the clock often reads the same between two of them: a run of
// zeros must still end. Checked for every clock reading (the 16 bits it gives the state) and every
// state the loop can reach with it.
TEST(WipePatternChoice, AStandingClockNeverHoldsTheChoiceInALoop) {
    for (std::uint32_t clock = 0; clock < 0x10000; ++clock) {
        for (std::uint32_t low = 0; low < 0x100; ++low) {
            WipePatternChoice choice(low | (clock << 8));
            int draws = 0;
            const int n = choice.Next([&] {
                if (++draws > 256) throw std::runtime_error("stuck");
                return std::uint64_t(clock);
            });
            ASSERT_GE(n, 1);
        }
    }
}

}  // namespace
}  // namespace cg
