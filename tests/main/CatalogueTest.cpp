#include "main/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::TestProgram;

TEST(Catalogue, HoldsEveryControlOnceWithItsTabOrder) {
    std::set<std::string_view> names;
    std::set<int> tabs;
    int boxes = 0;
    for (const auto& e : kControlCatalogue) {
        names.insert(e.name);
        if (e.tabIndex >= 0) tabs.insert(e.tabIndex);
        boxes += e.kind == ControlKind::PictureBox || e.kind == ControlKind::Canvas;
    }
    EXPECT_EQ(names.size(), 56u);
    EXPECT_EQ(boxes, 54);
    EXPECT_EQ(tabs.size(), 55u);  // 0 .. 54 except the timer's
}

TEST(Catalogue, AtCreationOnlyTheMainScreenIsVisible) {
    TestProgram program;
    const std::set<std::string> expected{"Slika", "MoreImages", "MuteWave", "MusicOn", "Rubber", "Papir", "olovka",
                                         "kapljica", "PaletaCrvena", "PaletaZelena", "PaletaZuta", "PaletaSvPlava",
                                         "PaletaOranz", "PaletaLjubicasta", "PaletaSiva", "PaletaTamnozuta",
                                         "PaletaBraon", "PaletaPlava", "PaletaCrna", "PaletaPink"};
    std::set<std::string> visible;
    for (const auto& c : program.form->window.Controls())
        if (c->Visible() && c->IsPointerTarget()) visible.insert(c->Name());
    EXPECT_EQ(visible, expected);
    EXPECT_FALSE(program.form->tmrRepeat.Enabled());
    EXPECT_FALSE(program.form->lblPlay.Visible());
    EXPECT_EQ(program.form->window.Focus(), &program.form->Slika);
}

TEST(Catalogue, ControlsSitWhereTheLayoutPutsThem) {
    TestProgram program;
    const FormaMain& f = *program.form;
    struct Place {
        const Control& control;
        float left, top;
        int width, height;
    };
    for (const Place& p : {Place{f.Slika, 30, 29, 750, 600}, Place{f.MusicOn, 919, 485, 78, 78}, Place{*f.Paleta[11], 932, 675, 84, 85},
                           Place{f.Da, 368, 409, 107, 50}, Place{f.Izlaz, 312, 259, 400, 250}, Place{*f.Galerija[0], 800, 0, 131, 122}}) {
        SCOPED_TRACE(p.control.Name());
        EXPECT_EQ(p.control.Left(), p.left);
        EXPECT_EQ(p.control.Top(), p.top);
        EXPECT_EQ(p.control.Width(), p.width);
        EXPECT_EQ(p.control.Height(), p.height);
    }
}

TEST(Catalogue, ThePromptsYesButtonLiesAboveThePromptAndTheCanvas) {
    TestProgram program;
    FormaMain& f = *program.form;
    for (Control* c : {&f.Izlaz, &f.Da, &f.Ne}) c->SetVisible(true);
    EXPECT_EQ(f.window.HitTest(400, 430), &f.Da);
    int yes = 0;
    f.Da.Click = [&] { ++yes; };
    program.Click(400, 430);
    EXPECT_EQ(yes, 1);
}

TEST(Catalogue, PointersFollowTheControlUnderThem) {
    TestProgram program;
    FormaMain& f = *program.form;
    program.MoveOver(*f.Paleta[3]);
    EXPECT_EQ(program.platform.pointer, CursorKind::C);
    program.MoveOver(f.olovka);
    EXPECT_EQ(program.platform.pointer, CursorKind::B);
    program.MoveOver(f.Slika);
    EXPECT_EQ(program.platform.pointer, CursorKind::D);
    program.MoveTo(1020, 5);
    EXPECT_EQ(program.platform.pointer, CursorKind::A);
    f.Izlaz.SetVisible(true);
    program.MoveTo(320, 270);
    EXPECT_EQ(program.platform.pointer, CursorKind::Standard);
}

TEST(Catalogue, StartPicturesComeFromTheirFiles) {
    TestProgram program;
    const FormaMain& f = *program.form;
    auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(endsWith(f.MusicOn.PicturePath(), "\\PICTURE\\MUSICOFF2.JPG"));
    EXPECT_TRUE(endsWith(f.Paleta[11]->PicturePath(), "\\PICTURE\\BOJE1_12.JPG"));
    EXPECT_TRUE(endsWith(f.Slika.PicturePath(), "\\PICTURE\\01.GIF"));
    EXPECT_TRUE(endsWith(f.window.BackgroundPath(), "\\PICTURE\\GLAVNA-1.JPG"));
    EXPECT_EQ(f.Galerija[0]->PicturePath(), "");
    EXPECT_EQ(f.Slika.Point(0, 0), 0xFFFFFF);  // a page: white around the drawing
}

}  // namespace
}  // namespace cg
