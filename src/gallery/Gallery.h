#pragma once
#include <array>
#include <functional>
#include <optional>

#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class Folders;

// The gallery: 25 thumbnails on a 5 x 5 grid, the one under the pointer lit, a click putting
// its page on the canvas and going back to the main screen.
class Gallery {
public:
    // What opening the gallery and choosing a page need from the rest of the program.
    struct Actions {
        std::function<bool()> showing;  // the gallery is the current screen
        // The main screen gives way to the gallery's frame, which becomes the current screen.
        std::function<void()> enter;
        // Page k goes on the canvas as one change that can be taken back; throws when it cannot
        // be read, leaving the canvas as it was.
        std::function<void(int page)> putPageOnCanvas;
        // The gallery's frame gives way to the main screen, which becomes the current screen.
        std::function<void()> leave;
    };

    Gallery(const Controls& controls, const Folders& folders, Actions actions);

    // The page on the canvas, 1 to 25; the eraser brings it back clean.
    int CurrentPage() const { return currentPage_; }
    // The page now on the canvas: one chosen here, one taken back or brought back by undo, or
    // the one the program last left unexpectedly.
    void SetCurrentPage(int page) { currentPage_ = page; }
    // The window's own mouse move puts the last lit thumbnail back to white. The number is kept,
    // so every later move reloads the same white picture.
    void PutLitThumbnailBack();
    // The thumbnail lit last (1 to 25), none before the first.
    std::optional<int> LitThumbnail() const { return lit_; }

private:
    void Open();
    void ShowThumbnails();
    void OnThumbnailMouseMove(int k);
    void OnThumbnailClick(int k);
    Control& Thumbnail(int k) const { return *controls_.thumbnails[std::size_t(k - 1)]; }

    const Controls& controls_;
    const Folders& folders_;
    Actions actions_;
    RollOver buttonLook_;
    int currentPage_ = 1;
    std::optional<int> lit_;  // the thumbnail lit last
    std::array<float, kThumbnailCount> gridRowTop_{};  // each thumbnail's top on its grid row, as the layout puts it
};

}  // namespace cg
