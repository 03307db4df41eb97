#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/BookLettering.h"
#include "text/WordsTable.h"
#include "toolkit/ToolkitError.h"
#include "ui/Layout.h"

namespace cg {
namespace {

TEST(WordsTable, ReadsAWordsAndANameLine) {
    const auto table = ParseWordsTable(
        "# a comment\n\n"
        "words backButton 62 3 124 34 24 centre #ffffff #4a2c6b/2 \"Back\"\n"
        "  name makerLink 32 4 74 27 16 right #1e6fd9 - \"Blue \u2026 bird\"  \n",
        "test");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].place, "backButton");
    EXPECT_EQ(table[0].left, 62);
    EXPECT_EQ(table[0].height, 34);
    EXPECT_EQ(table[0].style.size, 24);
    EXPECT_EQ(table[0].style.colour, (Colour{255, 255, 255}));
    EXPECT_EQ(table[0].style.outline, (Colour{0x4a, 0x2c, 0x6b}));
    EXPECT_EQ(table[0].style.outlineWidth, 2);
    EXPECT_EQ(table[0].alignment, Alignment::Centre);
    EXPECT_TRUE(table[0].translated);
    EXPECT_EQ(table[1].text, "Blue \u2026 bird");
    EXPECT_EQ(table[1].alignment, Alignment::Right);
    EXPECT_EQ(table[1].style.outlineWidth, 0);
    EXPECT_FALSE(table[1].translated);
}

TEST(WordsTable, NamesTheLineAndTheFaultOfABadLine) {
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"label x 1 1 1 1 10 centre #000000 - \"a\"", "words or name"},
        {"words x 1 1 1", "missing height"},
        {"words x 1 1 0 1 10 centre #000000 - \"a\"", "width"},
        {"words x 1 1 1 1 10 middle #000000 - \"a\"", "alignment"},
        {"words x 1 1 1 1 10 centre red - \"a\"", "colour"},
        {"words x 1 1 1 1 10 centre #000000 #ffffff \"a\"", "outline"},
        {"words x 1 1 1 1 10 centre #000000 #ffffff/0 \"a\"", "outline's width"},
        {"words x 1 1 1 1 10 centre #000000 - a", "double quotes"},
        {"words x 1 1 1 1 10 centre #000000 - \"\"", "non-empty"},
    };
    for (const auto& c : cases) {
        try {
            ParseWordsTable(std::string("\n") + c.line, "words.txt");
            ADD_FAILURE() << "read " << c.line;
        } catch (const ToolkitError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("words.txt:2: "), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

// Each text's box lies on its place, and the place has pictures to carry it.
TEST(WordsTable, TheProgramsOwnTableFitsItsPlaces) {
    ASSERT_FALSE(TheWordsTable().empty());
    for (const PlacedText& text : TheWordsTable()) {
        SCOPED_TRACE(text.text);
        EXPECT_FALSE(PicturesOfPlace(text.place).empty());
        int width = 1024, height = 768;
        if (text.place != "galleryScreen") {
            width = LayoutEntryOf(text.place).width;
            height = LayoutEntryOf(text.place).height;
        }
        EXPECT_LE(text.left + text.width, width);
        EXPECT_LE(text.top + text.height, height);
    }
}

}  // namespace
}  // namespace cg
