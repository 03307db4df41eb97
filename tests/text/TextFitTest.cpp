#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/TextFit.h"

namespace cg {
namespace {

// Every character half an em wide (a Chinese one a whole em), every line an em high: sizes and
// widths are easy to follow.
class EvenTypesetter : public Typesetter {
public:
    LineSize Measure(std::string_view line, const TextStyle& style, const Writing&) override {
        int halfEms = 0;
        ForEachCodePoint(line, [&](char32_t c, std::size_t, std::size_t) { halfEms += c >= 0x3000 ? 2 : 1; });
        return {halfEms * style.size / 2 + 2 * style.outlineWidth, style.size + 2 * style.outlineWidth};
    }
    Picture DrawLine(std::string_view line, const TextStyle& style, const Writing& writing) override {
        const LineSize size = Measure(line, style, writing);
        return Picture(size.width, size.height);
    }
};

TextStyle Size(int size, int outline = 0) { return {size, {}, {}, outline}; }

TEST(TextFit, KeepsItsSizeOnOneLineWhenItFits) {
    EvenTypesetter t;
    const FittedText fitted = FitText(t, "Back", Size(20), 40, 20);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.style.size, 20);
    EXPECT_EQ(fitted.lines, std::vector<std::string>{"Back"});
    EXPECT_EQ(fitted.width, 40);
    EXPECT_EQ(fitted.height, 20);
}

TEST(TextFit, ShrinksALittleBeforeItBreaksTheLine) {
    EvenTypesetter t;
    // 13 characters: 130 wide at 20, 117 at 18.
    const FittedText fitted = FitText(t, "More pictures", Size(20), 120, 40);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.style.size, 18);
    EXPECT_EQ(fitted.lines.size(), 1u);
}

TEST(TextFit, BreaksTheLineAtSpacesWhenShrinkingIsNotEnough) {
    EvenTypesetter t;
    const FittedText fitted = FitText(t, "Do you want to leave?", Size(20), 120, 40);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.style.size, 20);
    EXPECT_EQ(fitted.lines, (std::vector<std::string>{"Do you want", "to leave?"}));
}

TEST(TextFit, GoesSmallerStillWhenTheLinesDoNotFitAtItsSize) {
    EvenTypesetter t;
    const FittedText fitted = FitText(t, "Allow the book to keep the shortcuts", Size(20), 100, 30);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.style.size, 16);
    EXPECT_GE(fitted.style.size, kSmallestTextSize);
    EXPECT_LE(fitted.width, 100);
    EXPECT_LE(fitted.height, 30);
    std::string joined;
    for (const std::string& line : fitted.lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, "Allow the book to keep the shortcuts");
}

TEST(TextFit, BreaksChineseBetweenCharactersButNotBeforeClosingMarks) {
    EvenTypesetter t;
    // Six characters and a closing full stop, each an em wide.
    const FittedText fitted = FitText(t, "请稍等一下吧。", Size(20), 80, 40);
    EXPECT_TRUE(fitted.fits);
    ASSERT_EQ(fitted.lines.size(), 2u);
    EXPECT_EQ(fitted.lines[0], "请稍等一");
    EXPECT_EQ(fitted.lines[1], "下吧。");
    EXPECT_EQ(BreakLines(t, "一二三。", Size(20), 60), (std::vector<std::string>{"一二", "三。"}));
}

TEST(TextFit, KeepsAWordTooWideForTheBoxOnALineOfItsOwn) {
    EvenTypesetter t;
    EXPECT_EQ(BreakLines(t, "a Donaudampfschiff b", Size(10), 40), (std::vector<std::string>{"a", "Donaudampfschiff", "b"}));
}

TEST(TextFit, SaysSoWhenNothingFits) {
    EvenTypesetter t;
    const FittedText fitted = FitText(t, "Unbreakablewordthatneverfits", Size(20), 50, 12);
    EXPECT_FALSE(fitted.fits);
    EXPECT_EQ(fitted.style.size, kSmallestTextSize);
}

TEST(TextFit, ShrinksTheOutlineWithTheLettersButKeepsIt) {
    EvenTypesetter t;
    const FittedText fitted = FitText(t, "Visit our page today", Size(28, 2), 60, 200);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.style.size, 28);
    EXPECT_GE(fitted.style.outlineWidth, 1);
    EXPECT_LE(fitted.style.outlineWidth, 2);
}

TEST(TextFit, TellsTheScriptAndDirectionOfAText) {
    EXPECT_EQ(WritingOf("Back").script, "Latn");
    EXPECT_FALSE(WritingOf("Back").rightToLeft);
    EXPECT_EQ(WritingOf("Назад").script, "Cyrl");
    EXPECT_EQ(WritingOf("رجوع").script, "Arab");
    EXPECT_TRUE(WritingOf("رجوع").rightToLeft);
    EXPECT_TRUE(WritingOf("חזרה").rightToLeft);
    EXPECT_EQ(WritingOf("返回").script, "Hani");
    // Digits and punctuation first decide nothing.
    EXPECT_EQ(WritingOf("«¿3 Ελα").script, "Grek");
}

}  // namespace
}  // namespace cg
