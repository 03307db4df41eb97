#include "system/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace cg {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_ = fs::temp_directory_path() / ("crayon-runtime-" + std::to_string(::getpid()));
        fs::create_directories(runtime_);
    }
    void TearDown() override { fs::remove_all(runtime_); }
    fs::path runtime_;
};

TEST_F(InstanceLockTest, TheSecondCopyOnADisplayFindsTheFirstAndAnotherDisplayDoesNot) {
    InstanceLock first(runtime_.string(), ":5");
    EXPECT_FALSE(first.OtherCopy());
    std::ifstream written(first.Path());
    pid_t pid = 0;
    written >> pid;
    EXPECT_EQ(pid, ::getpid());

    const InstanceLock second(runtime_.string(), ":5");
    ASSERT_TRUE(second.OtherCopy());
    EXPECT_EQ(*second.OtherCopy(), ::getpid());
    EXPECT_FALSE(InstanceLock(runtime_.string(), "wayland-1").OtherCopy());
}

// However the first copy ends, a crash included, the next start is not kept out.
TEST_F(InstanceLockTest, ACopyThatEndedWithoutCleaningUpKeepsNobodyOut) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        new InstanceLock(runtime_.string(), ":5");  // never destroyed: the process just ends
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(fs::exists(runtime_ / "crayon-garden-:5.lock"));
    EXPECT_FALSE(InstanceLock(runtime_.string(), ":5").OtherCopy());
}

// Without a runtime folder (or a file there) there is no lock, and every start runs.
TEST_F(InstanceLockTest, WithoutARuntimeFolderEveryStartRuns) {
    for (const std::string& folder : {std::string(), std::string("relative/run"), (runtime_ / "missing").string()}) {
        const InstanceLock first(folder, ":5");
        const InstanceLock second(folder, ":5");
        EXPECT_FALSE(second.OtherCopy()) << folder;
        EXPECT_EQ(first.Path(), "") << folder;
    }
}

}  // namespace
}  // namespace cg
