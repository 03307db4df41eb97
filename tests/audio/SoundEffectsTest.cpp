#include <gtest/gtest.h>

#include "support/Pages.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

class SoundEffects : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start();
        form.controls().canvas.SetPicture(test::PageBuilder().Frame(10, 10, 60, 60, Colour{0, 0, 0}).Build());
    }
    // Every trigger of this feature once: a swatch click and a bucket press.
    void Trigger() {
        program.ClickOn(*form.controls().swatches[0]);
        program.Click(30 + 30, 29 + 30);
    }
    TestProgram program;
    TestProgram& form = program;
};

TEST_F(SoundEffects, TheSpeakerMutesEverySoundAndASecondClickBringsThemBack) {
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 2u);
    program.ClickOn(form.controls().soundButton);
    EXPECT_FALSE(form.app->soundEffects().On());
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 2u);
    EXPECT_EQ(form.CurrentColour(), (Colour{255, 0, 0}));  // the rest of the work still happens
    program.ClickOn(form.controls().soundButton);
    EXPECT_TRUE(form.app->soundEffects().On());
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 4u);
}

TEST_F(SoundEffects, TheFillAndTheLightBlueSwatchShareOneFile) {
    program.ClickOn(*form.controls().swatches[3]);
    program.Click(30 + 30, 29 + 30);
    ASSERT_EQ(program.sound.played.size(), 2u);
    EXPECT_EQ(program.sound.played[0], form.app->folders().Asset("SOUND/SVPLAVA.WAV").string());
    EXPECT_EQ(program.sound.played[1], program.sound.played[0]);
}

}  // namespace
}  // namespace cg
