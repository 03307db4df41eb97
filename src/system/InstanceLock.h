#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

namespace cg {

// One copy of the program for each user and display. The first copy holds a name in the kernel's
// abstract socket space, made of the user and the display; it needs no folder (a bare X session or
// `su` has no runtime folder), and the kernel lets go of the name when the process ends, however
// it ends, so a crashed copy never keeps the next one out. A second copy learns the first's
// process id from the socket itself, through the credentials the kernel keeps for it.
class InstanceLock {
public:
    // `display` says which display the program shows on, as DisplayOfSession() gives it. When the
    // name cannot be taken for any reason but another copy, there is no lock and the program runs.
    explicit InstanceLock(const std::string& display);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Another copy runs on this display: its process id, or 0 when it has the name but cannot
    // answer yet (it has only just started).
    std::optional<pid_t> OtherCopy() const { return otherCopy_; }

private:
    int socket_ = -1;
    std::optional<pid_t> otherCopy_;
};

// The abstract socket name of the lock for this user and display, without its leading NUL.
std::string InstanceLockName(const std::string& display);

// The display of this session: the Wayland socket's path when there is one (WAYLAND_DISPLAY,
// under XDG_RUNTIME_DIR unless it is a path), else DISPLAY.
std::string DisplayOfSession();

}  // namespace cg
