#include "system/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "support/ScopedEnv.h"

using cg::test::ScopedEnv;

namespace cg {
namespace {

// The lock's names are shared by every process of the user: each test process takes displays of
// its own, so tests running side by side never meet.
std::string Display(const std::string& name) { return name + "-test-" + std::to_string(::getpid()); }

TEST(InstanceLock, TheSecondCopyOnADisplayFindsTheFirstAndAnotherDisplayDoesNot) {
    const InstanceLock first(Display(":5"));
    EXPECT_FALSE(first.OtherCopy());
    const InstanceLock second(Display(":5"));
    ASSERT_TRUE(second.OtherCopy());
    EXPECT_EQ(*second.OtherCopy(), ::getpid());
    EXPECT_EQ(*InstanceLock(Display(":5")).OtherCopy(), ::getpid()) << "a third start finds it too";
    EXPECT_FALSE(InstanceLock(Display("/run/user/1000/wayland-1")).OtherCopy());
}

// However the first copy ends, a crash included, the next start is not kept out.
TEST(InstanceLock, ACopyThatEndedWithoutCleaningUpKeepsNobodyOut) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        new InstanceLock(Display(":5"));  // never destroyed: the process just ends
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const InstanceLock next(Display(":5"));
    EXPECT_FALSE(next.OtherCopy());
    EXPECT_TRUE(InstanceLock(Display(":5")).OtherCopy()) << "and the next one holds it";
}

// A copy that has only just taken the name, and cannot answer yet, is another copy all the same.
TEST(InstanceLock, ACopyThatHasTheNameButCannotAnswerYetCountsAsAnotherCopy) {
    const std::string name = InstanceLockName(Display(":5"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const int early = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(early, reinterpret_cast<const sockaddr*>(&address), socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size())), 0);
    const InstanceLock second(Display(":5"));
    ::close(early);
    ASSERT_TRUE(second.OtherCopy());
    EXPECT_EQ(*second.OtherCopy(), 0);
}

// Nothing in the environment is needed but the display; a Wayland display is told apart by its
// socket's folder, since every compositor calls its first socket wayland-0.
TEST(InstanceLock, TheDisplayOfTheSessionWithOrWithoutARuntimeFolder) {
    struct Case {
        const char* wayland;
        const char* runtime;
        const char* x;
        std::string display;
    };
    const Case cases[] = {
        {nullptr, nullptr, ":0", ":0"},
        {"", "/run/user/1000", ":1", ":1"},
        {"wayland-0", "/run/user/1000", ":0", "/run/user/1000/wayland-0"},
        {"wayland-0", "/tmp/another", nullptr, "/tmp/another/wayland-0"},
        {"/tmp/socket", nullptr, nullptr, "/tmp/socket"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland), runtime("XDG_RUNTIME_DIR", c.runtime), x("DISPLAY", c.x);
        EXPECT_EQ(DisplayOfSession(), c.display);
    }
    const std::string longest(64, 'd');
    EXPECT_NE(InstanceLockName(longest).find(longest), std::string::npos) << "a display of 64 bytes is named as it is";
    const std::string deep = "/run/user/1000/" + std::string(200, 'd') + "/wayland-0";
    const std::string deeper = deep + "x";
    EXPECT_LT(InstanceLockName(deep).size(), 100u);
    EXPECT_NE(InstanceLockName(deep), InstanceLockName(deeper));
    const InstanceLock first(Display(deep));
    EXPECT_TRUE(InstanceLock(Display(deep)).OtherCopy());
}

}  // namespace
}  // namespace cg
