#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "text/Script.h"
#include "toolkit/Colour.h"
#include "toolkit/Picture.h"

namespace cg {

// How a line of words looks: its size in pixels to the em, its colour, and an outline around
// each letter (none when its width is 0).
struct TextStyle {
    int size = 16;
    Colour colour{};
    Colour outline{255, 255, 255};
    int outlineWidth = 0;
};

// The room a line takes as drawn, its outline included: at least the typeface's line height,
// more where its letters reach above or below that (the marks under Arabic letters, say).
struct LineSize {
    int width = 0, height = 0;
};

// Shapes and draws lines of text in one typeface. Sizes are in pixels to the em.
class Typesetter {
public:
    virtual ~Typesetter() = default;
    virtual LineSize Measure(std::string_view line, const TextStyle& style, const Writing& writing) = 0;
    // The line drawn: a picture of the size Measure gives, whose alpha is the ink.
    virtual Picture DrawLine(std::string_view line, const TextStyle& style, const Writing& writing) = 0;
};

// Finds the typeface for one language: the one that has a letter for every character of its
// texts. Null when the machine has none.
class Typefaces {
public:
    virtual ~Typefaces() = default;
    virtual std::unique_ptr<Typesetter> For(std::string_view language, std::span<const std::string> texts) = 0;
};

}  // namespace cg
