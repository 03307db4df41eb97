#pragma once
#include <optional>

#include "audio/MusicSwitch.h"
#include "audio/QuietTimer.h"
#include "audio/SoundEffects.h"
#include "canvas/CanvasHistory.h"
#include "canvas/CanvasTools.h"
#include "keeping/KeptPages.h"
#include "keeping/PageCheckpoint.h"
#include "printing/Printing.h"
#include "canvas/Undo.h"
#include "canvas/Wipe.h"
#include "gallery/Gallery.h"
#include "main/Services.h"
#include "palette/Palette.h"
#include "screens/GrownUpCheck.h"
#include "screens/AboutPanel.h"
#include "screens/ExitPrompt.h"
#include "screens/Screens.h"
#include "system/BackgroundWriter.h"
#include "system/DesktopShortcutsNotice.h"
#include "system/GestureGuard.h"
#include "system/TouchGuardNotice.h"
#include "system/KeyboardLock.h"
#include "system/Shortcuts.h"
#include "text/BookWords.h"
#include "ui/Controls.h"
#include "ui/Folders.h"
#include "ui/OverlayStack.h"

namespace cg {

// The colouring book: builds the window from the catalogue, creates the features and wires them
// to its controls, and runs start-up and the way out. Each feature keeps its own state; they
// reach each other through the few calls their constructors are handed.
class Application {
public:
    explicit Application(Services services);
    // The platform outlives the application: it no longer calls back into it.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up, then events until the window is unloaded; returns the status the process ends
    // with (0 after "yes" and when the desktop ends the program, 1 for a damaged installation).
    // The caller ends the process: every way out returns here first.
    int Run();
    // Start-up alone: the lock, the title card, the asset check, full screen.
    void Start();
    // The exit prompt's "yes": the music stops, the sound device closes, the desktop gets its
    // screen and keys back, and the main loop ends so that the process ends with status 0. It
    // returns to its caller (a click's handler) like any handler: nothing ends the process from
    // inside the dispatch of an event.
    void Quit();
    // Once the program has decided to end (after "yes", or a damaged installation), the status
    // the process ends with.
    std::optional<int> ExitStatus() const { return exitStatus_; }

    // The window and the features, for the program's own tests and benchmarks.
    Window& window() { return window_; }
    const Controls& controls() const { return controls_; }
    const BookWords& words() const { return words_; }
    const Folders& folders() const { return folders_; }
    Screens& screens() { return screens_; }
    const OverlayStack& overlays() const { return overlays_; }
    const ExitPrompt& exitPrompt() const { return exitPrompt_; }
    const AboutPanel& aboutPanel() const { return aboutPanel_; }
    Palette& palette() { return palette_; }
    Gallery& gallery() { return gallery_; }
    CanvasTools& tools() { return tools_; }
    SoundEffects& soundEffects() { return soundEffects_; }
    MusicSwitch& music() { return music_; }
    KeyboardLock& keyboardLock() { return keyboardLock_; }
    const DesktopShortcutsNotice& shortcutsNotice() const { return shortcutsNotice_; }
    const TouchGuardNotice& touchGuardNotice() const { return touchGuardNotice_; }
    CanvasHistory& history() { return history_; }
    BackgroundWriter& writer() { return writer_; }
    PageCheckpoint& checkpoint() { return checkpoint_; }
    const KeptPages& keptPages() const { return keptPages_; }

private:
    void CheckAssets();
    void OpenTheGallery();
    void PutPageOnCanvas(int page);
    void LeaveTheGallery();
    void OnYes();
    void KeepThePage();
    void RestoreThePageInProgress();
    void OnUnload();
    // The main loop ends (without the unload when the window never was in use), and the process
    // with `status` once the loop has returned.
    void End(int status);

    Services services_;
    Folders folders_;
    Window window_;
    Controls controls_;
    OverlayStack overlays_;
    BookWords words_;
    QuietTimer quietTimer_;
    KeyboardLock keyboardLock_;
    DesktopShortcutsNotice shortcutsNotice_;
    NoGestureGuard noGestureGuard_;
    TouchGuardNotice touchGuardNotice_;
    CanvasHistory history_;
    BackgroundWriter writer_;
    KeptPages keptPages_;
    SoundEffects soundEffects_;
    MusicSwitch music_;
    Palette palette_;
    Screens screens_;
    Gallery gallery_;
    PageCheckpoint checkpoint_;
    Undo undo_;
    GrownUpCheck grownUpCheck_;
    ExitPrompt exitPrompt_;
    AboutPanel aboutPanel_;
    CanvasTools tools_;
    Wipe wipe_;
    Printing printing_;
    Shortcuts shortcuts_;
    bool displayTaken_ = false;  // start-up reached the display: the way out gives it back
    std::optional<int> exitStatus_;
};

}  // namespace cg
