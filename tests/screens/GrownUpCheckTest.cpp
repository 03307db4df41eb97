#include "screens/GrownUpCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

// The about panel open and a link clicked: the check is showing.
void AskThroughALink(TestProgram& program) {
    program.Start();
    program.TapKey(Key::R, true);
    program.ClickOn(program.controls().productLink);
    ASSERT_TRUE(program.controls().grownUpCheck.Visible());
    ASSERT_EQ(program.GrownUpDigits().size(), GrownUpCheck::kDigitCount);
}

TEST(GrownUpCheck, ShowsThreeDigitsNoTwoNeighboursOnTheNumberRowAndOthersEachTime) {
    const auto place = [](int digit) { return digit == 0 ? 9 : digit - 1; };
    TestProgram program;
    AskThroughALink(program);
    std::set<std::vector<int>> seen;
    for (int ask = 0; ask < 20; ++ask) {
        program.ClickOn(program.controls().grownUpCloseButton);
        program.Wait(137);
        program.ClickOn(program.controls().productLink);
        const std::vector<int> digits = program.GrownUpDigits();
        ASSERT_EQ(digits.size(), 3u);
        for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = a + 1; b < 3; ++b) EXPECT_GE(std::abs(place(digits[a]) - place(digits[b])), 2) << digits[a] << digits[b];
        seen.insert(digits);
    }
    EXPECT_GT(seen.size(), 10u);
}

struct TypingCase {
    const char* what;
    std::function<void(TestProgram&, const std::vector<int>&)> type;
    bool passes;
};

TEST(GrownUpCheck, PassesOnlyForTheDigitsTypedInOrderOneKeyAtATime) {
    const auto tap = [](TestProgram& p, Key key) { p.TapKey(key); };
    const TypingCase cases[] = {
        {"the three digits", [&](TestProgram& p, const std::vector<int>& d) { for (int k : d) tap(p, RowDigitKey(k)); }, true},
        {"on the number pad", [&](TestProgram& p, const std::vector<int>& d) { for (int k : d) tap(p, PadDigitKey(k)); }, true},
        {"a wrong key starts again",
         [&](TestProgram& p, const std::vector<int>& d) { tap(p, RowDigitKey(d[0])); tap(p, RowDigitKey(d[1])); tap(p, Key::Q); tap(p, RowDigitKey(d[2])); }, false},
        {"started again after a wrong key",
         [&](TestProgram& p, const std::vector<int>& d) { tap(p, RowDigitKey(d[0])); tap(p, Key::Q); for (int k : d) tap(p, RowDigitKey(k)); }, true},
        {"in the wrong order", [&](TestProgram& p, const std::vector<int>& d) { for (int k : {d[2], d[1], d[0]}) tap(p, RowDigitKey(k)); }, false},
        {"two digits only", [&](TestProgram& p, const std::vector<int>& d) { tap(p, RowDigitKey(d[0])); tap(p, RowDigitKey(d[1])); }, false},
        {"with Ctrl held",
         [&](TestProgram& p, const std::vector<int>& d) {
             p.SendKey(Key::Ctrl, true);
             for (int k : d) tap(p, RowDigitKey(k));
             p.SendKey(Key::Ctrl, false);
         },
         false},
        {"with Shift held (withheld, still a key down)",
         [&](TestProgram& p, const std::vector<int>& d) {
             p.SendKey(Key::Shift, true);
             for (int k : d) tap(p, RowDigitKey(k));
             p.SendKey(Key::Shift, false);
         },
         false},
        {"a palm: each digit pressed while the one before is still down",
         [&](TestProgram& p, const std::vector<int>& d) {
             p.SendKey(RowDigitKey(d[0]), true);
             p.SendKey(RowDigitKey(d[1]), true);
             p.SendKey(RowDigitKey(d[2]), true);
             for (int k : d) p.SendKey(RowDigitKey(k), false);
         },
         false},
    };
    for (const TypingCase& c : cases) {
        TestProgram program;
        AskThroughALink(program);
        c.type(program, program.GrownUpDigits());
        EXPECT_EQ(program.shell.opened.size(), c.passes ? 1u : 0u) << c.what;
        EXPECT_EQ(program.controls().grownUpCheck.Visible(), !c.passes) << c.what;
    }
}

TEST(GrownUpCheck, TypedDigitsShowAsPressedKeysUntilAWrongKey) {
    TestProgram program;
    AskThroughALink(program);
    const std::vector<int> digits = program.GrownUpDigits();
    program.TapKey(RowDigitKey(digits[0]));
    const auto& keys = program.controls().grownUpDigits;
    EXPECT_NE(keys[0]->PicturePath().find("KEYDONE.JPG"), std::string::npos);
    EXPECT_NE(keys[1]->PicturePath().find("KEY" + std::to_string(digits[1]) + ".JPG"), std::string::npos);
    program.TapKey(Key::Q);
    EXPECT_EQ(program.GrownUpDigits(), digits);
}

// The check lies over the panel: its links cannot be reached, and its close goes back to the
// panel with nothing opened.
TEST(GrownUpCheck, CoversThePanelAndItsCloseGoesBack) {
    TestProgram program;
    AskThroughALink(program);
    const Control& link = program.controls().makerLink;
    EXPECT_EQ(program.window().HitTest(link.Left() + 5, link.Top() + 5), &program.controls().grownUpCheck);
    program.ClickOn(program.controls().grownUpCloseButton);
    EXPECT_FALSE(program.controls().grownUpCheck.Visible());
    for (const Control* key : program.controls().grownUpDigits) EXPECT_FALSE(key->Visible());
    EXPECT_TRUE(program.controls().aboutPanel.Visible());
    EXPECT_TRUE(program.shell.opened.empty());
    EXPECT_FALSE(program.platform.minimized);
}

// With the exit check on (a kiosk turns it on), "yes" alone does not end the program; the check
// does. Off, "yes" ends it at once as ever.
TEST(GrownUpCheck, GuardsYesWhenTheFamilyAsksForIt) {
    Settings guarded;
    guarded.exitCheck = true;
    TestProgram program(guarded);
    program.Start();
    program.TapKey(Key::X, true);
    program.ClickOn(program.controls().yesButton);
    EXPECT_TRUE(program.controls().grownUpCheck.Visible());
    EXPECT_TRUE(program.platform.fullscreen);
    program.ClickOn(program.controls().grownUpCloseButton);
    EXPECT_TRUE(program.controls().exitPrompt.Visible());
    program.ClickOn(program.controls().yesButton);
    EXPECT_THROW(program.PassGrownUpCheck(), test::ProcessEnded);
    EXPECT_FALSE(program.platform.fullscreen);
    EXPECT_FALSE(program.platform.keyboardLocked);

    TestProgram plain;
    plain.Start();
    plain.TapKey(Key::X, true);
    EXPECT_THROW(plain.ClickOn(plain.controls().yesButton), test::ProcessEnded);
}

}  // namespace
}  // namespace cg
