#pragma once
#include <map>
#include <memory>
#include <string>

#include "toolkit/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace cg {

class FrontRequests;
class X11InputGrab;
class WaylandShortcutsInhibitor;
class WindowSurfaceScene;

// The real platform: one borderless SDL window covering the screen, the 1024 x 768 scene scaled
// to it with its aspect kept, pointer positions mapped back.
//
// The lock. From the moment it is taken the window is on screen, full screen, holding the lock:
// while the program keeps its window hidden, the window stays on screen as a cover in
// `coverColour`, hidden for real only once unlocked. On X11 the companion's title card shows above
// the plain cover; on Wayland, where no window can lie above a full-screen one without taking the
// keyboard from it, the cover shows the card itself (the design folder's TITLE.png). On X11 the
// window holds the keyboard and the pointer, so no key and no click reaches the desktop; the grabs are
// checked at the server and taken again whenever they are lost or refused; a refusal that lasts
// has the window manager asked to bring the window in front (which closes a menu that holds the
// keyboard). On Wayland the compositor is asked to keep its shortcuts to itself while the window
// has the keyboard, and the window goes full screen whenever it shows; a compositor that has not
// honoured the request a moment after the scene got the keyboard (it declined, or offers no way
// to ask) makes DesktopShortcutsOpen true, and is asked again at the next focus.
// SDL must have been initialised with video before one is made.
class SdlPlatform : public Platform {
public:
    // `designDirectory` holds the window's own design data: the cursor images and the icon.
    SdlPlatform(const std::string& designDirectory, Colour coverColour);
    ~SdlPlatform() override;

    std::uint64_t NowMs() override;
    std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    void SleepUntil(std::uint64_t deadlineMs) override;
    void Present(const Frame& frame, const std::vector<ScreenRect>& changed) override;
    void SetWindowVisible(bool visible) override;
    void MinimizeWindow() override;
    void SetPointer(CursorKind cursor, const Picture* customIcon) override;
    void EnterFullScreen() override;
    void LeaveFullScreen() override;
    bool LockKeyboard() override;
    void UnlockKeyboard() override;
    bool DesktopShortcutsOpen() override { return shortcutsOpen_; }
    bool TouchScreenAttached() override;

private:
    std::optional<InputEvent> Translate(const void* sdlEvent);
    InputEvent TranslateWindowEvent(int windowEvent);
    // Puts the window on screen or takes it away, and draws the cover, as the lock and the
    // program's visibility ask; then the grabs.
    void UpdateWindow();
    void DrawCover();
    void ApplyGrabs();
    // What DesktopShortcutsOpen should answer now, and when that may change with no event.
    bool ShortcutsOpenNow();
    std::optional<std::uint64_t> ShortcutsAnswerDueMs() const;
    // A press or a touch on the book while the compositor has taken its shortcuts back.
    void AskForShortcutsOnPress();
    // A finger landed or was lifted: one finger's touch, once over, is a press on the book; more
    // fingers at once are a gesture the desktop may be given (after Super+Escape), not a press.
    void CountFingers(bool down);
    // Full screen again, when the desktop took the window out of it.
    void KeepFullScreen();
    SDL_Cursor* CursorFor(CursorKind cursor, const Picture* customIcon);
    // Another copy of the program was started: this one comes back in front instead.
    void ComeToFront();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* titleCard_ = nullptr;  // drawn on the cover where no companion's card can lie above it
    std::map<CursorKind, SDL_Cursor*> cursors_;
    std::map<std::string, SDL_Cursor*> iconCursors_;
    SDL_Cursor* arrow_ = nullptr;
    Colour coverColour_;
    std::unique_ptr<X11InputGrab> x11Grab_;
    std::uint32_t frontEventType_ = 0;
    std::unique_ptr<FrontRequests> frontRequests_;
    std::unique_ptr<WaylandShortcutsInhibitor> waylandInhibitor_;
    // SDL's event type that only wakes the event loop: the compositor answered the request.
    std::uint32_t wakeEventType_ = 0;
    std::optional<std::uint64_t> focusedSinceMs_;  // the window has had the keyboard since
    bool shortcutsOpen_ = false;           // as last told to the program
    bool shortcutsEverOpen_ = false;       // said on the error output, once a run
    std::optional<std::uint64_t> askedOnPressMs_;  // the last request made anew for a press
    int fingersDown_ = 0;                          // in the touch going on, and the most at once
    int mostFingers_ = 0;
    std::uint64_t lastFingerMs_ = 0;
    bool keepsPixels_ = false;  // the renderer's target keeps the last frame between presents
    // Draws the scene when the renderer draws in software; none where the window's surface is of
    // another kind, and then the renderer draws it.
    std::unique_ptr<WindowSurfaceScene> surfaceScene_;
    bool everPresented_ = false;  // a frame went through the renderer's texture
    bool keyboardLocked_ = false;
    bool fullScreenWanted_ = false;  // locked, or the scene shown full screen
    bool minimized_ = false;
    bool shown_ = false;   // the program shows its scene
    bool onScreen_ = false;  // the window is mapped: the scene, or the cover while locked
    // Since when the X server refuses the grabs the lock wants: they are tried again shortly.
    std::optional<std::uint64_t> grabRefusedSinceMs_;
    // When the window manager was last asked to bring the window in front for a refused grab.
    std::uint64_t lastActivationMs_ = 0;
    int escapesPressed_ = 0;  // since the grabs were first refused
    bool grabRefusalReported_ = false;
};

}  // namespace cg
