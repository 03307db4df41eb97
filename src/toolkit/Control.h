#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/Keys.h"
#include "toolkit/Mouse.h"
#include "toolkit/Picture.h"
#include "toolkit/ScreenRect.h"

namespace cg {

class Window;

enum class ControlKind { Picture, Canvas, Timer };

// The pointer shown over a control: the window's own arrow, hand (over the tools), brush (over the
// crayons) and drop (over the canvas); Standard is the desktop's own arrow; Custom is the
// control's MouseIcon (hot spot at the centre).
enum class CursorKind { Standard, Arrow, Hand, Brush, Drop, Custom };

// Handlers receive the pointer in the control's own pixels (the window's for the window's own).
using ClickHandler = std::function<void()>;
// A button pressed or let go.
using MouseButtonHandler = std::function<void(MouseButton button, float x, float y)>;
// The pointer moved with these buttons held.
using MouseMoveHandler = std::function<void(MouseButtons held, float x, float y)>;
using KeyHandler = std::function<void(Key key, Modifiers modifiers)>;

// A control of the window: geometry, visibility, enabled state, picture and cursor, plus the
// event handlers wired to it. Every change that shows marks the control's area of the window for
// redrawing; nothing is drawn here.
class Control {
public:
    Control(Window& window, std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetSize(int width, int height);
    // The window pixels the control covers (its position truncated, as it is drawn).
    ScreenRect Bounds() const;

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

    // Controls in the tab order can take the keyboard focus; -1 means not in it.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    CursorKind Cursor() const { return cursor_; }
    void SetCursor(CursorKind cursor);
    const PictureRef& MouseIcon() const { return mouseIcon_; }
    // The icon becomes the pointer over this control (hot spot at the centre).
    void SetMouseIcon(PictureRef icon);

    // The picture last set (null when none); shown unscaled from the top-left, clipped.
    const PictureRef& GetPicture() const { return picture_; }
    virtual void SetPicture(PictureRef picture);
    // The file the shown picture came from, empty when none.
    std::string PicturePath() const { return picture_ ? picture_->source : std::string(); }

    // A control that draws pixels of its own rather than a picture (a drawing surface): what it
    // shows now, row by row from its top-left corner. None for a picture box.
    struct OwnPixels {
        const Pixel* pixels;
        int width;
        int height;
    };
    virtual std::optional<OwnPixels> ShownPixels() const { return std::nullopt; }

    // Picture boxes drawn flat show the window colour behind a picture; the others the face colour.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { flat_ = flat; }

    // True for a control that can be hit by the mouse at all (not a timer).
    bool IsPointerTarget() const { return kind_ == ControlKind::Picture || kind_ == ControlKind::Canvas; }
    bool Contains(float x, float y) const;

    ClickHandler Click;
    // The pointer came over the control while it is visible and enabled, or the control became
    // visible or enabled under the pointer; PointerLeave when that is no longer so, by any route
    // (the pointer moved onto another control or out of the scene, the control was hidden,
    // disabled or moved away). Each enter is followed by exactly one leave.
    std::function<void()> PointerEnter;
    std::function<void()> PointerLeave;
    MouseButtonHandler MouseDown;
    MouseMoveHandler MouseMove;
    // A button let go after a press on this control, wherever the pointer is then.
    MouseButtonHandler MouseUp;
    KeyHandler KeyDown;
    // A key let go while this control has the focus.
    KeyHandler KeyUp;

protected:
    // The control's area, or a part of it in its own pixels, must be drawn again. Nothing of a
    // hidden control is drawn, so nothing of it needs drawing again.
    void Changed();
    void Changed(const ScreenRect& part);
    Window& window_;

private:
    std::string name_;
    ControlKind kind_;
    float left_ = 0, top_ = 0;
    int width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool flat_ = false;
    int tabIndex_ = -1;
    CursorKind cursor_ = CursorKind::Arrow;
    PictureRef mouseIcon_;
    PictureRef picture_;
};

// Ticks on the one user-interface thread every Interval milliseconds while enabled.
class Timer : public Control {
public:
    Timer(Window& window, std::string name) : Control(window, std::move(name), ControlKind::Timer) {}
    int Interval() const { return intervalMs_; }
    void SetInterval(int ms) { intervalMs_ = ms; }
    std::function<void()> Tick;

    // When the next tick is due, on the window's clock; managed by the window.
    std::uint64_t nextDueMs = 0;

private:
    int intervalMs_ = 0;
};

}  // namespace cg
