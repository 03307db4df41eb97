#include <string>

#include "main/FormaMain.h"
#include "toolkit/Colour.h"

namespace cg {
namespace {

// One row per swatch, left to right. `control` indexes FormaMain::Paleta, `slot` is the swatch's
// PaletteSelected flag (1-based, as the flags are numbered), `nn` names its three pictures
// BOJE1_nn (normal), BOJE2_nn (highlight) and BOJE3_nn (selected).
struct Swatch {
    int control;
    Pixel colour;  // 0x00BBGGRR
    const char* sound;
    int slot;
    const char* nn;
};

constexpr Swatch kSwatches[FormaMain::kSwatchCount] = {
    {0, Rgb(255, 0, 0), "\\SOUND\\CRVENA.WAV", 1, "01"},          // PaletaCrvena
    {1, Rgb(52, 204, 103), "\\SOUND\\ZELENA.WAV", 2, "02"},       // PaletaZelena
    {2, Rgb(255, 255, 0), "\\SOUND\\ZUTA.WAV", 3, "03"},          // PaletaZuta
    {3, Rgb(0, 204, 255), "\\SOUND\\SVPLAVA.WAV", 4, "04"},       // PaletaSvPlava
    {4, Rgb(255, 102, 0), "\\SOUND\\ORANZ.WAV", 5, "05"},         // PaletaOranz
    {5, Rgb(204, 51, 255), "\\SOUND\\LJUBICASTA.WAV", 6, "06"},   // PaletaLjubicasta
    {6, Rgb(178, 178, 178), "\\SOUND\\SIVA.WAV", 7, "07"},        // PaletaSiva
    {7, Rgb(255, 255, 255), "\\SOUND\\TAMNOZUTA.WAV", 8, "08"},   // PaletaTamnozuta: the white disc
    {8, Rgb(204, 103, 51), "\\SOUND\\BRAON.WAV", 9, "09"},        // PaletaBraon
    {9, Rgb(0, 0, 255), "\\SOUND\\PLAVA.WAV", 10, "10"},          // PaletaPlava
    {10, Rgb(30, 30, 30), "\\SOUND\\CRNA.WAV", 11, "11"},         // PaletaCrna: not an outline colour
    {11, Rgb(255, 0, 255), "\\SOUND\\PINK.WAV", 12, "12"},        // PaletaPink
};

// The swatches a pointer entering swatch s puts back, left one first; -1 where the row ends.
constexpr int kNeighbours[FormaMain::kSwatchCount][2] = {
    {-1, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 10}, {9, 11}, {10, -1},
};

enum class Look : char { Normal = '1', Highlight = '2', Selected = '3' };

bool IsSelected(const FormaMain& form, const Swatch& swatch) {
    return form.PaletteSelected[std::size_t(swatch.slot - 1)] == 1;
}

// Loads one of the swatch's three pictures; the selected one wins over `look` while it is chosen.
void Show(FormaMain& form, const Swatch& swatch, Look look) {
    if (IsSelected(form, swatch)) look = Look::Selected;
    const std::string literal = std::string("\\PICTURE\\BOJE") + char(look) + "_" + swatch.nn + ".JPG";
    form.Paleta[std::size_t(swatch.control)]->SetPicture(form.LoadAsset(literal));
}

}  // namespace

void FormaMain::WirePalette() {
    for (int s = 0; s < kSwatchCount; ++s) {
        PictureBox& swatch = *Paleta[std::size_t(kSwatches[s].control)];
        swatch.Click = [this, s] { Paleta_Click(s); };
        swatch.MouseMove = [this, s](int, int, float, float) { Paleta_MouseMove(s); };
    }
}

void FormaMain::Paleta_Click(int s) {
    if (s < 0 || s >= kSwatchCount) return;
    const Swatch& swatch = kSwatches[s];
    // Colour, sound and flags come first: a picture that fails to load ends the handler with the
    // new colour already chosen.
    sys.CurrentColor = std::int32_t(swatch.colour);
    PlaySoundEffect(swatch.sound);
    gasi_boje_3_faze();
    PaletteSelected[std::size_t(swatch.slot - 1)] = 1;
    for (const Swatch& t : kSwatches) Show(*this, t, Look::Normal);
}

void FormaMain::Paleta_MouseMove(int s) {
    if (s < 0 || s >= kSwatchCount) return;
    Show(*this, kSwatches[s], Look::Highlight);
    for (int n : kNeighbours[s])
        if (n >= 0) Show(*this, kSwatches[n], Look::Normal);
}

void FormaMain::gasi_boje_3_faze() { PaletteSelected.fill(0); }

}  // namespace cg
