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

class X11InputGrab;

// The real platform: one borderless SDL window covering the screen, the 1024 x 768 scene scaled
// to it with its aspect kept, pointer positions mapped back.
//
// The lock. On X11, from the moment it is taken the window is on screen, full screen, and holds
// the keyboard and the pointer, so no key and no click reaches the desktop: while the program
// keeps its window hidden, the window stays on screen as a plain cover in `coverColour` (the
// companion's title card shows above it), hidden for real only once unlocked; the grabs are
// checked at the server and taken again whenever they are lost or refused. On Wayland the
// compositor is asked to keep its shortcuts to itself while the window has the keyboard, and the
// window goes full screen whenever it shows.
// SDL must have been initialised with video before one is made.
class SdlPlatform : public Platform {
public:
    // `designDirectory` holds the window's own design data: the cursor images and the icon.
    SdlPlatform(const std::string& designDirectory, Pixel coverColour);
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

private:
    std::optional<InputEvent> Translate(const void* sdlEvent);
    InputEvent TranslateWindowEvent(int windowEvent);
    // Puts the window on screen or takes it away, and draws the cover, as the lock and the
    // program's visibility ask; then the grabs.
    void UpdateWindow();
    void DrawCover();
    void ApplyGrabs();
    SDL_Cursor* CursorFor(CursorKind cursor, const Picture* customIcon);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::map<CursorKind, SDL_Cursor*> cursors_;
    std::map<std::string, SDL_Cursor*> iconCursors_;
    SDL_Cursor* arrow_ = nullptr;
    Pixel coverColour_;
    std::unique_ptr<X11InputGrab> x11Grab_;
    bool keepsPixels_ = false;  // the renderer's target keeps the last frame between presents
    bool keyboardLocked_ = false;
    bool minimized_ = false;
    bool shown_ = false;   // the program shows its scene
    bool onScreen_ = false;  // the window is mapped: the scene, or the cover while locked
    // Since when the X server refuses the grabs the lock wants: they are tried again shortly.
    std::optional<std::uint64_t> grabRefusedSinceMs_;
    bool grabRefusalReported_ = false;
};

}  // namespace cg
