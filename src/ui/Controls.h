#pragma once
#include <array>
#include <vector>

#include "toolkit/Window.h"

namespace cg {

class Canvas;

// The gallery's thumbnails and the crayons along the bottom of the main screen.
inline constexpr int kThumbnailCount = 25;
inline constexpr std::size_t kSwatchCount = 12;

// How freezing takes a main-screen control out of reach while an overlay lies above it.
enum class FreezeBy { Disabling, Hiding };

struct MainScreenMember {
    Control* control;
    FreezeBy freeze;
};

// The window's controls by role, found once in the window the catalogue built. Each feature is
// handed the few it works with.
struct Controls {
    // `page` is the canvas the catalogue placed in `window`.
    Controls(Window& window, Canvas& page);

    Canvas& canvas;
    Control& galleryButton;
    Control& soundButton;
    Control& musicButton;
    Control& eraserButton;
    Control& freshPageButton;
    Control& bucketButton;
    Control& pencilButton;
    Control& undoButton;
    Control& backButton;
    Control& exitPrompt;
    Control& yesButton;
    Control& noButton;
    Control& aboutPanel;
    Control& aboutCloseButton;
    Control& productLink;
    Control& makerLink;
    Control& printingNotice;
    Control& grownUpCheck;
    Control& grownUpCloseButton;
    Control& desktopShortcutsNotice;
    Control& touchGuardNotice;
    std::array<Control*, 3> grownUpQuestion{};           // left to right: a number, the sign, a number
    std::array<Control*, 2> grownUpAnswer{};             // left to right: the answer's digits as typed
    Timer& musicRepeatTimer;
    Timer& checkpointTimer;
    Timer& printingNoticeTimer;
    std::array<Control*, kThumbnailCount> thumbnails{};  // thumbnails[0] is thumbnail 1
    std::array<Control*, kSwatchCount> swatches{};       // left to right, as the layout lists their colours

    // The main (colouring) screen, in the order every routine walks it: shown, hidden, frozen and
    // unfrozen together, and the controls from which the grown-ups' shortcuts are reached.
    std::vector<MainScreenMember> mainScreen;
};

}  // namespace cg
