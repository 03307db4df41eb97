#pragma once
#include "system/Shell.h"

namespace cg {

// Starts program files with posix_spawn (no shell, so paths with spaces are safe) and opens
// addresses with the desktop's default handler.
class ProcessShell : public Shell {
public:
    ProcessShell();
    void StartProgram(const std::string& path) override;
    void OpenUrl(const std::string& url) override;
};

}  // namespace cg
