#include "screens/GrownUpCheck.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(program.GrownUpQuestion().size(), 2u);
}

int Answer(const TestProgram& program) {
    const std::vector<int> question = program.GrownUpQuestion();
    return question[0] * question[1];
}

// A two-digit answer other than `answer`.
int WrongAnswer(int answer) { return answer == 99 ? 98 : answer + 1; }

void Ask(TestProgram& program) {
    program.ClickOn(program.controls().grownUpCloseButton);
    program.ClickOn(program.controls().productLink);
}

TEST(GrownUpCheck, AsksAProductOfTwoNumbersFromThreeToNineWithATwoDigitAnswerAndANewOneEachTime) {
    TestProgram program;
    AskThroughALink(program);
    // Nothing on the screen is the answer: the question's pictures are the two numbers and the sign.
    EXPECT_NE(program.controls().grownUpQuestion[1]->PicturePath().find("KEYTIMES.JPG"), std::string::npos);
    for (const Control* place : program.controls().grownUpAnswer)
        EXPECT_NE(place->PicturePath().find("ANSWER.JPG"), std::string::npos);
    std::set<std::vector<int>> seen;
    std::vector<int> last = program.GrownUpQuestion();
    for (int ask = 0; ask < 40; ++ask) {
        program.Wait(137);
        Ask(program);
        const std::vector<int> question = program.GrownUpQuestion();
        ASSERT_EQ(question.size(), 2u);
        for (int number : question) EXPECT_TRUE(number >= 3 && number <= 9) << number;
        EXPECT_GE(question[0] * question[1], 10);
        EXPECT_NE(question, last);
        last = question;
        seen.insert(question);
    }
    EXPECT_GT(seen.size(), 20u);
}

struct AnswerCase {
    const char* what;
    std::function<void(TestProgram&, int answer)> type;
    bool passes;
};

TEST(GrownUpCheck, PassesOnlyForTheAnswerTypedOneKeyAtATime) {
    const auto row = [](TestProgram& p, int number) { p.TapKey(RowDigitKey(number / 10)); p.TapKey(RowDigitKey(number % 10)); };
    const AnswerCase cases[] = {
        {"the answer on the number row", row, true},
        {"the answer on the number pad", [](TestProgram& p, int a) { p.TapKey(PadDigitKey(a / 10)); p.TapKey(PadDigitKey(a % 10)); }, true},
        {"row and pad mixed", [](TestProgram& p, int a) { p.TapKey(RowDigitKey(a / 10)); p.TapKey(PadDigitKey(a % 10)); }, true},
        {"its first digit wrong", [&](TestProgram& p, int a) { row(p, (a / 10 % 9 + 1) * 10 + a % 10); }, false},
        {"its second digit wrong", [&](TestProgram& p, int a) { row(p, a / 10 * 10 + (a + 1) % 10); }, false},
        {"its digits the wrong way round", [&](TestProgram& p, int a) { row(p, a % 10 == a / 10 ? WrongAnswer(a) : a % 10 * 10 + a / 10); }, false},
        {"one digit only", [](TestProgram& p, int a) { p.TapKey(RowDigitKey(a / 10)); }, false},
        {"a letter before it", [&](TestProgram& p, int a) { p.TapKey(Key::Q); row(p, a); }, false},
        {"with Ctrl held (a chord: nothing)",
         [&](TestProgram& p, int a) {
             p.SendKey(Key::Ctrl, true);
             row(p, a);
             p.SendKey(Key::Ctrl, false);
         },
         false},
        {"with Shift held (a chord: nothing)",
         [&](TestProgram& p, int a) {
             p.SendKey(Key::Shift, true);
             row(p, a);
             p.SendKey(Key::Shift, false);
         },
         false},
        {"a palm: the second digit pressed while the first is down",
         [](TestProgram& p, int a) {
             p.SendKey(RowDigitKey(a / 10), true);
             p.SendKey(RowDigitKey(a % 10), true);
             p.SendKey(RowDigitKey(a / 10), false);
             p.SendKey(RowDigitKey(a % 10), false);
         },
         false},
        {"a palm does nothing: the answer after it still passes",
         [&](TestProgram& p, int a) {
             p.SendKey(Key::A, true);
             p.SendKey(Key::S, true);
             p.SendKey(Key::D, true);
             for (Key k : {Key::A, Key::S, Key::D}) p.SendKey(k, false);
             row(p, a);
         },
         true},
    };
    for (const AnswerCase& c : cases) {
        TestProgram program;
        AskThroughALink(program);
        c.type(program, Answer(program));
        EXPECT_EQ(program.shell.opened.size(), c.passes ? 1u : 0u) << c.what;
        EXPECT_EQ(program.controls().grownUpCheck.Visible(), !c.passes) << c.what;
    }
}

// A wrong answer asks a new question; the third wrong answer in a row closes the check, leaves
// the panel as it was, and the check does not open again for a minute.
TEST(GrownUpCheck, ThreeWrongAnswersInARowShutItForAMinute) {
    TestProgram program;
    AskThroughALink(program);
    const auto typeWrong = [&] {
        const int wrong = WrongAnswer(Answer(program));
        program.TapKey(RowDigitKey(wrong / 10));
        program.TapKey(RowDigitKey(wrong % 10));
    };
    for (int wrong = 1; wrong < GrownUpCheck::kWrongAnswersAllowed; ++wrong) {
        const std::vector<int> before = program.GrownUpQuestion();
        typeWrong();
        ASSERT_TRUE(program.controls().grownUpCheck.Visible()) << "after wrong answer " << wrong;
        EXPECT_NE(program.GrownUpQuestion(), before) << "after wrong answer " << wrong;
        for (const Control* place : program.controls().grownUpAnswer)
            EXPECT_NE(place->PicturePath().find("ANSWER.JPG"), std::string::npos);
    }
    // Closing and asking again does not wipe the count.
    Ask(program);
    typeWrong();
    EXPECT_FALSE(program.controls().grownUpCheck.Visible());
    for (const Control* box : program.controls().grownUpQuestion) EXPECT_FALSE(box->Visible());
    EXPECT_TRUE(program.controls().aboutPanel.Visible());
    EXPECT_TRUE(program.shell.opened.empty());

    program.ClickOn(program.controls().productLink);
    EXPECT_FALSE(program.controls().grownUpCheck.Visible()) << "opened within the minute";
    program.Wait(GrownUpCheck::kShutMs - 1000);
    program.ClickOn(program.controls().productLink);
    EXPECT_FALSE(program.controls().grownUpCheck.Visible()) << "opened within the minute";
    program.Wait(1000);
    program.ClickOn(program.controls().productLink);
    ASSERT_TRUE(program.controls().grownUpCheck.Visible()) << "still shut after the minute";
    // A fresh count after the minute; shut again before a right answer, it stays shut for twice
    // as long.
    for (int wrong = 1; wrong <= GrownUpCheck::kWrongAnswersAllowed; ++wrong) {
        ASSERT_TRUE(program.controls().grownUpCheck.Visible()) << "after wrong answer " << wrong - 1;
        typeWrong();
    }
    EXPECT_FALSE(program.controls().grownUpCheck.Visible());
    program.Wait(2 * GrownUpCheck::kShutMs - 1000);
    program.ClickOn(program.controls().productLink);
    EXPECT_FALSE(program.controls().grownUpCheck.Visible()) << "opened within two minutes of the second shut";
    program.Wait(1000);
    program.ClickOn(program.controls().productLink);
    ASSERT_TRUE(program.PassGrownUpCheck());
    EXPECT_EQ(program.shell.opened.size(), 1u);
}

// Typed digits show in the answer's places, a key that is no digit as a mark; a wrong answer
// empties them with its new question.
TEST(GrownUpCheck, TypedKeysShowInTheAnswersPlaces) {
    TestProgram program;
    AskThroughALink(program);
    const auto& places = program.controls().grownUpAnswer;
    const int answer = Answer(program);
    program.TapKey(RowDigitKey(answer / 10));
    EXPECT_NE(places[0]->PicturePath().find("ANSWER" + std::to_string(answer / 10) + ".JPG"), std::string::npos);
    EXPECT_NE(places[1]->PicturePath().find("ANSWER.JPG"), std::string::npos);
    program.TapKey(Key::Q);
    EXPECT_NE(places[0]->PicturePath().find("ANSWER.JPG"), std::string::npos);
    program.TapKey(Key::Q);
    EXPECT_NE(places[0]->PicturePath().find("ANSWERKEY.JPG"), std::string::npos);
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
    for (const Control* box : program.controls().grownUpQuestion) EXPECT_FALSE(box->Visible());
    for (const Control* place : program.controls().grownUpAnswer) EXPECT_FALSE(place->Visible());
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
