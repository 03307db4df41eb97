// The gallery: 25 thumbnails on a 5 x 5 grid, the one under the pointer lit, a click putting its
// page on the canvas. The 25 hover handlers and the 25 click handlers are one routine each, over
// the thumbnail number k (1 to 25, left to right, then top to bottom).
#include <array>
#include <cstdio>
#include <string>

#include "main/FormaMain.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

constexpr int kColumns = 5;
// The second step is 143, not 144: the artwork's grid is drawn that way.
constexpr std::array<float, kColumns> kColumnLeft{54, 198, 341, 485, 629};
constexpr float kFirstRowTop = 48;
constexpr float kRowStep = 137;

constexpr int RowOf(int k) { return (k - 1) / kColumns; }
constexpr int ColumnOf(int k) { return (k - 1) % kColumns; }
constexpr float GridLeft(int k) { return kColumnLeft[std::size_t(ColumnOf(k))]; }
constexpr float GridTop(int k) { return kFirstRowTop + kRowStep * float(RowOf(k)); }
// The thumbnail pictures are numbered on a grid of their own: 2 per column, 18 per row.
constexpr int PictureNumber(int k) { return 18 * RowOf(k) + 2 * ColumnOf(k) + 1; }

std::string TwoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string NormalPicture(int k) { return "\\PICTURE\\GALERIJA1BELE_" + TwoDigits(PictureNumber(k)) + ".JPG"; }
std::string LitPicture(int k) { return "\\PICTURE\\GALERIJA1ZUTE_" + TwoDigits(PictureNumber(k)) + ".JPG"; }
std::string PagePicture(int k) { return "\\PICTURE\\" + TwoDigits(k) + ".GIF"; }

bool IsThumbnail(int k) { return k >= 1 && k <= FormaMain::kThumbnailCount; }

}  // namespace

void FormaMain::WireGallery() {
    for (int k = 1; k <= kThumbnailCount; ++k) {
        PictureBox& thumbnail = *Galerija[std::size_t(k - 1)];
        thumbnail.MouseMove = [this, k](int, int, float, float) { Galerija_MouseMove(k); };
        thumbnail.Click = [this, k] { Galerija_Click(k); };
    }
}

void FormaMain::Galerijske_pozicije() {
    Trap([&] {
        for (int k = 1; k <= kThumbnailCount; ++k) {
            Galerija[std::size_t(k - 1)]->SetLeft(GridLeft(k));
            Galerija[std::size_t(k - 1)]->SetTop(GridTop(k));
        }
    });
}

// Every visit starts with all thumbnails white; a picture that cannot be read leaves that
// thumbnail and the ones after it hidden, and Back still leads out.
void FormaMain::Prikaz_Prve_Galerije() {
    Trap([&] {
        sys.ActiveScreen = 1;
        for (int k = 1; k <= kThumbnailCount; ++k) {
            PictureBox& thumbnail = *Galerija[std::size_t(k - 1)];
            thumbnail.SetPicture(LoadAsset(NormalPicture(k)));
            thumbnail.SetVisible(true);
        }
    });
}

// Lights thumbnail k and puts the one lit before back to white. A thumbnail that is not on its
// grid row (never placed) does not light.
void FormaMain::Galerija_MouseMove(int k) {
    PictureBox& thumbnail = *Galerija[std::size_t(k - 1)];
    if (sys.ActiveScreen != 1 || thumbnail.Top() != GridTop(k)) return;
    thumbnail.SetPicture(LoadAsset(LitPicture(k)));
    const int previous = HighlightedThumbnail;
    if (previous != k && IsThumbnail(previous)) Galerija[std::size_t(previous - 1)]->SetPicture(LoadAsset(NormalPicture(previous)));
    HighlightedThumbnail = std::int16_t(k);
}

// The window's own mouse move puts the last lit thumbnail back to white. The number is kept, so
// every later move reloads the same white picture.
void FormaMain::mouse_move_galerija1_bele() {
    const int lit = HighlightedThumbnail;
    if (IsThumbnail(lit)) Galerija[std::size_t(lit - 1)]->SetPicture(LoadAsset(NormalPicture(lit)));
}

// A page that cannot be read ends the click at once: the gallery stays and the canvas keeps its
// page.
void FormaMain::Galerija_Click(int k) {
    if (sys.ActiveScreen == 1) {
        Slika.SetPicture(LoadAsset(PagePicture(k)));
        sys.CurrentPicture = std::int16_t(k);
        sys.ActiveScreen = 0;
    }
    galerijski_ekran_ugasi();
    upali_glavni_ekran();
}

}  // namespace cg
