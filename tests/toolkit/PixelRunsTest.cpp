// The run search the history encodes with: every run length and every place the run ends, against
// the four-pixel groups it compares, and the row's end that stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "toolkit/PixelRuns.h"

namespace cg {
namespace {

TEST(PixelRuns, ARunEndsAtTheFirstOtherPixelOrAtTheLimit) {
    const Pixel a = PixelOf(Colour{255, 255, 255}), b = PixelOf(Colour{255, 255, 254});
    for (int from = 0; from < 5; ++from)
        for (int length = 1; length <= 13; ++length) {
            std::vector<Pixel> row(32, b);
            std::fill_n(row.begin() + from, length, a);
            SCOPED_TRACE(testing::Message() << "from " << from << ", length " << length);
            EXPECT_EQ(RunEnd(row.data(), from, 32), from + length);
            // The limit stops a run that goes on beyond it.
            row[std::size_t(from + length)] = a;
            EXPECT_EQ(RunEnd(row.data(), from, from + length), from + length);
        }
}

}  // namespace
}  // namespace cg
