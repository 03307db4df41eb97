#pragma once
#include <optional>

#include "ui/Controls.h"
#include "ui/RollOver.h"

namespace cg {

class CanvasHistory;
class KeptPages;
class Folders;
class Screens;

// The gallery: 25 thumbnails on a 5 x 5 grid, the one under the pointer lit, a click putting
// its page on the canvas and going back to the main screen.
class Gallery {
public:
    Gallery(const Controls& controls, Screens& screens, CanvasHistory& history, KeptPages& kept, const Folders& folders);

    // The page on the canvas, 1 to 25; the eraser brings it back clean.
    int CurrentPage() const { return currentPage_; }
    // The page the program last left unexpectedly, back on the canvas.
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
    Screens& screens_;
    CanvasHistory& history_;
    KeptPages& kept_;
    const Folders& folders_;
    RollOver buttonLook_;
    int currentPage_ = 1;
    std::optional<int> lit_;  // the thumbnail lit last
};

}  // namespace cg
