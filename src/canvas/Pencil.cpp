#include "canvas/PointerRounding.h"
#include "main/FormaMain.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

// What choosing a tool shows: the two buttons' pictures and the pointer over the canvas.
struct ToolLook {
    std::int16_t fillToolActive;
    const char* olovkaPicture;
    const char* kapljicaPicture;
    const char* canvasPointer;
};

constexpr ToolLook kFillTool{-1, "\\PICTURE\\OLOVKA2.JPG", "\\PICTURE\\KAPLJICA1.JPG", "\\PICTURE\\KANTICA8.ICO"};
constexpr ToolLook kPencil{0, "\\PICTURE\\OLOVKA1.JPG", "\\PICTURE\\KAPLJICA2.JPG", "\\PICTURE\\CETKA.ICO"};

// The tool is switched before anything is loaded, so a missing picture or pointer file still
// leaves the chosen tool working; the trap ends the rest quietly (the pointer files are not
// among the files checked at start).
void ChooseTool(FormaMain& form, const ToolLook& tool) {
    form.FillToolActive = tool.fillToolActive;
    Trap([&] {
        form.olovka.SetPicture(form.LoadAsset(tool.olovkaPicture));
        form.kapljica.SetPicture(form.LoadAsset(tool.kapljicaPicture));
        form.Slika.SetMouseIcon(form.LoadAsset(tool.canvasPointer));
    });
}

}  // namespace

void FormaMain::kapljica_Click() { ChooseTool(*this, kFillTool); }
void FormaMain::olovka_Click() { ChooseTool(*this, kPencil); }

void FormaMain::Slika_MouseMove(int button, int shift, float x, float y) {
    (void)shift;
    // The left button alone with the pencil draws; any other combination is an ordinary move.
    if (button == kLeftButton && FillToolActive == 0) {
        Slika.SetForeColor(Pixel(sys.CurrentColor));
        Slika.Line(sys.LastX, sys.LastY, x, y);
        sys.LastX = RoundHalfEven(x);
        sys.LastY = RoundHalfEven(y);
        return;
    }
    Slika_MouseMove_Reset();
}

}  // namespace cg
