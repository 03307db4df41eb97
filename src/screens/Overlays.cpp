// The exit prompt (Ctrl+X) and the about panel (Ctrl+R): picture boxes laid over whichever screen
// is current, which is frozen underneath them so only the overlay's buttons respond. No variable
// says an overlay is open; the visibility of its controls is the only record.
#include <initializer_list>
#include <string_view>

#include "main/FormaMain.h"
#include "system/FileUrl.h"
#include "system/Shell.h"
#include "toolkit/PathResolver.h"

namespace cg {
namespace {

// The two pages the about panel links to. Both ship beside the program, so the links work
// without a network: the product's page for parents and the page about its makers.
constexpr std::string_view kProductPage = "\\WEB\\index.html";
constexpr std::string_view kMakerPage = "\\WEB\\maker.html";

// The freeze and unfreeze routines of each screen, by ActiveScreen (0 main, 1 gallery).
struct ScreenFreeze {
    void (FormaMain::*freeze)();
    void (FormaMain::*unfreeze)();
};
constexpr ScreenFreeze kScreenFreeze[] = {
    {&FormaMain::glavni_ekran_zamrznut, &FormaMain::glavni_ekran_odmrznut},
    {&FormaMain::galerijski_ekran_zamrznut, &FormaMain::galerijski_ekran_odmrznut},
};

// Which screen is meant is read again at every open and close: the gallery's Back button stays
// live under an overlay, so the screen can change while one is showing.
const ScreenFreeze* CurrentScreen(const FormaMain& form) {
    const int screen = form.sys.ActiveScreen;
    return screen == 0 || screen == 1 ? &kScreenFreeze[screen] : nullptr;
}

void FreezeCurrentScreen(FormaMain& form) {
    if (const ScreenFreeze* s = CurrentScreen(form)) (form.*(s->freeze))();
}

void UnfreezeCurrentScreen(FormaMain& form) {
    if (const ScreenFreeze* s = CurrentScreen(form)) (form.*(s->unfreeze))();
}

void SetAllVisible(std::initializer_list<PictureBox*> controls, bool visible) {
    for (PictureBox* control : controls) control->SetVisible(visible);
}

// Minimises first, so the browser comes up in front of the desktop rather than behind the
// full-screen window; the address is handed over and no result is looked at.
void OpenWebPage(FormaMain& form, std::string_view page) {
    form.window.Minimize();
    form.services.shell.OpenUrl(FileUrl(ResolvePath(form.AppDir + std::string(page))));
}

}  // namespace

void FormaMain::WireOverlays() {
    Ne.Click = [this] { Ne_Click(); };
    Zatvori.Click = [this] { Zatvori_Click(); };
    visit_site.Click = [this] { visit_site_Click(); };
    Firma.Click = [this] { Firma_Click(); };
}

void FormaMain::ShowExitPrompt() {
    FreezeCurrentScreen(*this);
    SetAllVisible({&Izlaz, &Da, &Ne}, true);
}

void FormaMain::ShowAboutPanel() {
    FreezeCurrentScreen(*this);
    SetAllVisible({&Registered, &visit_site, &Firma, &Zatvori}, true);
}

void FormaMain::Ne_Click() {
    SetAllVisible({&Da, &Ne, &Izlaz}, false);
    UnfreezeCurrentScreen(*this);
}

void FormaMain::Zatvori_Click() {
    SetAllVisible({&Registered, &visit_site, &Firma, &Zatvori}, false);
    UnfreezeCurrentScreen(*this);
}

void FormaMain::visit_site_Click() { OpenWebPage(*this, kProductPage); }

void FormaMain::Firma_Click() { OpenWebPage(*this, kMakerPage); }

}  // namespace cg
