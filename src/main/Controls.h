#pragma once
#include <array>
#include <vector>

#include "gallery/GalleryGrid.h"
#include "palette/Swatches.h"
#include "toolkit/Window.h"

namespace cg {

// How freezing takes a main-screen control out of reach while an overlay lies above it.
enum class FreezeBy { Disabling, Hiding };

struct MainScreenMember {
    Control* control;
    FreezeBy freeze;
};

// The window's controls by role, found once in the window the catalogue built. Each feature is
// handed the few it works with.
struct Controls {
    explicit Controls(Window& window);

    Canvas& canvas;
    PictureBox& galleryButton;
    PictureBox& soundButton;
    PictureBox& musicButton;
    PictureBox& eraserButton;
    PictureBox& freshPageButton;
    PictureBox& bucketButton;
    PictureBox& pencilButton;
    PictureBox& undoButton;
    PictureBox& backButton;
    PictureBox& exitPrompt;
    PictureBox& yesButton;
    PictureBox& noButton;
    PictureBox& aboutPanel;
    PictureBox& aboutCloseButton;
    PictureBox& productLink;
    PictureBox& makerLink;
    PictureBox& printingNotice;
    PictureBox& grownUpCheck;
    PictureBox& grownUpCloseButton;
    std::array<PictureBox*, 3> grownUpDigits{};             // left to right
    Timer& musicRepeatTimer;
    Timer& checkpointTimer;
    std::array<PictureBox*, kThumbnailCount> thumbnails{};  // thumbnails[0] is thumbnail 1
    std::array<PictureBox*, kSwatchCount> swatches{};       // in the order of kSwatches

    // The main (colouring) screen, in the order every routine walks it: shown, hidden, frozen and
    // unfrozen together, and the controls from which the grown-ups' shortcuts are reached.
    std::vector<MainScreenMember> mainScreen;
};

}  // namespace cg
