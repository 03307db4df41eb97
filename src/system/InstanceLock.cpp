#include "system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace cg {
namespace {

// A display name as part of a file name: ":0", "wayland-1" as they are, any slash made harmless.
std::string FileNamePart(std::string display) {
    for (char& c : display)
        if (c == '/') c = '_';
    return display.empty() ? "none" : display;
}

std::optional<pid_t> ProcessIdIn(int fd) {
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    if (length <= 0) return std::nullopt;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    if (end == text || pid <= 0) return std::nullopt;
    return pid_t(pid);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& runtimeDirectory, const std::string& display) {
    if (runtimeDirectory.empty() || runtimeDirectory[0] != '/') return;
    path_ = runtimeDirectory + "/crayon-garden-" + FileNamePart(display) + ".lock";
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        path_.clear();
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Another copy holds it. One that has just started may not have written its id yet.
        otherCopy_ = ProcessIdIn(fd_);
        if (!otherCopy_) otherCopy_ = 0;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
        // The lock holds all the same; a second copy only cannot tell whom to bring forward.
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RuntimeDirectoryOfSession() {
    const char* directory = std::getenv("XDG_RUNTIME_DIR");
    return directory != nullptr ? directory : "";
}

std::string DisplayOfSession() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* display = std::getenv(name); display != nullptr && display[0] != '\0') return display;
    return "";
}

}  // namespace cg
