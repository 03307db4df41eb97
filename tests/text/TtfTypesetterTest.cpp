#include <gtest/gtest.h>

#include <string>

#include "text/FontFinder.h"
#include "text/TtfTypesetter.h"

namespace cg {
namespace {

// The ink in rows [from, to) of a drawn line.
int InkInRows(const Picture& line, int from, int to) {
    int ink = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < line.width; ++x) ink += (line.at(x, y) >> 24) > 0x80 ? 1 : 0;
    return ink;
}

class TtfTypesetterTest : public ::testing::Test {
protected:
    std::unique_ptr<Typesetter> For(const std::string& language, const std::string& text) {
        const std::string texts[] = {text};
        return typefaces.For(language, texts);
    }
    TtfTypefaces typefaces;
};

// Marks below Arabic letters reach further down than the typeface's line: the line is measured
// and drawn with them, not cut off at its bottom.
TEST_F(TtfTypesetterTest, DrawsMarksBelowTheLineWithTheLine) {
    const std::string printing = "\u062c\u0627\u0631\u064d \u0627\u0644\u0637\u0628\u0627\u0639\u0629";  // "printing" with a kasratan
    const auto arabic = For("ar", printing);
    ASSERT_NE(arabic, nullptr);
    const TextStyle style{28};
    const Writing writing = WritingOf(printing);
    ASSERT_TRUE(writing.rightToLeft);
    const LineSize withMarks = arabic->Measure(printing, style, writing);
    const LineSize plain = arabic->Measure("ab", style, {});
    EXPECT_GT(withMarks.height, plain.height);
    const Picture drawn = arabic->DrawLine(printing, style, writing);
    EXPECT_EQ(drawn.width, withMarks.width);
    EXPECT_EQ(drawn.height, withMarks.height);
    EXPECT_GT(InkInRows(drawn, drawn.height - withMarks.height / 6, drawn.height), 0);
}

// Right to left, the first letter of a word stands at its right end.
TEST_F(TtfTypesetterTest, SetsARightToLeftScriptFromTheRight) {
    const std::string alef = "\u0627";  // a tall stroke
    const std::string word = "\u0627\u0648\u0648\u0648";  // alef, then three waw
    const auto arabic = For("ar", word);
    ASSERT_NE(arabic, nullptr);
    const Picture drawn = arabic->DrawLine(word, TextStyle{40}, WritingOf(word));
    const Picture alone = arabic->DrawLine(alef, TextStyle{40}, WritingOf(alef));
    // The alef's tall stroke: ink in the top rows, only in the right quarter.
    int left = 0, right = 0;
    for (int y = 0; y < drawn.height / 3; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if ((drawn.at(x, y) >> 24) > 0x80) (x < drawn.width * 3 / 4 ? left : right)++;
    EXPECT_GT(right, 0);
    EXPECT_EQ(left, 0);
    EXPECT_GT(InkInRows(alone, 0, alone.height / 3), 0);
}

TEST_F(TtfTypesetterTest, AnOutlineWidensTheLineOnEverySide) {
    const auto latin = For("en", "Back");
    ASSERT_NE(latin, nullptr);
    const LineSize bare = latin->Measure("Back", TextStyle{24}, {});
    const LineSize outlined = latin->Measure("Back", TextStyle{24, {}, {}, 2}, {});
    EXPECT_EQ(outlined.width, bare.width + 4);
    EXPECT_EQ(outlined.height, bare.height + 4);
    const Picture drawn = latin->DrawLine("Back", TextStyle{24, {255, 255, 255}, {0, 0, 0}, 2}, {});
    EXPECT_EQ(drawn.width, outlined.width);
}

TEST_F(TtfTypesetterTest, FindsATypefaceWithEveryLetterOfEachScript) {
    for (const std::string& text : {std::string("Ещё картинки"), std::string("هل تريد المغادرة؟"), std::string("你要离开吗？"),
                                    std::string("Więcej obrazków"), std::string("Não")}) {
        const std::string texts[] = {text};
        EXPECT_TRUE(FindFont("", texts).complete) << text;
    }
}

}  // namespace
}  // namespace cg
