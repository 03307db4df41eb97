#include "text/TextFit.h"

#include <algorithm>

namespace cg {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The places a line may break, as offsets into the text: after each run of spaces, and between
// the characters of scripts written without spaces.
std::vector<std::size_t> BreakPlaces(std::string_view text) {
    std::vector<std::size_t> places;
    char32_t previous = 0;
    ForEachCodePoint(text, [&](char32_t c, std::size_t offset, std::size_t) {
        if (offset > 0 && c != ' ' && (previous == ' ' || BreaksWithoutSpace(previous, c))) places.push_back(offset);
        previous = c;
    });
    places.push_back(text.size());
    return places;
}

FittedText Measured(Typesetter& typesetter, std::vector<std::string> lines, const TextStyle& style, int width, int height) {
    FittedText fitted{style, std::move(lines)};
    const Writing writing = WritingOf(fitted.lines.empty() ? std::string_view() : std::string_view(fitted.lines.front()));
    for (const std::string& line : fitted.lines) {
        const LineSize size = typesetter.Measure(line, style, writing);
        fitted.width = std::max(fitted.width, size.width);
        fitted.height += size.height;
    }
    fitted.fits = fitted.width <= width && fitted.height <= height;
    return fitted;
}

TextStyle AtSize(TextStyle style, int size) {
    // The outline grows and shrinks with the letters, but never vanishes.
    if (style.outlineWidth > 0) style.outlineWidth = std::max(1, (style.outlineWidth * size + style.size / 2) / style.size);
    style.size = size;
    return style;
}

}  // namespace

std::vector<std::string> BreakLines(Typesetter& typesetter, std::string_view text, const TextStyle& style, int width) {
    const Writing writing = WritingOf(text);
    auto fits = [&](std::size_t from, std::size_t to) { return typesetter.Measure(Trimmed(text.substr(from, to - from)), style, writing).width <= width; };
    std::vector<std::string> lines;
    auto close = [&](std::size_t from, std::size_t to) {
        if (const std::string_view line = Trimmed(text.substr(from, to - from)); !line.empty()) lines.emplace_back(line);
    };
    std::size_t start = 0, end = 0;  // the line being filled, and where it may end so far
    for (const std::size_t place : BreakPlaces(text)) {
        if (fits(start, place)) {
            end = place;
            continue;
        }
        if (end > start) {
            close(start, end);
            start = end;
            if (fits(start, place)) {
                end = place;
                continue;
            }
        }
        // A word wider than the box on a line of its own.
        close(start, place);
        start = end = place;
    }
    close(start, text.size());
    return lines;
}

FittedText FitText(Typesetter& typesetter, std::string_view text, const TextStyle& style, int width, int height) {
    const int shrunk = std::max(kSmallestTextSize, style.size * 4 / 5);
    for (int size = style.size; size >= shrunk; --size) {
        FittedText fitted = Measured(typesetter, {std::string(Trimmed(text))}, AtSize(style, size), width, height);
        if (fitted.fits) return fitted;
    }
    for (int size = style.size; size >= kSmallestTextSize; --size) {
        const TextStyle sized = AtSize(style, size);
        FittedText fitted = Measured(typesetter, BreakLines(typesetter, text, sized, width), sized, width, height);
        if (fitted.fits || size == kSmallestTextSize) return fitted;
    }
    return Measured(typesetter, {std::string(Trimmed(text))}, AtSize(style, kSmallestTextSize), width, height);
}

}  // namespace cg

