#include "main/UserDataDirectory.h"

#include <gtest/gtest.h>

namespace cg {

TEST(UserDataDirectory, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/ana", "/home/ana", "/data/ana"},
        {nullptr, "/home/ana", "/home/ana/.local/share"},
        {"", "/home/ana", "/home/ana/.local/share"},
        {"relative/data", "/home/ana", "/home/ana/.local/share"},  // relative: not valid, ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataDirectory(c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
}

}  // namespace cg
