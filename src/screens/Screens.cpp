#include "screens/Screens.h"

#include <string_view>

#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Catalogue.h"
#include "ui/Folders.h"

namespace cg {
namespace {

// The gallery screen: the back button first, then the thumbnails in ascending order.
template <class Step>
void ForEachOnGalleryScreen(const Controls& controls, Step step) {
    step(controls.backButton);
    for (Control* thumbnail : controls.thumbnails) step(*thumbnail);
}

}  // namespace

Screens::Screens(Window& window, const Controls& controls, const Folders& folders)
    : window_(window), controls_(controls), folders_(folders), backLook_(controls.backButton, folders) {
    controls.backButton.Click = [this] { OnBackClick(); };
}

void Screens::ShowMainScreen() {
    Trap("show main screen", [&] {
        for (const MainScreenMember& member : controls_.mainScreen) member.control->SetVisible(true);
    });
}

void Screens::HideMainScreen() {
    Trap("hide main screen", [&] {
        for (const MainScreenMember& member : controls_.mainScreen) member.control->SetVisible(false);
    });
}

void Screens::SetFrozen(Screen screen, bool frozen) {
    if (screen == Screen::Main) {
        Trap(frozen ? "freeze main screen" : "unfreeze main screen", [&] {
            for (const MainScreenMember& member : controls_.mainScreen) {
                if (member.freeze == FreezeBy::Hiding) member.control->SetVisible(!frozen);
                else member.control->SetEnabled(!frozen);
            }
        });
        return;
    }
    // The back button freezes with the thumbnails: left usable under an overlay, it would take
    // the child to the main screen with the overlay still up and the thumbnails disabled on every
    // later visit.
    Trap(frozen ? "freeze gallery" : "unfreeze gallery",
         [&] { ForEachOnGalleryScreen(controls_, [frozen](Control& c) { c.SetEnabled(!frozen); }); });
}

void Screens::ShowGalleryFrame() {
    Trap("show gallery", [&] {
        controls_.backButton.SetVisible(true);
        window_.SetBackground(folders_.LoadAsset(asset::kGalleryBackground));
    });
}

void Screens::HideGalleryScreen() {
    Trap("hide gallery", [&] {
        ForEachOnGalleryScreen(controls_, [](Control& c) { c.SetVisible(false); });
        window_.SetBackground(folders_.LoadAsset(asset::kMainBackground));
    });
}

void Screens::OnBackClick() {
    HideGalleryScreen();
    ShowMainScreen();
    current_ = Screen::Main;
}

}  // namespace cg
