#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "canvas/Canvas.h"
#include "canvas/PageChanges.h"

namespace cg {

// Every page a child coloured, kept for the family: when the child leaves a page it changed
// (another page, the eraser, the fresh page, the way out), the canvas is written as a PNG into the
// pictures folder, named by the date, the time and the page ("2026-12-11 17-42 page 07.png").
// A page left as it was given, or brought back by undo to a picture already kept, is not written
// again. The writing happens on a thread of its own, so no frame waits for it. A picture is kept
// whole or not at all: a folder that cannot be written or a full disk costs one line on standard
// error, leaves no part of a file, and the page is tried again the next time it is left.
class BackgroundWriter;

class KeptPages : public PageChanges {
public:
    // `folder` empty: nothing is kept (a family that switched it off, or tests). `now` gives the
    // date and time a picture is named by.
    KeptPages(const Canvas& canvas, BackgroundWriter& writer, std::string folder, std::function<std::time_t()> now);

    // The canvas now shows page `page` (0: the blank sheet) as it is given: leaving it so keeps
    // nothing.
    void PageShown(int page) override;
    // The child leaves the page: kept if it changed.
    void Leaving() override;
    // The canvas shows page `page` as it was when the program last ended unexpectedly, kept
    // already or not.
    void PageRestored(int page, bool kept);
    // Whether the picture on the canvas was given or kept already: leaving it keeps nothing.
    bool Known() const;

private:
    const Canvas& canvas_;
    BackgroundWriter& writer_;
    std::string folder_;
    std::function<std::time_t()> now_;
    int page_ = 1;
    // Pictures given or kept already; shared with the writing thread, which takes back a picture
    // it could not write.
    class KnownPictures;
    std::shared_ptr<KnownPictures> known_;
};

// FNV-1a over the pixels: about a millisecond for a page, and equal pictures hash alike.
std::uint64_t PixelsHash(const std::vector<Pixel>& pixels);

}  // namespace cg
