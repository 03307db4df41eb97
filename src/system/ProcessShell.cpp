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

void ProcessShell::StartProgram(const std::string& path, int) {
    const std::string file = ResolvePath(path);
    if (::access(file.c_str(), X_OK) != 0) throw ToolkitError("cannot start " + path);
    std::string argument0 = file;
    char* argv[] = {argument0.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ) != 0) throw ToolkitError("cannot start " + path);
}

void ProcessShell::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace cg
