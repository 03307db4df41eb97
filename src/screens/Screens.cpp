// The two screens of the window, the main (colouring) screen and the gallery, are sets of
// controls shown, hidden, frozen and unfrozen together. Each routine walks its set in the order
// of the tables below and runs under its own trap, so a caller goes on with its next step when
// one routine fails (in practice only a background picture that cannot be read).
#include <array>
#include <string_view>

#include "main/FormaMain.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

// How freezing takes a main-screen control out of reach while an overlay lies above it.
enum class Freeze { Disable, Hide };

struct MainScreenMember {
    std::string_view name;
    Freeze freeze;
};

// The main screen, in the order every routine walks it. The fresh-page button is the one control
// a freeze hides rather than disables.
constexpr std::array<MainScreenMember, 20> kMainScreen{{
    {"Slika", Freeze::Disable},
    {"MoreImages", Freeze::Disable},
    {"MuteWave", Freeze::Disable},
    {"MusicOn", Freeze::Disable},
    {"Rubber", Freeze::Disable},
    {"Papir", Freeze::Hide},
    {"kapljica", Freeze::Disable},
    {"olovka", Freeze::Disable},
    {"PaletaCrvena", Freeze::Disable},
    {"PaletaZelena", Freeze::Disable},
    {"PaletaZuta", Freeze::Disable},
    {"PaletaSvPlava", Freeze::Disable},
    {"PaletaOranz", Freeze::Disable},
    {"PaletaLjubicasta", Freeze::Disable},
    {"PaletaSiva", Freeze::Disable},
    {"PaletaTamnozuta", Freeze::Disable},
    {"PaletaBraon", Freeze::Disable},
    {"PaletaPlava", Freeze::Disable},
    {"PaletaCrna", Freeze::Disable},
    {"PaletaPink", Freeze::Disable},
}};

constexpr std::string_view kMainBackground = "\\PICTURE\\GLAVNA-1.JPG";
constexpr std::string_view kGalleryBackground = "\\PICTURE\\GALERIJA-1.JPG";

Control& Member(Window& window, std::string_view name) {
    Control* control = window.Find(std::string(name));
    if (control == nullptr) throw ToolkitError("the window has no " + std::string(name));
    return *control;
}

template <class Step>
void ForEachOnMainScreen(Window& window, Step step) {
    for (const MainScreenMember& member : kMainScreen) step(Member(window, member.name), member.freeze);
}

// The gallery screen: Back first, then the thumbnails in ascending order.
template <class Step>
void ForEachOnGalleryScreen(FormaMain& form, Step step) {
    step(form.Back);
    for (PictureBox* thumbnail : form.Galerija) step(*thumbnail);
}

}  // namespace

void FormaMain::WireScreens() {
    MoreImages.Click = [this] { MoreImages_Click(); };
    Back.Click = [this] { Back_Click(); };
}

void FormaMain::ugasi_glavni_ekran() {
    Trap([&] { ForEachOnMainScreen(window, [](Control& c, Freeze) { c.SetVisible(false); }); });
}

void FormaMain::upali_glavni_ekran() {
    Trap([&] { ForEachOnMainScreen(window, [](Control& c, Freeze) { c.SetVisible(true); }); });
}

void FormaMain::glavni_ekran_zamrznut() {
    Trap([&] {
        ForEachOnMainScreen(window, [](Control& c, Freeze freeze) {
            if (freeze == Freeze::Hide) c.SetVisible(false);
            else c.SetEnabled(false);
        });
    });
}

void FormaMain::glavni_ekran_odmrznut() {
    Trap([&] {
        ForEachOnMainScreen(window, [](Control& c, Freeze freeze) {
            if (freeze == Freeze::Hide) c.SetVisible(true);
            else c.SetEnabled(true);
        });
    });
}

// Back freezes with the thumbnails: left usable under an overlay, it would take the child to the
// main screen with the overlay still up and the thumbnails disabled on every later visit.
void FormaMain::galerijski_ekran_zamrznut() {
    Trap([&] { ForEachOnGalleryScreen(*this, [](Control& c) { c.SetEnabled(false); }); });
}

void FormaMain::galerijski_ekran_odmrznut() {
    Trap([&] { ForEachOnGalleryScreen(*this, [](Control& c) { c.SetEnabled(true); }); });
}

void FormaMain::galerijski_ekran_ugasi() {
    Trap([&] {
        ForEachOnGalleryScreen(*this, [](Control& c) { c.SetVisible(false); });
        window.SetBackground(LoadAsset(kMainBackground));
    });
}

// Shows the gallery's frame only; the thumbnails are placed and shown by the gallery itself.
void FormaMain::Prikazi_More_Images() {
    Trap([&] {
        Back.SetVisible(true);
        window.SetBackground(LoadAsset(kGalleryBackground));
    });
}

void FormaMain::MoreImages_Click() {
    ugasi_glavni_ekran();
    Prikazi_More_Images();
    Galerijske_pozicije();
    Prikaz_Prve_Galerije();  // makes the gallery the current screen
}

// Back to the main screen without touching the page on the canvas.
void FormaMain::Back_Click() {
    galerijski_ekran_ugasi();
    upali_glavni_ekran();
    sys.ActiveScreen = 0;
}

}  // namespace cg
