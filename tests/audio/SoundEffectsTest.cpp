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
        form.Slika.SetPicture(test::PageBuilder().Frame(10, 10, 60, 60, 0).Build());
    }
    // Every trigger of this feature once: a swatch click and a bucket press.
    void Trigger() {
        program.ClickOn(*form.Paleta[0]);
        program.Click(30 + 30, 29 + 30);
    }
    TestProgram program;
    FormaMain& form = *program.form;
};

TEST_F(SoundEffects, TheSpeakerMutesEverySoundAndASecondClickBringsThemBack) {
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 2u);
    program.ClickOn(form.MuteWave);
    EXPECT_EQ(form.sys.SoundOn, 0);
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 2u);
    EXPECT_EQ(form.sys.CurrentColor, 255);  // the rest of the work still happens
    program.ClickOn(form.MuteWave);
    EXPECT_EQ(form.sys.SoundOn, 1);
    Trigger();
    EXPECT_EQ(program.sound.played.size(), 4u);
}

TEST_F(SoundEffects, TheSpeakerLeavesAnyOtherValueAlone) {
    form.sys.SoundOn = 5;
    program.ClickOn(form.MuteWave);
    EXPECT_EQ(form.sys.SoundOn, 5);
}

TEST_F(SoundEffects, TheFillAndTheLightBlueSwatchShareOneFile) {
    program.ClickOn(*form.Paleta[3]);
    program.Click(30 + 30, 29 + 30);
    ASSERT_EQ(program.sound.played.size(), 2u);
    EXPECT_EQ(program.sound.played[0], form.sys.AssetDir + "\\SOUND\\SVPLAVA.WAV");
    EXPECT_EQ(program.sound.played[1], program.sound.played[0]);
}

}  // namespace
}  // namespace cg
