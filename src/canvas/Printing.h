#pragma once
#include <cstdint>
#include <optional>

#include "main/Controls.h"

namespace cg {

class Folders;
class Printer;
struct Settings;

// Ctrl+P: the page is saved as MY_PICTURE\01.GIF (beside the program, or in the user's own
// folder when the program's is read-only), the notice shows for three seconds while the child
// goes on colouring, and the page goes to the default printer. A family may switch printing off,
// or leave a number of seconds between two prints.
class Printing {
public:
    Printing(Window& window, const Controls& controls, Printer& printer, const Folders& folders, const Settings& settings);

    void PrintPage();

private:
    bool Allowed();

    Window& window_;
    Canvas& canvas_;
    PictureBox& notice_;
    Printer& printer_;
    const Folders& folders_;
    const Settings& settings_;
    std::optional<std::uint64_t> lastPrintMs_;
};

}  // namespace cg
