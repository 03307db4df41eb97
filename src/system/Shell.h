#pragma once
#include <string>

namespace cg {

// What the program asks of the desktop: start a program file and open an address. Neither waits
// for what it started.
class Shell {
public:
    virtual ~Shell() = default;

    // Starts the program file (written the program's way) without waiting for it; throws
    // ToolkitError when it cannot be started.
    virtual void StartProgram(const std::string& path) = 0;
    // Hands the address to the desktop's default handler; no result is looked at.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace cg
