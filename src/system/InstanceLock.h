#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

namespace cg {

// One copy of the program for each user and display. The first copy holds a lock on a file in
// the user's runtime folder, with its process id written in it; the kernel lets go of the lock
// when the process ends, however it ends, so a crashed copy never keeps the next one out.
class InstanceLock {
public:
    // `display` names the display the program shows on (WAYLAND_DISPLAY, else DISPLAY). Without
    // a runtime folder, or when the file cannot be made, there is no lock and the program runs.
    InstanceLock(const std::string& runtimeDirectory, const std::string& display);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The process id of the copy already running on this display, when there is one.
    std::optional<pid_t> OtherCopy() const { return otherCopy_; }
    // The lock file, empty when there is none.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    std::optional<pid_t> otherCopy_;
};

// The runtime folder and display of this session, from the environment.
std::string RuntimeDirectoryOfSession();
std::string DisplayOfSession();

}  // namespace cg
