#include "main/FormaMain.h"

#include <unistd.h>

#include "audio/MusicSystem.h"
#include "main/AppDirectory.h"
#include "main/Catalogue.h"
#include "system/Shell.h"
#include "toolkit/PathResolver.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"

namespace cg {
namespace {

template <class T>
T& Named(Window& window, const std::string& name) {
    Control* control = window.Find(name);
    if (control == nullptr) throw ToolkitError("the catalogue has no " + name);
    return static_cast<T&>(*control);
}

Window& Built(Window& window, const std::string& programDirectory) {
    BuildControls(window, programDirectory);
    return window;
}

constexpr std::array<const char*, FormaMain::kSwatchCount> kSwatchNames{
    "PaletaCrvena", "PaletaZelena", "PaletaZuta",  "PaletaSvPlava", "PaletaOranz", "PaletaLjubicasta",
    "PaletaSiva",   "PaletaTamnozuta", "PaletaBraon", "PaletaPlava", "PaletaCrna",  "PaletaPink"};

}  // namespace

FormaMain::FormaMain(Services s)
    : services(s),
      window(s.platform),
      Papir(Named<PictureBox>(Built(window, s.applicationDirectory), "Papir")),
      Rubber(Named<PictureBox>(window, "Rubber")),
      olovka(Named<PictureBox>(window, "olovka")),
      kapljica(Named<PictureBox>(window, "kapljica")),
      tmrRepeat(Named<Timer>(window, "tmrRepeat")),
      PrintPict(Named<PictureBox>(window, "PrintPict")),
      Back(Named<PictureBox>(window, "Back")),
      Ne(Named<PictureBox>(window, "Ne")),
      Da(Named<PictureBox>(window, "Da")),
      Izlaz(Named<PictureBox>(window, "Izlaz")),
      Zatvori(Named<PictureBox>(window, "Zatvori")),
      Firma(Named<PictureBox>(window, "Firma")),
      visit_site(Named<PictureBox>(window, "visit_site")),
      Registered(Named<PictureBox>(window, "Registered")),
      MoreImages(Named<PictureBox>(window, "MoreImages")),
      MuteWave(Named<PictureBox>(window, "MuteWave")),
      MusicOn(Named<PictureBox>(window, "MusicOn")),
      Slika(Named<Canvas>(window, "Slika")),
      lblPlay(Named<Label>(window, "lblPlay")) {
    for (int k = 1; k <= kThumbnailCount; ++k) Galerija[std::size_t(k - 1)] = &Named<PictureBox>(window, "Galerija" + std::to_string(k));
    for (std::size_t s = 0; s < kSwatchCount; ++s) Paleta[s] = &Named<PictureBox>(window, kSwatchNames[s]);
    WireMain();
    WireShortcuts();
    WireScreens();
    WireOverlays();
    WireHover();
    WireGallery();
    WirePalette();
    WireCanvas();
    WireWipe();
    WireAudio();
    WireSoundEffects();
}

FormaMain::~FormaMain() = default;

PictureRef FormaMain::LoadAsset(std::string_view literal) const { return LoadPicture(AssetPath(literal)); }

void FormaMain::WireMain() {
    window.Unload = [this] { Form_Unload(); };
    Da.Click = [this] { Da_Click(); };
}

void FormaMain::Form_Load() {
    Trap([&] {
        // 1. The keyboard filter; a refusal is not a failure.
        KeyboardHook = InstallKeyboardFilter();
        // 2.-4. The directories, and the asset directory as the current one.
        const std::string directory = services.applicationDirectory;
        AppDir = FormAppDir(directory);
        sys.AssetDir = FormAssetDir(directory);
        if (::chdir(ResolvePath(sys.AssetDir).c_str()) != 0) throw ToolkitError("cannot enter " + sys.AssetDir);
        // 5.-6.
        FillToolActive = -1;
        window.SetVisible(false);
        // 7. The companion program. One that cannot be started is no reason to leave the child
        // with a black crayon and no sound, so start-up goes on.
        Trap([&] { services.shell.StartProgram(sys.AssetDir + "\\DOVUVU.EXE", 1); });
        // 8.-10.
        Pause(window);
        window.SetVisible(true);
        CheckAssetFiles();
        // 11. The initial state.
        sys.CurrentColor = 255;
        sys.MusicStopped = 1;
        sys.SoundOn = 1;
        sys.ActiveScreen = 0;
        sys.CurrentPicture = 1;
        PaletteSelected[0] = 0;
        // 12.-16. The display, full screen at 1024 x 768.
        DisplayDirectX = true;
        DisplayDirectDraw = &services.platform;
        DisplayDirectDraw->SetExclusiveFullscreen();
        DisplayDirectDraw->SetDisplayMode(1024, 768, 32);
        PrimarySurface = true;
        // 17.
        Pause(window);
    });
}

void FormaMain::Form_Unload() {
    Trap([&] {
        if (KeyboardHook != 0) RemoveKeyboardFilter();
        if (MusicPerformance_) MusicPerformance_->CloseDown();
    });
}

void FormaMain::RestoreDisplayAndUnload() {
    Trap([&] {
        if (DisplayDirectDraw == nullptr) throw ToolkitError("no display to restore");
        DisplayDirectDraw->RestoreDisplayMode();
        window.UnloadWindow();
    });
}

void FormaMain::Da_Click() {
    if (MusicPlaying == 1) StopMusic();
    RestoreDisplayAndUnload();
    if (KeyboardHook != 0) RemoveKeyboardFilter();
    services.platform.EndProcess(0);
}

void FormaMain::Run() {
    Form_Load();
    if (!window.Unloaded()) window.SetVisible(true);
    window.Run();
}

}  // namespace cg
