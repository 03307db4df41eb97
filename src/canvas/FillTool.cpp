#include "canvas/PointerRounding.h"
#include "main/FormaMain.h"

namespace cg {
namespace {

constexpr const char* kFillSound = "\\SOUND\\SVPLAVA.WAV";

// The pages' outlines are black, and the darkest reds (1, 0, 0) .. (9, 0, 0) count with them: a
// press on such a pixel never fills. The palette's black is (30, 30, 30), so areas the child
// painted black stay fillable.
bool IsOutlineColour(std::int32_t colour) { return colour >= 0 && colour <= 9; }

}  // namespace

void FormaMain::WireCanvas() {
    Slika.MouseDown = [this](int button, int shift, float x, float y) { Slika_MouseDown(button, shift, x, y); };
    Slika.MouseMove = [this](int button, int shift, float x, float y) { Slika_MouseMove(button, shift, x, y); };
    kapljica.Click = [this] { kapljica_Click(); };
    olovka.Click = [this] { olovka_Click(); };
}

void FormaMain::Slika_MouseDown(int button, int, float x, float y) {
    // Every press, with either tool, is where a pencil stroke would start.
    sys.LastX = RoundHalfEven(x);
    sys.LastY = RoundHalfEven(y);
    if (FillToolActive == 0) return;
    if (button == kLeftButton) {
        Slika.SetFillColor(Pixel(sys.CurrentColor));
        const std::int32_t seed = Slika.Point(sys.LastX, sys.LastY);
        if (IsOutlineColour(seed)) return;  // no fill and no sound
        Slika.FloodFill(sys.LastX, sys.LastY, Pixel(seed));
    }
    // The splash also answers a right or middle press, which fills nothing.
    PlaySoundEffect(kFillSound);
}

}  // namespace cg
