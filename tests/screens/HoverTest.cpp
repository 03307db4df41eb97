#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Shown.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::Shown;
using test::TestProgram;

constexpr float kBackgroundX = 10, kBackgroundY = 300;

struct Started {
    TestProgram program;
    FormaMain& f;
    explicit Started(test::ProgramDirectory::Assets assets = test::ProgramDirectory::Assets::Linked)
        : program(assets), f(*program.form) {
        program.Start();
    }
    std::string Of(const Control& c) { return Shown(f, c); }
    void Background() { program.MoveTo(kBackgroundX, kBackgroundY); }
    void Over(const Control& c) { program.MoveOver(c); }
};

TEST(Hover, TheEraserLightsUnderThePointerAndTheBackgroundPutsItBack) {
    Started s;
    s.Over(s.f.Rubber);
    EXPECT_EQ(s.Of(s.f.Rubber), "\\PICTURE\\GUMICA2.JPG");
    s.Background();
    EXPECT_EQ(s.Of(s.f.Rubber), "\\PICTURE\\GUMICA1.JPG");
}

TEST(Hover, TheEraserAndThePaperResetEachOther) {
    Started s;
    s.Over(s.f.Rubber);
    s.Over(s.f.Papir);
    EXPECT_EQ(s.Of(s.f.Papir), "\\PICTURE\\PAPIR2.JPG");
    EXPECT_EQ(s.Of(s.f.Rubber), "\\PICTURE\\GUMICA1.JPG");
    s.Over(s.f.Rubber);
    EXPECT_EQ(s.Of(s.f.Rubber), "\\PICTURE\\GUMICA2.JPG");
    EXPECT_EQ(s.Of(s.f.Papir), "\\PICTURE\\PAPIR1.JPG");
}

TEST(Hover, MutingKeepsTheOldHoverPictureUntilThePointerMovesAgain) {
    Started s;
    FormaMain& f = s.f;
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK1.JPG");
    s.Over(f.MuteWave);
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK2.JPG");
    s.program.Press(f.MuteWave.Left() + 10, f.MuteWave.Top() + 10);
    s.program.Release(f.MuteWave.Left() + 10, f.MuteWave.Top() + 10);
    f.sys.SoundOn = 0;  // what the click does to the switch
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK2.JPG");
    s.Over(f.MuteWave);
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\SOUNDOFF1.JPG");
    s.Background();
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\SOUNDOFF2.JPG");
}

// The two switches show the pair of their state: normal from the background, hover under the
// pointer.
TEST(Hover, TheSwitchesShowThePairOfTheirState) {
    struct Case {
        const char* what;
        std::function<void(FormaMain&)> set;
        Control& (*button)(FormaMain&);
        const char* normal;
        const char* hover;
    };
    auto muteWave = [](FormaMain& f) -> Control& { return f.MuteWave; };
    auto musicOn = [](FormaMain& f) -> Control& { return f.MusicOn; };
    const std::vector<Case> cases{
        {"sounds on", [](FormaMain& f) { f.sys.SoundOn = 1; }, muteWave, "\\PICTURE\\ZVUCNIK1.JPG", "\\PICTURE\\ZVUCNIK2.JPG"},
        {"sounds off", [](FormaMain& f) { f.sys.SoundOn = 0; }, muteWave, "\\PICTURE\\SOUNDOFF2.JPG", "\\PICTURE\\SOUNDOFF1.JPG"},
        {"music on", [](FormaMain& f) { f.sys.MusicStopped = 0; }, musicOn, "\\PICTURE\\MUZIKA1.JPG", "\\PICTURE\\MUZIKA2.JPG"},
        {"music off", [](FormaMain& f) { f.sys.MusicStopped = 1; }, musicOn, "\\PICTURE\\MUSICOFF2.JPG", "\\PICTURE\\MUSICOFF1.JPG"},
    };
    Started s;
    for (const Case& c : cases) {
        c.set(s.f);
        Control& button = c.button(s.f);
        s.Background();
        EXPECT_EQ(s.Of(button), c.normal) << c.what;
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.hover) << c.what;
        s.Background();
        EXPECT_EQ(s.Of(button), c.normal) << c.what;
    }
}

TEST(Hover, TheMusicSwitchResetsTheSoundSwitchButNotTheOtherWayRound) {
    Started s;
    FormaMain& f = s.f;
    s.Over(f.MuteWave);
    s.Over(f.MusicOn);
    EXPECT_EQ(s.Of(f.MusicOn), "\\PICTURE\\MUSICOFF1.JPG");
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK1.JPG");
    s.Over(f.MuteWave);
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK2.JPG");
    EXPECT_EQ(s.Of(f.MusicOn), "\\PICTURE\\MUSICOFF1.JPG");
    s.Over(f.MoreImages);  // the gallery button resets the sound switch only
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK1.JPG");
    EXPECT_EQ(s.Of(f.MusicOn), "\\PICTURE\\MUSICOFF1.JPG");
}

TEST(Hover, TheBackgroundRestoresEachSwatchToItsNormalOrSelectedPicture) {
    Started s;
    FormaMain& f = s.f;
    f.PaletteSelected[2] = 1;
    f.Paleta[2]->SetPicture(f.LoadAsset("\\PICTURE\\BOJE2_03.JPG"));  // as its own hover left it
    f.Paleta[9]->SetPicture(f.LoadAsset("\\PICTURE\\BOJE2_10.JPG"));
    s.Background();
    for (int swatch = 1; swatch <= 12; ++swatch) {
        const std::string nn = (swatch < 10 ? "0" : "") + std::to_string(swatch);
        EXPECT_EQ(s.Of(*f.Paleta[std::size_t(swatch - 1)]), (swatch == 3 ? "\\PICTURE\\BOJE3_" : "\\PICTURE\\BOJE1_") + nn + ".JPG");
    }
}

// Every button with a hover picture shows it only while it stands at its layout Top.
TEST(Hover, EachButtonLightsOnlyAtItsLayoutTop) {
    struct Case {
        const char* name;
        const char* normal;
        const char* hover;
    };
    const std::vector<Case> cases{
        {"MoreImages", "\\PICTURE\\MOREIMAGES1.JPG", "\\PICTURE\\MOREIMAGES2.JPG"},
        {"Rubber", "\\PICTURE\\GUMICA1.JPG", "\\PICTURE\\GUMICA2.JPG"},
        {"Papir", "\\PICTURE\\PAPIR1.JPG", "\\PICTURE\\PAPIR2.JPG"},
        {"MuteWave", "\\PICTURE\\ZVUCNIK1.JPG", "\\PICTURE\\ZVUCNIK2.JPG"},
        {"MusicOn", "\\PICTURE\\MUSICOFF2.JPG", "\\PICTURE\\MUSICOFF1.JPG"},
        {"Back", "\\PICTURE\\BACK1.JPG", "\\PICTURE\\BACK2.JPG"},
        {"Da", "\\PICTURE\\YES1.JPG", "\\PICTURE\\YES2.JPG"},
        {"Ne", "\\PICTURE\\NO1.JPG", "\\PICTURE\\NO2.JPG"},
        {"Zatvori", "\\PICTURE\\CLOSE1.JPG", "\\PICTURE\\CLOSE2.JPG"},
        {"Firma", "\\PICTURE\\CTRLRZEB1.JPG", "\\PICTURE\\CTRLRZEB2.JPG"},
        {"visit_site", "\\PICTURE\\VISIT1.JPG", "\\PICTURE\\VISIT2.JPG"},
    };
    for (const Case& c : cases) {
        Started s;
        Control& button = *s.f.window.Find(c.name);
        button.SetVisible(true);  // the overlay buttons and Back are hidden at start
        const float top = button.Top();
        button.SetTop(top + 1);
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.normal) << c.name << " moved off its place";
        button.SetTop(top);
        s.Over(button);
        EXPECT_EQ(s.Of(button), c.hover) << c.name;
    }
}

TEST(Hover, OnlyTheOverlayPicturesPutTheOverlayButtonsBack) {
    Started s;
    FormaMain& f = s.f;
    for (Control* c : {&f.Izlaz, &f.Da, &f.Ne}) c->SetVisible(true);
    s.Over(f.Da);
    s.Background();
    EXPECT_EQ(s.Of(f.Da), "\\PICTURE\\YES2.JPG") << "the background does not restore the prompt";
    s.program.MoveTo(f.Izlaz.Left() + 5, f.Izlaz.Top() + 5);
    EXPECT_EQ(s.Of(f.Da), "\\PICTURE\\YES1.JPG");

    for (Control* c : {&f.Izlaz, &f.Da, &f.Ne}) c->SetVisible(false);
    for (Control* c : {&f.Registered, &f.Zatvori, &f.Firma, &f.visit_site}) c->SetVisible(true);
    for (Control* c : {&f.Zatvori, &f.Firma, &f.visit_site}) s.Over(*c);
    s.program.MoveTo(f.Registered.Left() + 5, f.Registered.Top() + 240);
    EXPECT_EQ(s.Of(f.Zatvori), "\\PICTURE\\CLOSE1.JPG");
    EXPECT_EQ(s.Of(f.Firma), "\\PICTURE\\CTRLRZEB1.JPG");
    EXPECT_EQ(s.Of(f.visit_site), "\\PICTURE\\VISIT1.JPG");
}

TEST(Hover, TheCanvasResetsTheButtonsButNeitherTheSwatchesNorBack) {
    Started s;
    FormaMain& f = s.f;
    for (Control* c : {&f.MoreImages, &f.Rubber, &f.MuteWave, &f.MusicOn}) s.Over(*c);
    f.Papir.SetPicture(f.LoadAsset("\\PICTURE\\PAPIR2.JPG"));
    f.Back.SetPicture(f.LoadAsset("\\PICTURE\\BACK2.JPG"));
    f.Paleta[0]->SetPicture(f.LoadAsset("\\PICTURE\\BOJE2_01.JPG"));
    f.Slika_MouseMove_Reset();
    EXPECT_EQ(s.Of(f.MoreImages), "\\PICTURE\\MOREIMAGES1.JPG");
    EXPECT_EQ(s.Of(f.Rubber), "\\PICTURE\\GUMICA1.JPG");
    EXPECT_EQ(s.Of(f.Papir), "\\PICTURE\\PAPIR1.JPG");
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK1.JPG");
    EXPECT_EQ(s.Of(f.MusicOn), "\\PICTURE\\MUSICOFF2.JPG");
    EXPECT_EQ(s.Of(f.Back), "\\PICTURE\\BACK2.JPG");
    EXPECT_EQ(s.Of(*f.Paleta[0]), "\\PICTURE\\BOJE2_01.JPG");

    s.Over(f.Rubber);
    f.Slika.SetTop(30);
    f.Slika_MouseMove_Reset();
    EXPECT_EQ(s.Of(f.Rubber), "\\PICTURE\\GUMICA2.JPG") << "a canvas off its place resets nothing";
}

TEST(Hover, OnTheGalleryTheBackgroundAlsoResetsTheLitThumbnailAndTheHiddenButtons) {
    Started s;
    FormaMain& f = s.f;
    s.Over(f.MoreImages);
    s.program.ClickOn(f.MoreImages);
    EXPECT_EQ(s.Of(f.MoreImages), "\\PICTURE\\MOREIMAGES2.JPG") << "hidden in its hover picture";
    s.Over(*f.Galerija[5]);
    s.Over(f.Back);
    s.Background();
    EXPECT_EQ(s.Of(*f.Galerija[5]), "\\PICTURE\\GALERIJA1BELE_19.JPG");
    EXPECT_EQ(s.Of(f.Back), "\\PICTURE\\BACK1.JPG");
    EXPECT_EQ(s.Of(f.MoreImages), "\\PICTURE\\MOREIMAGES1.JPG");
}

// The background loads its pictures in a fixed order and stops at the first it cannot read:
// MoreImages, the swatches, Rubber, Papir, Back, the lit thumbnail, MuteWave, MusicOn.
TEST(Hover, AMissingPictureEndsTheBackgroundResetAtThatStep) {
    Started s(test::ProgramDirectory::Assets::Copied);
    FormaMain& f = s.f;
    for (Control* c : {&f.MoreImages, &f.Papir, &f.MuteWave}) s.Over(*c);
    f.Paleta[11]->SetPicture(f.LoadAsset("\\PICTURE\\BOJE2_12.JPG"));
    std::filesystem::remove(s.program.directory.File("PICTURE/BACK1.JPG"));
    s.Background();
    EXPECT_EQ(s.Of(f.MoreImages), "\\PICTURE\\MOREIMAGES1.JPG");
    EXPECT_EQ(s.Of(*f.Paleta[11]), "\\PICTURE\\BOJE1_12.JPG");
    EXPECT_EQ(s.Of(f.Papir), "\\PICTURE\\PAPIR1.JPG");
    EXPECT_EQ(s.Of(f.MuteWave), "\\PICTURE\\ZVUCNIK2.JPG") << "after the missing picture nothing loads";
}

}  // namespace
}  // namespace cg
