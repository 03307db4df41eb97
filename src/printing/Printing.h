#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "ui/Controls.h"
#include "ui/OverlayStack.h"

namespace cg {

class Folders;
class Printer;

// Ctrl+P: the page is saved as MY_PICTURE\01.GIF (beside the program, or in the user's own
// folder when the program's is read-only), the notice shows for three seconds while the child
// goes on colouring, and the page goes to the default printer. A family may switch printing off,
// or leave a number of seconds between two prints.
class Printing {
public:
    // What the family chose: printing on or off, and the seconds between two prints.
    struct Choice {
        bool on = true;
        unsigned secondsBetweenPrints = 0;
    };

    static constexpr std::uint64_t kNoticeMs = 3000;

    Printing(Window& window, const Controls& controls, OverlayStack& overlays, Printer& printer, const Folders& folders, Choice choice);

    void PrintPage();
    // The program is ending: the pages still behind the notice go to the printer now.
    void PrintWaitingPages();

private:
    // A page asked for, and when its notice is over.
    struct WaitingPage {
        PictureRef page;
        std::uint64_t dueMs;
    };
    bool Allowed();
    void OnNoticeOver();
    // Sends each page, in the order asked; a refusal is reported and the next page still goes.
    void Send(const std::deque<WaitingPage>& pages);
    // The notice stays up while a page waits, and the timer wakes for the first one.
    void ShowNotice();

    Window& window_;
    Canvas& canvas_;
    OverlayStack& overlays_;
    Overlay notice_;  // the child goes on colouring beneath it
    Timer& noticeTimer_;
    Printer& printer_;
    const Folders& folders_;
    Choice choice_;
    std::optional<std::uint64_t> lastPrintMs_;
    std::deque<WaitingPage> waiting_;
};

}  // namespace cg
