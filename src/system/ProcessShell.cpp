#include "system/ProcessShell.h"

#include <SDL_misc.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "toolkit/PathResolver.h"
#include "toolkit/ToolkitError.h"

extern char** environ;

namespace cg {

ProcessShell::ProcessShell() {
    // The program never waits for what it starts; let the system reap it.
    ::signal(SIGCHLD, SIG_IGN);
}

void ProcessShell::StartProgram(const std::string& path) {
    const std::string file = ResolvePath(path);
    if (::access(file.c_str(), X_OK) != 0) throw ToolkitError("cannot start " + path);
    std::string argument0 = file;
    char* argv[] = {argument0.data(), nullptr};
    // The program started gets the ordinary handling of its children's ends, not this one's.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t standard;
    ::sigemptyset(&standard);
    ::sigaddset(&standard, SIGCHLD);
    ::posix_spawnattr_setsigdefault(&attributes, &standard);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, file.c_str(), nullptr, &attributes, argv, environ);
    ::posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw ToolkitError("cannot start " + path);
}

void ProcessShell::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace cg
