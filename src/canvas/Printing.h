#pragma once
#include "main/Controls.h"

namespace cg {

class Folders;
class Printer;

// Ctrl+P: the page is saved as MY_PICTURE\01.GIF (beside the program, or in the user's own
// folder when the program's is read-only), the notice shows for three seconds while the child
// goes on colouring, and the page goes to the default printer.
class Printing {
public:
    Printing(Window& window, const Controls& controls, Printer& printer, const Folders& folders);

    void PrintPage();

private:
    Window& window_;
    Canvas& canvas_;
    PictureBox& notice_;
    Printer& printer_;
    const Folders& folders_;
};

}  // namespace cg
