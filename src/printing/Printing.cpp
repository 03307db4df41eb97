#include "printing/Printing.h"

#include <utility>

#include "canvas/Canvas.h"
#include "printing/Printer.h"
#include "printing/SavedPage.h"
#include "toolkit/Trap.h"
#include "ui/Folders.h"

namespace cg {

Printing::Printing(Window& window, const Controls& controls, OverlayStack& overlays, Printer& printer, const Folders& folders,
                   Choice choice)
    : window_(window),
      canvas_(controls.canvas),
      overlays_(overlays),
      notice_{{&controls.printingNotice}, Overlay::Beneath::InUse},
      noticeTimer_(controls.printingNoticeTimer),
      printer_(printer),
      folders_(folders),
      choice_(choice) {
    noticeTimer_.SetEnabled(false);
    noticeTimer_.Tick = [this] { OnNoticeOver(); };
}

// Switched off, or asked again too soon, Ctrl+P does nothing and shows nothing.
bool Printing::Allowed() {
    if (!choice_.on) return false;
    const std::uint64_t now = window_.GetPlatform().NowMs();
    if (lastPrintMs_ && now - *lastPrintMs_ < std::uint64_t(choice_.secondsBetweenPrints) * 1000) return false;
    lastPrintMs_ = now;
    return true;
}

void Printing::PrintPage() {
    if (!Allowed()) return;
    // The snapshot becomes the canvas picture, and the page printed is this snapshot: whatever the
    // child colours during the notice, or a second Ctrl+P saves, is not on it.
    const PictureRef snapshot = canvas_.Image();
    canvas_.SetPicture(snapshot);
    // Saved (written beside the old file, then renamed over it) and loaded back.
    const std::string savedPage = SavePrintedPage(*snapshot, folders_.Program(), folders_.UserData());
    canvas_.SetPicture(LoadPicture(savedPage).Value());
    waiting_.push_back({snapshot, window_.GetPlatform().NowMs() + kNoticeMs});
    ShowNotice();
}

void Printing::OnNoticeOver() {
    const std::uint64_t now = window_.GetPlatform().NowMs();
    std::deque<WaitingPage> due;
    while (!waiting_.empty() && waiting_.front().dueMs <= now) {
        due.push_back(std::move(waiting_.front()));
        waiting_.pop_front();
    }
    ShowNotice();
    Send(due);
}

void Printing::PrintWaitingPages() {
    const std::deque<WaitingPage> pages = std::exchange(waiting_, {});
    ShowNotice();
    Send(pages);
}

void Printing::ShowNotice() {
    overlays_.Set(notice_, !waiting_.empty());
    noticeTimer_.SetEnabled(false);
    if (waiting_.empty()) return;
    const std::uint64_t now = window_.GetPlatform().NowMs(), due = waiting_.front().dueMs;
    noticeTimer_.SetInterval(int(due > now ? due - now : 1));
    noticeTimer_.SetEnabled(true);
}

void Printing::Send(const std::deque<WaitingPage>& pages) {
    for (const WaitingPage& waiting : pages) Trap("printer", "page", [&] { printer_.PrintPage(*waiting.page); });
}

}  // namespace cg
