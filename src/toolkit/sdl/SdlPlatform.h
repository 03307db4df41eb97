#pragma once
#include <memory>
#include <string>

#include "toolkit/Platform.h"

namespace cg {

class FrontRequests;
class InputLock;
class SdlCursors;
class SdlWindow;

// The real platform: one borderless SDL window covering the screen, the 1024 x 768 scene scaled
// to it with its aspect kept, pointer positions mapped back. It keeps the window's state (shown,
// covered, minimised, full screen) and the event loop; the window and its drawing
// (SdlWindow.h), the pointers (SdlCursors.h), the translation of input (SdlInput.h) and the hold
// on the input (InputLock.h) are each a part of their own.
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
    void ApplyGrabs();
    // In front with the lock on: the desktop is asked to keep its shortcuts to itself.
    bool InFront() const { return keyboardLocked_ && shown_ && !minimized_; }
    // Full screen again, when the desktop took the window out of it.
    void KeepFullScreen();
    // Another copy of the program was started: this one comes back in front instead.
    void ComeToFront();

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlCursors> cursors_;
    std::unique_ptr<InputLock> lock_;
    std::uint32_t frontEventType_ = 0;
    std::unique_ptr<FrontRequests> frontRequests_;
    // SDL's event type that only wakes the event loop: the compositor answered the request.
    std::uint32_t wakeEventType_ = 0;
    bool shortcutsOpen_ = false;  // as last told to the program
    bool keyboardLocked_ = false;
    bool fullScreenWanted_ = false;  // locked, or the scene shown full screen
    bool minimized_ = false;
    bool shown_ = false;     // the program shows its scene
    bool onScreen_ = false;  // the window is mapped: the scene, or the cover while locked
};

}  // namespace cg
