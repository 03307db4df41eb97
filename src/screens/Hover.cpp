// Roll-over pictures. The platform tells nobody when the pointer leaves a control, so a button's
// own mouse move shows its hover picture and whatever lies around it (the window background, the
// canvas, a neighbouring button, an overlay's picture) puts it back to normal. Which handler
// resets which control is a table; the resets are deliberately not symmetric.
#include <array>
#include <string>
#include <string_view>

#include "main/FormaMain.h"

namespace cg {
namespace {

// What a hover step loads a picture into.
enum class Target {
    None,  // ends a row
    MoreImages, Rubber, Papir, MuteWave, MusicOn, Back, Da, Ne, Zatvori, Firma, visit_site,
    Swatches,       // the twelve swatches, each its normal or selected picture
    LitThumbnail,   // the last lit thumbnail back to white, while the gallery is current
};

enum class Face { Normal, Hover };

struct PicturePair {
    std::string_view normal, hover;
};

// The two switches show the pair of their current state; in the "off" pairs the numbering runs
// the other way round (the 2 picture is the normal one).
constexpr PicturePair kSoundOnPair{"\\PICTURE\\ZVUCNIK1.JPG", "\\PICTURE\\ZVUCNIK2.JPG"};
constexpr PicturePair kSoundOffPair{"\\PICTURE\\SOUNDOFF2.JPG", "\\PICTURE\\SOUNDOFF1.JPG"};
constexpr PicturePair kMusicPlayingPair{"\\PICTURE\\MUZIKA1.JPG", "\\PICTURE\\MUZIKA2.JPG"};
constexpr PicturePair kMusicStoppedPair{"\\PICTURE\\MUSICOFF2.JPG", "\\PICTURE\\MUSICOFF1.JPG"};

PicturePair PairOf(const FormaMain& form, Target target) {
    switch (target) {
        case Target::MoreImages: return {"\\PICTURE\\MOREIMAGES1.JPG", "\\PICTURE\\MOREIMAGES2.JPG"};
        case Target::Rubber: return {"\\PICTURE\\GUMICA1.JPG", "\\PICTURE\\GUMICA2.JPG"};
        case Target::Papir: return {"\\PICTURE\\PAPIR1.JPG", "\\PICTURE\\PAPIR2.JPG"};
        case Target::MuteWave: return form.sys.SoundOn == 1 ? kSoundOnPair : kSoundOffPair;
        case Target::MusicOn: return form.sys.MusicStopped == 0 ? kMusicPlayingPair : kMusicStoppedPair;
        case Target::Back: return {"\\PICTURE\\BACK1.JPG", "\\PICTURE\\BACK2.JPG"};
        case Target::Da: return {"\\PICTURE\\YES1.JPG", "\\PICTURE\\YES2.JPG"};
        case Target::Ne: return {"\\PICTURE\\NO1.JPG", "\\PICTURE\\NO2.JPG"};
        case Target::Zatvori: return {"\\PICTURE\\CLOSE1.JPG", "\\PICTURE\\CLOSE2.JPG"};
        case Target::Firma: return {"\\PICTURE\\CTRLRZEB1.JPG", "\\PICTURE\\CTRLRZEB2.JPG"};
        case Target::visit_site: return {"\\PICTURE\\VISIT1.JPG", "\\PICTURE\\VISIT2.JPG"};
        default: return {};
    }
}

Control& ControlOf(FormaMain& form, Target target) {
    switch (target) {
        case Target::MoreImages: return form.MoreImages;
        case Target::Rubber: return form.Rubber;
        case Target::Papir: return form.Papir;
        case Target::MuteWave: return form.MuteWave;
        case Target::MusicOn: return form.MusicOn;
        case Target::Back: return form.Back;
        case Target::Da: return form.Da;
        case Target::Ne: return form.Ne;
        case Target::Zatvori: return form.Zatvori;
        case Target::Firma: return form.Firma;
        default: return form.visit_site;
    }
}

// Whose mouse move a row belongs to.
enum class Owner { Window, MoreImages, MuteWave, MusicOn, Rubber, Papir, Back, Izlaz, Da, Ne, Registered, Zatvori, Firma, visit_site, Slika };

struct Step {
    Target target = Target::None;
    Face face = Face::Normal;
};

constexpr float kUnguarded = -1;  // no control of the window has a negative layout Top

// A handler with a guard does nothing unless its own control still stands at its layout Top.
struct HoverRow {
    Owner owner;
    float guardTop;
    std::array<Step, 8> steps;
};

constexpr Face N = Face::Normal;
constexpr Face H = Face::Hover;
using enum Target;

// clang-format off
constexpr std::array<HoverRow, 15> kHoverTable{{
    {Owner::Window,     kUnguarded, {{{MoreImages, N}, {Swatches, N}, {Rubber, N}, {Papir, N}, {Back, N}, {LitThumbnail, N}, {MuteWave, N}, {MusicOn, N}}}},
    {Owner::MoreImages, 241,        {{{MoreImages, H}, {Rubber, N}, {Papir, N}, {MuteWave, N}}}},
    {Owner::MuteWave,   485,        {{{MuteWave, H}, {Rubber, N}, {Papir, N}}}},
    {Owner::MusicOn,    485,        {{{MusicOn, H}, {Rubber, N}, {Papir, N}, {MuteWave, N}}}},
    {Owner::Rubber,     412,        {{{Rubber, H}, {Papir, N}}}},
    {Owner::Papir,      412,        {{{Papir, H}, {Rubber, N}}}},
    {Owner::Back,       0,          {{{Back, H}}}},
    {Owner::Izlaz,      kUnguarded, {{{Da, N}, {Ne, N}}}},
    {Owner::Da,         409,        {{{Da, H}}}},
    {Owner::Ne,         409,        {{{Ne, H}}}},
    {Owner::Registered, kUnguarded, {{{Zatvori, N}, {Firma, N}, {visit_site, N}}}},
    {Owner::Zatvori,    269,        {{{Zatvori, H}}}},
    {Owner::Firma,      462,        {{{Firma, H}}}},
    {Owner::visit_site, 395,        {{{visit_site, H}}}},
    {Owner::Slika,      29,         {{{MoreImages, N}, {Rubber, N}, {Papir, N}, {MuteWave, N}, {MusicOn, N}}}},
}};
// clang-format on

const HoverRow& RowOf(Owner owner) {
    for (const HoverRow& row : kHoverTable)
        if (row.owner == owner) return row;
    return kHoverTable.front();
}

Control& OwnerControl(FormaMain& form, Owner owner) {
    switch (owner) {
        case Owner::MoreImages: return form.MoreImages;
        case Owner::MuteWave: return form.MuteWave;
        case Owner::MusicOn: return form.MusicOn;
        case Owner::Rubber: return form.Rubber;
        case Owner::Papir: return form.Papir;
        case Owner::Back: return form.Back;
        case Owner::Izlaz: return form.Izlaz;
        case Owner::Da: return form.Da;
        case Owner::Ne: return form.Ne;
        case Owner::Registered: return form.Registered;
        case Owner::Zatvori: return form.Zatvori;
        case Owner::Firma: return form.Firma;
        case Owner::visit_site: return form.visit_site;
        default: return form.Slika;
    }
}

std::string SwatchNormalPicture(const FormaMain& form, std::size_t swatch) {
    const char* kind = form.PaletteSelected[swatch] == 1 ? "BOJE3_" : "BOJE1_";
    const unsigned number = unsigned(swatch + 1);
    return std::string("\\PICTURE\\") + kind + char('0' + number / 10) + char('0' + number % 10) + ".JPG";
}

// Loads the row's pictures in order; the first picture that cannot be read ends the handler
// (the window's trap catches it), leaving the ones before it in place.
void RunHoverRow(FormaMain& form, Owner owner) {
    const HoverRow& row = RowOf(owner);
    if (row.guardTop != kUnguarded && OwnerControl(form, owner).Top() != row.guardTop) return;
    for (const Step& step : row.steps) {
        switch (step.target) {
            case Target::None: return;
            case Target::Swatches:
                for (std::size_t s = 0; s < FormaMain::kSwatchCount; ++s)
                    form.Paleta[s]->SetPicture(form.LoadAsset(SwatchNormalPicture(form, s)));
                break;
            case Target::LitThumbnail:
                if (form.sys.ActiveScreen == 1) form.mouse_move_galerija1_bele();
                break;
            default: {
                const PicturePair pair = PairOf(form, step.target);
                ControlOf(form, step.target).SetPicture(form.LoadAsset(step.face == Face::Hover ? pair.hover : pair.normal));
            }
        }
    }
}

}  // namespace

void FormaMain::WireHover() {
    window.MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    for (const HoverRow& row : kHoverTable) {
        if (row.owner == Owner::Window || row.owner == Owner::Slika) continue;  // the window's and the canvas's own handlers
        const Owner owner = row.owner;
        OwnerControl(*this, owner).MouseMove = [this, owner](int, int, float, float) { RunHoverRow(*this, owner); };
    }
}

void FormaMain::Form_MouseMove() { RunHoverRow(*this, Owner::Window); }

// The canvas's mouse move when it is not a pencil stroke.
void FormaMain::Slika_MouseMove_Reset() { RunHoverRow(*this, Owner::Slika); }

}  // namespace cg
