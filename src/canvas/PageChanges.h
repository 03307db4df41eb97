#pragma once

namespace cg {

// Told when the child leaves the page on the canvas, and which page it shows next as it is given
// (0: the blank sheet); the kept pictures listen, so a changed page is kept before it goes.
class PageChanges {
public:
    virtual void Leaving() = 0;
    virtual void PageShown(int page) = 0;

protected:
    ~PageChanges() = default;
};

}  // namespace cg
