#include "toolkit/Window.h"

#include <algorithm>

#include "toolkit/Trap.h"

namespace cg {

// Events handled in one go before a frame is drawn, at most: a flood of input must not keep the
// screen from ever catching up.
constexpr int kMaxEventsPerFrame = 256;

Window::Window(Platform& platform) : platform_(platform) { dirty_.AddAll(); }

void Window::AddControl(std::unique_ptr<Control> control) { controls_.push_back(std::move(control)); }

Control& Window::AddPicture(const std::string& name) {
    return Add(std::make_unique<Control>(*this, name, ControlKind::Picture));
}
Timer& Window::AddTimer(const std::string& name) { return Add(std::make_unique<Timer>(*this, name)); }

Control* Window::Find(const std::string& name) const {
    for (const auto& c : controls_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

void Window::SetBackground(PictureRef picture) {
    if (picture == background_) return;
    background_ = std::move(picture);
    Invalidate();
}

void Window::Minimize() {
    minimized_ = true;
    platform_.MinimizeWindow();
}

void Window::SetVisible(bool visible) {
    visible_ = visible;
    if (visible) minimized_ = false;
    platform_.SetWindowVisible(visible);
    Invalidate();
}

// ---- focus -------------------------------------------------------------------------------

bool Window::CanTakeFocus(const Control& control) const {
    return control.TabIndex() >= 0 && control.Visible() && control.Enabled() && control.IsPointerTarget();
}

void Window::SetFocus(Control* control) {
    if (control == nullptr || CanTakeFocus(*control)) focus_ = control;
}

// The focus goes to the next control in tab order that can take it, or to the window.
void Window::MoveFocusOnFrom(const Control& from) {
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (c->TabIndex() >= 0) order.push_back(c.get());
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    const auto start = std::find(order.begin(), order.end(), &from);
    const std::size_t n = order.size();
    const std::size_t first = start == order.end() ? 0 : std::size_t(start - order.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        Control* candidate = order[(first + step) % n];
        if (CanTakeFocus(*candidate)) {
            focus_ = candidate;
            return;
        }
    }
    focus_ = nullptr;
}

void Window::ControlAvailabilityChanged(Control& control) {
    if (control.Kind() == ControlKind::Timer) {
        auto& timer = static_cast<Timer&>(control);
        if (timer.Enabled()) timer.nextDueMs = platform_.NowMs() + std::uint64_t(std::max(1, timer.Interval()));
        return;
    }
    if (&control == focus_ && !CanTakeFocus(control)) MoveFocusOnFrom(control);
    if (&control == capture_ && !(control.Visible() && control.Enabled())) capture_ = nullptr;
    PointerLookChanged();
}

// ---- mouse -------------------------------------------------------------------------------

Control* Window::HitTest(float x, float y) const {
    for (const auto& c : controls_)
        if (c->IsPointerTarget() && c->Visible() && c->Contains(x, y)) return c.get();
    return nullptr;
}

void Window::PointerLookChanged() {
    if (pointerX_ < 0) return;
    UpdatePointer();
    UpdateHovered();
}

void Window::UpdateHovered() {
    Control* over = pointerX_ >= 0 ? HitTest(pointerX_, pointerY_) : nullptr;
    if (over != nullptr && !over->Enabled()) over = nullptr;
    if (over == hovered_) return;
    Control* left = hovered_;
    hovered_ = over;
    if (left != nullptr && left->PointerLeave) Trap(left->Name(), "pointer leave", [&] { left->PointerLeave(); });
    // A leave handler may have changed what lies under the pointer: that change told the controls
    // already.
    if (hovered_ != over) return;
    if (over != nullptr && over->PointerEnter) Trap(over->Name(), "pointer enter", [&] { over->PointerEnter(); });
}

void Window::UpdatePointer() {
    const Control* over = capture_ ? capture_ : HitTest(pointerX_, pointerY_);
    CursorKind cursor = cursor_;
    const Picture* icon = nullptr;
    if (over != nullptr && over->Enabled()) {
        cursor = over->Cursor();
        if (cursor == CursorKind::Custom) {
            icon = over->MouseIcon().get();
            if (icon == nullptr) cursor = CursorKind::Standard;
        }
    }
    if (pointerShown_ && cursor == shownCursor_ && icon == shownPointer_) return;
    pointerShown_ = true;
    shownCursor_ = cursor;
    shownPointer_ = icon;
    platform_.SetPointer(cursor, icon);
}

void Window::DispatchMouseMove(const InputEvent& event) {
    pointerX_ = event.x;
    pointerY_ = event.y;
    UpdatePointer();
    UpdateHovered();
    if (capture_ != nullptr) {
        // While a button is held the control where the press began keeps the mouse, even
        // beyond its edges.
        Control& c = *capture_;
        if (c.MouseMove) Trap(c.Name(), "mouse move", [&] { c.MouseMove(event.buttons, event.x - c.Left(), event.y - c.Top()); });
        return;
    }
    Control* c = HitTest(event.x, event.y);
    if (c != nullptr && c->Enabled()) {
        if (c->MouseMove) Trap(c->Name(), "mouse move", [&] { c->MouseMove(event.buttons, event.x - c->Left(), event.y - c->Top()); });
    } else if (MouseMove) {
        Trap("window", "mouse move", [&] { MouseMove(event.buttons, event.x, event.y); });
    }
}

void Window::DispatchMouseDown(const InputEvent& event) {
    buttonsHeld_ = buttonsHeld_.With(event.button);
    Control* c = HitTest(event.x, event.y);
    if (c == nullptr || !c->Enabled()) return;
    if (capture_ == nullptr) capture_ = c;
    if (event.button == MouseButton::Left) leftPressed_ = c;
    if (CanTakeFocus(*c)) focus_ = c;
    if (c->MouseDown) Trap(c->Name(), "press", [&] { c->MouseDown(event.button, event.x - c->Left(), event.y - c->Top()); });
}

void Window::DispatchMouseUp(const InputEvent& event) {
    Control* captured = capture_;
    buttonsHeld_ = buttonsHeld_.Without(event.button);
    if (buttonsHeld_.Empty()) capture_ = nullptr;
    if (captured != nullptr && captured->MouseUp)
        Trap(captured->Name(), "release", [&] {
            captured->MouseUp(event.button, event.x - captured->Left(), event.y - captured->Top());
        });
    if (event.button != MouseButton::Left) return;
    Control* pressed = leftPressed_;
    leftPressed_ = nullptr;
    if (pressed == nullptr || !pressed->Visible() || !pressed->Enabled()) return;
    if (HitTest(event.x, event.y) != pressed) return;
    if (pressed->Click) Trap(pressed->Name(), "click", [&] { pressed->Click(); });
}

// ---- keys --------------------------------------------------------------------------------

void Window::DispatchKey(const InputEvent& event) {
    // The record of held keys sees every key, withheld or not: a Shift under a palm is still a
    // key down.
    keysHeld_.Note(event.key, platform_.NowMs());
    // The filter decides first; what it discards never reaches a handler.
    if (KeyboardFilter) {
        bool discard = false;
        Trap("keyboard filter", [&] { discard = KeyboardFilter(event.key); });
        if (discard) return;
    }
    const Modifiers modifiers = event.key.modifiers.Without(FilteredModifiers);
    if (event.key.pressed) DeliverKeyDown(event.key.key, modifiers);
    else DeliverKeyUp(event.key.key, modifiers);
}

void Window::DeliverKeyDown(Key key, Modifiers modifiers) { DeliverKey(key, modifiers, &Control::KeyDown, KeyDown, "key"); }

void Window::DeliverKeyUp(Key key, Modifiers modifiers) { DeliverKey(key, modifiers, &Control::KeyUp, KeyUp, "key up"); }

void Window::DeliverKey(Key key, Modifiers modifiers, KeyHandler Control::*controlHandler, KeyHandler& windowHandler, const char* what) {
    if (!visible_) return;  // a window out of sight has no keys
    if (focus_ != nullptr) {
        KeyHandler& handler = focus_->*controlHandler;
        if (handler) Trap(focus_->Name(), what, [&] { handler(key, modifiers); });
    } else if (windowHandler) {
        Trap("window", what, [&] { windowHandler(key, modifiers); });
    }
}

// ---- events and timers -------------------------------------------------------------------

void Window::Dispatch(const InputEvent& event) {
    if (Ended()) return;
    switch (event.type) {
        case InputEvent::Type::MouseMove:
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
            // Presses in the bars around a letterboxed scene lie outside it: nobody's.
            if (event.x < 0 || event.y < 0 || event.x >= float(kWidth) || event.y >= float(kHeight)) {
                if (event.type == InputEvent::Type::MouseUp) buttonsHeld_ = buttonsHeld_.Without(event.button);
                if (buttonsHeld_.Empty()) capture_ = nullptr;
                // The pointer has left every control.
                if (event.type == InputEvent::Type::MouseMove) {
                    pointerX_ = pointerY_ = -1;
                    UpdateHovered();
                }
                return;
            }
            // A window out of sight takes no input: a hidden one (its cover takes the clicks during
            // start-up) or a minimised one.
            if (!visible_ || minimized_) return;
            if (event.type == InputEvent::Type::MouseMove) DispatchMouseMove(event);
            else if (event.type == InputEvent::Type::MouseDown) DispatchMouseDown(event);
            else DispatchMouseUp(event);
            break;
        case InputEvent::Type::Key: DispatchKey(event); break;
        case InputEvent::Type::Quit: UnloadWindow(); break;
        case InputEvent::Type::CloseRequest:
            if (CloseRequest) Trap("window", "close request", [&] { CloseRequest(); });
            else UnloadWindow();
            break;
        case InputEvent::Type::Activated:
            // No button or key stays held across a minimise: its release went to someone else.
            minimized_ = false;
            buttonsHeld_ = {};
            keysHeld_.ForgetHeld();
            capture_ = leftPressed_ = nullptr;
            Invalidate();
            break;
        case InputEvent::Type::FocusLost:
            // A key down now is let go in the other window: held on, it would spoil every chord
            // and every digit of the grown-up check once the keyboard is back.
            keysHeld_.ForgetHeld();
            Invalidate();
            break;
        case InputEvent::Type::Touch:
            if (event.touch == TouchPointer::Phase::Down && FingerDown) Trap("window", "finger down", [&] { FingerDown(); });
            for (const InputEvent& pointer : touch_.Touch(event.touch, event.finger, event.x, event.y, platform_.NowMs())) Dispatch(pointer);
            break;
        case InputEvent::Type::Exposed: Invalidate(); break;
        case InputEvent::Type::DesktopShortcutsChanged:
            if (DesktopShortcutsChanged) Trap("window", "desktop shortcuts", [&] { DesktopShortcutsChanged(); });
            break;
    }
}

std::optional<std::uint64_t> Window::NextTimerDue() const {
    std::optional<std::uint64_t> next = touch_.DueMs();
    for (const auto& c : controls_) {
        if (c->Kind() != ControlKind::Timer || !c->Enabled()) continue;
        const auto due = static_cast<const Timer&>(*c).nextDueMs;
        if (!next || due < *next) next = due;
    }
    return next;
}

void Window::FireDueTimers() {
    const std::uint64_t now = platform_.NowMs();
    for (const InputEvent& pointer : touch_.Due(now)) Dispatch(pointer);
    for (const auto& c : controls_) {
        if (Ended()) return;
        if (c->Kind() != ControlKind::Timer || !c->Enabled()) continue;
        auto& timer = static_cast<Timer&>(*c);
        if (timer.nextDueMs > now) continue;
        timer.nextDueMs = now + std::uint64_t(std::max(1, timer.Interval()));
        if (timer.Tick) Trap(timer.Name(), "tick", [&] { timer.Tick(); });
    }
}

void Window::ProcessEvents(std::optional<std::uint64_t> deadlineMs) {
    RenderIfNeeded();
    std::optional<std::uint64_t> wakeAt = NextTimerDue();
    if (deadlineMs && (!wakeAt || *deadlineMs < *wakeAt)) wakeAt = deadlineMs;
    if (auto event = platform_.WaitEvent(wakeAt)) {
        Dispatch(*event);
        // What arrived meanwhile is handled before the frame: a burst of pointer moves costs one
        // frame, not one each. A deadline already past only takes what is queued.
        for (int n = 1; n < kMaxEventsPerFrame && !Ended(); ++n) {
            auto queued = platform_.WaitEvent(std::uint64_t{0});
            if (!queued) break;
            Dispatch(*queued);
        }
    }
    FireDueTimers();
    RenderIfNeeded();
}

void Window::Pause(std::uint64_t ms) {
    // A monotonic clock, so the wait ends even across midnight; the loop blocks on the next
    // event or the deadline rather than spinning.
    const std::uint64_t until = platform_.NowMs() + ms;
    while (platform_.NowMs() < until && !Ended()) ProcessEvents(until);
}

void Window::Run() {
    while (!Ended()) ProcessEvents(std::nullopt);
}

void Window::UnloadWindow() {
    if (unloaded_) return;
    if (Unload) Trap("window", "unload", [&] { Unload(); });
    unloaded_ = true;
    visible_ = false;
    platform_.SetWindowVisible(false);
}

// ---- drawing -----------------------------------------------------------------------------

void Window::RenderIfNeeded() {
    if (Dirty()) RenderNow();
}

void Window::RenderNow() {
    if (!visible_ || Ended()) {
        // Nothing is shown; showing the window again recomposes all of it.
        dirty_.Clear();
        return;
    }
    for (const ScreenRect& part : dirty_.Rects()) Compose(frame_, part);
    platform_.Present(frame_, dirty_.Rects());
    dirty_.Clear();
}

}  // namespace cg
