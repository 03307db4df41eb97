#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/DirtyRegion.h"
#include "toolkit/HeldKeys.h"
#include "toolkit/Lettering.h"
#include "toolkit/Platform.h"

namespace cg {

// The main window of the toolkit: a background picture, controls in stacking order (the first
// added lies on top), keyboard focus, mouse capture, timers, and the event loop that feeds them.
// It decides who gets an event; what the event does is left to the handlers wired to it. Every
// handler runs through the trap.
class Window {
public:
    static constexpr int kWidth = Frame::kWidth;
    static constexpr int kHeight = Frame::kHeight;

    explicit Window(Platform& platform);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Platform& GetPlatform() { return platform_; }

    // Controls are added top of the stack first.
    Control& AddPicture(const std::string& name);
    Timer& AddTimer(const std::string& name);
    // A control of a kind the toolkit does not know (a drawing surface a program makes), added
    // like the others, below those added before it.
    template <class T>
    T& Add(std::unique_ptr<T> control) {
        T& added = *control;
        AddControl(std::move(control));
        return added;
    }
    Control* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    const PictureRef& Background() const { return background_; }
    void SetBackground(PictureRef picture);
    std::string BackgroundPath() const { return background_ ? background_->source : std::string(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    CursorKind Cursor() const { return cursor_; }
    void SetCursor(CursorKind cursor) { cursor_ = cursor; }

    // A minimised window takes no clicks until it is back in front: a press queued before it went
    // away was meant for a window that is no longer there.
    void Minimize();

    // The window's own handlers: the pointer over bare background (or a disabled control), a key
    // while no control has the focus, and the unload.
    MouseMoveHandler MouseMove;
    KeyHandler KeyDown;
    KeyHandler KeyUp;
    std::function<void()> Unload;
    // The desktop asks the window to close. Without a handler the window unloads.
    std::function<void()> CloseRequest;
    // The platform's answer to DesktopShortcutsOpen has changed.
    std::function<void()> DesktopShortcutsChanged;
    // A finger has landed on a touch screen (before the touch rules decide what it does).
    std::function<void()> FingerDown;

    // The keyboard filter sees every key event before anything else; true discards the event.
    std::function<bool(const KeyEvent&)> KeyboardFilter;
    // The modifiers whose keys the filter withholds: no handler ever sees them held.
    Modifiers FilteredModifiers;

    // The control that has the keyboard focus; null when the window has it.
    Control* Focus() const { return focus_; }
    void SetFocus(Control* control);

    // The topmost visible control under a point (enabled or not), or null for the background.
    Control* HitTest(float x, float y) const;

    // Routes one event to its handler, as the user's hand would: stacking order, capture while a
    // button is held, click on a left press and release over the same control, keys to the focus.
    void Dispatch(const InputEvent& event);

    // Runs every timer whose tick is due; none once the loop is over.
    void FireDueTimers();
    std::optional<std::uint64_t> NextTimerDue() const;

    // Handles the next event, and every other that has already arrived, or the timer ticks due,
    // waiting until `deadlineMs` at most; then draws one frame if anything changed. Used by the
    // main loop and by waits that keep handling events.
    void ProcessEvents(std::optional<std::uint64_t> deadlineMs);
    // Waits `ms` milliseconds on the window's clock while handling its events and timers; ends
    // early when the window is unloaded. Only start-up waits so (the title card, the scene
    // settling), before any handler runs: a handler never waits inside itself, it sets a timer.
    void Pause(std::uint64_t ms);
    // The main loop: runs until the window is unloaded or the loop ended, and then returns, so the
    // way out of the program always passes through here, never out of the middle of a handler.
    void Run();

    // Unloads the window: runs the unload handler (through the trap) and ends the main loop.
    void UnloadWindow();
    bool Unloaded() const { return unloaded_; }
    // Ends the main loop and any pause without the unload handler: the program is on its way out
    // before its window was ever in use (a damaged installation). Nothing more is handled.
    void EndLoop() { loopEnded_ = true; }
    // The main loop is over (unloaded or ended): no further event or timer tick is handled.
    bool Ended() const { return unloaded_ || loopEnded_; }

    // Drawing: changes mark the part of the scene they touch; a frame recomposes only those parts
    // and is drawn only when there are some.
    void Invalidate() { dirty_.AddAll(); }
    void Invalidate(const ScreenRect& part) { dirty_.Add(part); }
    bool Dirty() const { return !dirty_.Empty(); }
    void RenderIfNeeded();
    // Draws a frame whether or not anything changed (paced animations show each of their steps).
    void RenderNow();
    void Compose(Frame& frame) const;
    void Compose(Frame& frame, const ScreenRect& part) const;
    // The words drawn over the pictures from now on (none when null); it must outlive the window
    // or be taken back first.
    void SetLettering(const Lettering* lettering) {
        lettering_ = lettering;
        Invalidate();
    }
    const Frame& LastFrame() const { return frame_; }

    // A key as the window's key handling receives it after the filter: to the control with the
    // focus, or to the window when none has it.
    void DeliverKeyDown(Key key, Modifiers modifiers);
    void DeliverKeyUp(Key key, Modifiers modifiers);

    // The keys down now and when each was last pressed, the withheld ones included: a handler can
    // tell a key pressed on its own from one among a handful.
    const HeldKeys& KeysHeld() const { return keysHeld_; }

    // The visible, enabled control under the pointer; null over the background, a disabled
    // control or before the pointer was first seen.
    Control* Hovered() const { return hovered_; }

    // Called by controls: one was shown, hidden, enabled or disabled; one moved, or its pointer
    // changed.
    void ControlAvailabilityChanged(Control& control);
    void PointerLookChanged();

private:
    void AddControl(std::unique_ptr<Control> control);
    void DispatchMouseMove(const InputEvent& event);
    void DispatchMouseDown(const InputEvent& event);
    void DispatchMouseUp(const InputEvent& event);
    void DispatchKey(const InputEvent& event);
    void DeliverKey(Key key, Modifiers modifiers, KeyHandler Control::*controlHandler, KeyHandler& windowHandler, const char* what);
    bool CanTakeFocus(const Control& control) const;
    void MoveFocusOnFrom(const Control& control);
    void UpdatePointer();
    // Tells the controls the pointer left and entered when the hovered control changes.
    void UpdateHovered();

    Platform& platform_;
    std::vector<std::unique_ptr<Control>> controls_;
    PictureRef background_;
    const Lettering* lettering_ = nullptr;
    bool visible_ = true;
    CursorKind cursor_ = CursorKind::Arrow;
    Control* focus_ = nullptr;
    Control* capture_ = nullptr;     // where the press began, while any button is held
    Control* leftPressed_ = nullptr; // where the left button went down, for the click
    Control* hovered_ = nullptr;
    MouseButtons buttonsHeld_;
    HeldKeys keysHeld_;
    TouchPointer touch_;
    bool minimized_ = false;
    float pointerX_ = -1, pointerY_ = -1;
    const void* shownPointer_ = nullptr;
    CursorKind shownCursor_ = CursorKind::Standard;
    bool pointerShown_ = false;
    bool unloaded_ = false;
    bool loopEnded_ = false;
    DirtyRegion dirty_{ScreenRect{0, 0, kWidth, kHeight}};
    Frame frame_;
};

}  // namespace cg
