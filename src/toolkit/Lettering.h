#pragma once
#include "toolkit/Picture.h"

namespace cg {

// The words drawn over pictures as they show: the pictures themselves carry none, so that the
// same picture serves every language.
class Lettering {
public:
    virtual ~Lettering() = default;
    // The words over `picture`: a picture of their own whose alpha says how much of each pixel is
    // word, placed at (left, top) in the picture's pixels; no picture when it carries none.
    struct Words {
        const Picture* picture = nullptr;
        int left = 0, top = 0;
    };
    virtual Words WordsOver(const Picture& picture) const = 0;
};

}  // namespace cg
