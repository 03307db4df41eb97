#include "toolkit/sdl/VideoDriver.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace cg {
namespace {

// Longer than the Wayland driver ever takes to start on a desktop that answers.
constexpr int kTrialLimitMs = 3000;

// SDL 2.26's Wayland driver has been seen to crash inside SDL_Init (a compositor without a seat)
// rather than fail, which its list of drivers to fall back on cannot catch. So it is tried in a
// child process first: only a driver that started there is asked for.
bool TrialSucceeds() {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) _exit(SDL_VideoInit("wayland") == 0 ? 0 : 1);
    for (int waited = 0; waited < kTrialLimitMs; waited += 5) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        ::usleep(5000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

bool WaylandDriverStarts() {
    // A child's end can only be read while SIGCHLD is not ignored, and a process started by one
    // that ignores it (as the program does, for its companion) inherits that.
    struct sigaction previous {};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, &previous);
    const bool started = TrialSucceeds();
    ::sigaction(SIGCHLD, &previous, nullptr);
    return started;
}

}  // namespace

bool NeedsWaylandTrial(int major, int minor) { return major == 2 && minor < 32; }

void ChooseVideoDriver() {
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kApplicationId, 1);
    ::setenv("SDL_VIDEO_X11_WMCLASS", kApplicationId, 1);
    // The window is full screen and borderless: it never needs the decorations libdecor draws, and
    // without them a desktop that has no libdecor plugin says nothing about it on the error output.
    ::setenv("SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR", "0", 0);
    if (std::getenv("SDL_VIDEODRIVER") != nullptr || std::getenv("WAYLAND_DISPLAY") == nullptr) return;
    SDL_version linked{};
    SDL_GetVersion(&linked);
    // The choice is left in the environment, where SDL reads it: the companion, started with this
    // environment, takes it as it stands instead of trying the driver again.
    const bool starts = !NeedsWaylandTrial(linked.major, linked.minor) || WaylandDriverStarts();
    ::setenv("SDL_VIDEODRIVER", starts ? "wayland,x11" : "x11", 1);
}

}  // namespace cg
