#include "canvas/WipeAnimation.h"
#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireWipe() {
    Rubber.Click = [this] { Rubber_Click(); };
    Papir.Click = [this] { Papir_Click(); };
}

// Sweeps the canvas white on the screen, then loads the blank sheet. The image keeps the old page
// through the whole sweep, so a blank sheet that cannot be loaded leaves it as it was.
void FormaMain::brisanje_slika() {
    Platform& platform = window.GetPlatform();
    const int pattern = ChooseWipePattern(wipeRandom, [&platform] { return platform.NowMs(); });
    PlaySoundEffect("\\SOUND\\LJUBICASTA.WAV");
    Slika.SetAutoRedraw(false);
    AnimateWipe(window, Slika, WipePatternNumber(pattern));
    Slika.SetAutoRedraw(true);
    Slika.SetPicture(LoadAsset("\\PICTURE\\00.GIF"));
}

void FormaMain::Rubber_Click() {
    brisanje_slika();
    // Page k is "\PICTURE\" + k as two digits + ".GIF".
    const int page = sys.CurrentPicture;
    const std::string literal = std::string("\\PICTURE\\") + char('0' + page / 10 % 10) + char('0' + page % 10) + ".GIF";
    Slika.SetPicture(LoadAsset(literal));
}

// Papir has no failure handling of its own: the Window enters it through the trap like every
// handler, so a blank sheet that cannot be loaded ends the click quietly.
void FormaMain::Papir_Click() { brisanje_slika(); }

}  // namespace cg
