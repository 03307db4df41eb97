#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "canvas/WipeRandom.h"
#include "main/Services.h"
#include "system/SystemModule.h"
#include "toolkit/Window.h"

namespace cg {

class MusicDirectX;
class MusicLoader;
class MusicPerformance;
class MusicSegment;
class MusicSegmentState;

// The main window: its controls, the program state, start-up and shutdown. Each feature folder
// implements its own handlers of this class (canvas/, palette/, gallery/, screens/, audio/,
// system/, assets/) and wires them to the controls in its Wire... routine, so this file stays a
// table of contents.
class FormaMain {
public:
    static constexpr int kSwatchCount = 12;
    static constexpr int kThumbnailCount = 25;

    explicit FormaMain(Services services);
    ~FormaMain();
    FormaMain(const FormaMain&) = delete;
    FormaMain& operator=(const FormaMain&) = delete;

    // ---- state ------------------------------------------------------------------------------
    SystemModule sys;  // program-wide state

    std::shared_ptr<MusicDirectX> MusicDirectX_;
    std::shared_ptr<MusicPerformance> MusicPerformance_;
    std::shared_ptr<MusicSegment> MusicSegment_;
    std::shared_ptr<MusicSegmentState> MusicSegmentState_;
    std::shared_ptr<MusicLoader> MusicLoader_;
    bool DisplayDirectX = false;     // the display side exists
    Platform* DisplayDirectDraw = nullptr;  // owns the exclusive full-screen mode once created
    bool PrimarySurface = false;     // held, never drawn on
    std::string AppDir;
    std::int16_t MusicPlaying = 0;
    std::int16_t HighlightedThumbnail = 0;
    std::array<std::int16_t, kSwatchCount> PaletteSelected{};
    std::int16_t FillToolActive = 0;
    std::int32_t KeyboardHook = 0;

    // ---- the window and its controls (catalogue order is stacking order) ---------------------
    Services services;
    Window window;
    PictureBox& Papir;
    PictureBox& Rubber;
    PictureBox& olovka;
    PictureBox& kapljica;
    Timer& tmrRepeat;
    PictureBox& PrintPict;
    PictureBox& Back;
    PictureBox& Ne;
    PictureBox& Da;
    PictureBox& Izlaz;
    PictureBox& Zatvori;
    PictureBox& Firma;
    PictureBox& visit_site;
    PictureBox& Registered;
    std::array<PictureBox*, kThumbnailCount> Galerija{};  // Galerija[0] is Galerija1
    std::array<PictureBox*, kSwatchCount> Paleta{};       // palette order, PaletaCrvena first
    PictureBox& MoreImages;
    PictureBox& MuteWave;
    PictureBox& MusicOn;
    Canvas& Slika;
    Label& lblPlay;

    // A picture of the asset set: AssetDir followed by a literal such as "\PICTURE\01.GIF".
    PictureRef LoadAsset(std::string_view literal) const;
    std::string AssetPath(std::string_view literal) const { return sys.AssetDir + std::string(literal); }

    // ---- main/: start-up and shutdown --------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void RestoreDisplayAndUnload();
    void Da_Click();
    // Runs the program: start-up, then events until the window is unloaded.
    void Run();

    // ---- assets/ -----------------------------------------------------------------------------
    void CheckAssetFiles();

    // ---- system/: shortcuts ------------------------------------------------------------------
    void Shortcut_KeyDown(int keyCode, int shift);  // the one routine behind all 21 key handlers
    // Installs the desktop-wide keyboard filter; returns its handle, 0 when it was refused.
    std::int32_t InstallKeyboardFilter();
    // Removes it; removing it again has no effect.
    void RemoveKeyboardFilter();

    // ---- screens/ ----------------------------------------------------------------------------
    void ugasi_glavni_ekran();
    void upali_glavni_ekran();
    void glavni_ekran_zamrznut();
    void glavni_ekran_odmrznut();
    void galerijski_ekran_zamrznut();
    void galerijski_ekran_odmrznut();
    void galerijski_ekran_ugasi();
    void Prikazi_More_Images();
    void MoreImages_Click();
    void Back_Click();
    void ShowExitPrompt();
    void ShowAboutPanel();
    void Ne_Click();
    void Zatvori_Click();
    void visit_site_Click();
    void Firma_Click();
    void Form_MouseMove();
    void Slika_MouseMove_Reset();

    // ---- gallery/ ----------------------------------------------------------------------------
    void Galerijske_pozicije();
    void Prikaz_Prve_Galerije();
    void Galerija_MouseMove(int k);  // k = 1 .. 25
    void Galerija_Click(int k);
    void mouse_move_galerija1_bele();

    // ---- palette/ ----------------------------------------------------------------------------
    void Paleta_Click(int swatch);  // swatch = 0 .. 11 in palette order
    void Paleta_MouseMove(int swatch);
    void gasi_boje_3_faze();

    // ---- canvas/ -----------------------------------------------------------------------------
    void Slika_MouseDown(int button, int shift, float x, float y);
    void Slika_MouseMove(int button, int shift, float x, float y);
    void kapljica_Click();
    void olovka_Click();
    void brisanje_slika();
    void Rubber_Click();
    void Papir_Click();
    void PrintPicture();
    // Chooses the wipe pattern; one generator for the whole run, so the first wipe is pattern 6.
    WipeRandom wipeRandom;

    // ---- audio/ ------------------------------------------------------------------------------
    void MusicOn_Click();
    void tmrRepeat_Timer();
    void SetVolume(std::uint8_t& nVolume);
    void StopMusic();
    void MuteWave_Click();
    // Plays AssetDir + `literal` when sound effects are on.
    void PlaySoundEffect(std::string_view literal);

private:
    // Each feature wires the handlers it owns.
    void WireMain();
    void WireShortcuts();
    void WireScreens();
    void WireOverlays();
    void WireHover();
    void WireGallery();
    void WirePalette();
    void WireCanvas();
    void WireWipe();
    void WireAudio();
    void WireSoundEffects();
};

}  // namespace cg
