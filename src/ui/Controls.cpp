#include "ui/Controls.h"

#include <string>
#include <string_view>

#include "toolkit/ToolkitError.h"
#include "ui/Catalogue.h"
#include "ui/Layout.h"

namespace cg {
namespace {

template <class T = Control>
T& Named(Window& window, std::string_view name) {
    return static_cast<T&>(CatalogueControl(window, name));
}

// The main screen before its swatches. The fresh-page button is the one control a freeze hides
// rather than disables.
struct MainScreenName {
    std::string_view name;
    FreezeBy freeze;
};
constexpr MainScreenName kMainScreenTools[] = {
    {"canvas", FreezeBy::Disabling},       {"galleryButton", FreezeBy::Disabling},
    {"soundButton", FreezeBy::Disabling},  {"musicButton", FreezeBy::Disabling},
    {"eraserButton", FreezeBy::Disabling}, {"freshPageButton", FreezeBy::Hiding},
    {"bucketButton", FreezeBy::Disabling}, {"pencilButton", FreezeBy::Disabling},
    {"undoButton", FreezeBy::Disabling},
};

}  // namespace

Controls::Controls(Window& window, Canvas& page)
    : canvas(page),
      galleryButton(Named(window, "galleryButton")),
      soundButton(Named(window, "soundButton")),
      musicButton(Named(window, "musicButton")),
      eraserButton(Named(window, "eraserButton")),
      freshPageButton(Named(window, "freshPageButton")),
      bucketButton(Named(window, "bucketButton")),
      pencilButton(Named(window, "pencilButton")),
      undoButton(Named(window, "undoButton")),
      backButton(Named(window, "backButton")),
      exitPrompt(Named(window, "exitPrompt")),
      yesButton(Named(window, "yesButton")),
      noButton(Named(window, "noButton")),
      aboutPanel(Named(window, "aboutPanel")),
      aboutCloseButton(Named(window, "aboutCloseButton")),
      productLink(Named(window, "productLink")),
      makerLink(Named(window, "makerLink")),
      printingNotice(Named(window, "printingNotice")),
      grownUpCheck(Named(window, "grownUpCheck")),
      grownUpCloseButton(Named(window, "grownUpCloseButton")),
      desktopShortcutsNotice(Named(window, "desktopShortcutsNotice")),
      touchGuardNotice(Named(window, "touchGuardNotice")),
      musicRepeatTimer(Named<Timer>(window, "musicRepeatTimer")),
      checkpointTimer(Named<Timer>(window, "checkpointTimer")),
      printingNoticeTimer(Named<Timer>(window, "printingNoticeTimer")) {
    for (int k = 1; k <= kThumbnailCount; ++k) thumbnails[std::size_t(k - 1)] = &Named(window, "thumbnail" + std::to_string(k));
    for (std::size_t k = 0; k < grownUpQuestion.size(); ++k) grownUpQuestion[k] = &Named(window, "grownUpQuestion" + std::to_string(k + 1));
    for (std::size_t k = 0; k < grownUpAnswer.size(); ++k) grownUpAnswer[k] = &Named(window, "grownUpAnswer" + std::to_string(k + 1));
    if (TheLayout().swatches.size() != kSwatchCount)
        throw ToolkitError("the layout must give the colours of " + std::to_string(kSwatchCount) + " swatches");
    for (std::size_t s = 0; s < kSwatchCount; ++s) swatches[s] = &Named(window, TheLayout().swatches[s].control);
    for (const MainScreenName& member : kMainScreenTools) mainScreen.push_back({&Named(window, member.name), member.freeze});
    for (Control* swatch : swatches) mainScreen.push_back({swatch, FreezeBy::Disabling});
}

}  // namespace cg
