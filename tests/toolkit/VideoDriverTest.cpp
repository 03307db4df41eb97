#include "toolkit/sdl/VideoDriver.h"

#include <gtest/gtest.h>

namespace cg {
namespace {

// The Wayland driver is tried in a child first only where SDL has been seen to crash in it:
// Debian 12's 2.26 does, Debian 13's 2.32 fails cleanly and falls back by itself.
TEST(VideoDriver, TheTrialInAChildOnlyForTheSdlThatCrashes) {
    const struct {
        int major, minor;
        bool trial;
    } cases[] = {{2, 26, true}, {2, 30, true}, {2, 32, false}, {2, 34, false}, {3, 2, false}};
    for (const auto& c : cases) EXPECT_EQ(NeedsWaylandTrial(c.major, c.minor), c.trial) << c.major << "." << c.minor;
}

}  // namespace
}  // namespace cg
