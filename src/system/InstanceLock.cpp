#include "system/InstanceLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cg {
namespace {

// An abstract name has room for 107 bytes; a long display (a Wayland socket deep in a folder) is
// named by its hash instead.
constexpr std::size_t kLongestDisplay = 64;

std::string DisplayPart(const std::string& display) {
    if (display.size() <= kLongestDisplay) return display.empty() ? "none" : display;
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : display) hash = (hash ^ c) * 1099511628211ull;
    char text[24];
    std::snprintf(text, sizeof text, "#%016llx", static_cast<unsigned long long>(hash));
    return text;
}

sockaddr_un AddressOf(const std::string& name, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] stays NUL: abstract
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

// The process that holds the name, asked through a connection the kernel answers for it: the
// credentials are those of the process that made the socket listen. Nobody accepts the
// connection; it waits in the holder's queue until that copy ends.
pid_t HolderOf(const sockaddr_un& address, socklen_t length) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return 0;
    pid_t pid = 0;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        ::getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
        pid = credentials.pid;
    ::close(probe);
    return pid;
}

}  // namespace

std::string InstanceLockName(const std::string& display) {
    return "crayon-garden/" + std::to_string(::getuid()) + "/" + DisplayPart(display);
}

InstanceLock::InstanceLock(const std::string& display) {
    socklen_t length = 0;
    const sockaddr_un address = AddressOf(InstanceLockName(display), length);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return;
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        if (::listen(socket_, SOMAXCONN) != 0) std::fprintf(stderr, "crayon-garden: a second copy cannot find this one (%s)\n", std::strerror(errno));
        return;
    }
    const int error = errno;
    ::close(socket_);
    socket_ = -1;
    if (error == EADDRINUSE) otherCopy_ = HolderOf(address, length);
}

InstanceLock::~InstanceLock() {
    if (socket_ >= 0) ::close(socket_);
}

std::string DisplayOfSession() {
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && wayland[0] != '\0') {
        if (wayland[0] == '/') return wayland;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        return std::string(runtime != nullptr ? runtime : "") + "/" + wayland;
    }
    const char* x = std::getenv("DISPLAY");
    return x != nullptr ? x : "";
}

}  // namespace cg
