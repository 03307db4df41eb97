#include "toolkit/Window.h"

#include <gtest/gtest.h>

#include "toolkit/HeadlessPlatform.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// Names for the log, as the handlers receive them.
std::string Name(MouseButtons held) {
    std::string names;
    for (const auto& [button, name] : {std::pair{MouseButton::Left, "left"}, {MouseButton::Right, "right"}, {MouseButton::Middle, "middle"}})
        if (held.Has(button)) names += (names.empty() ? "" : "+") + std::string(name);
    return names.empty() ? "none" : names;
}
std::string Name(Key key) {
    for (const auto& [known, name] : {std::pair{Key::Ctrl, "Ctrl"}, {Key::P, "P"}, {Key::R, "R"}, {Key::X, "X"}, {Key::Shift, "Shift"}})
        if (key == known) return name;
    return "another key";
}
std::string Name(Modifiers modifiers) {
    std::string names;
    for (const auto& [modifier, name] : {std::pair{Modifier::Ctrl, "Ctrl"}, {Modifier::Shift, "Shift"}, {Modifier::Alt, "Alt"}})
        if (modifiers.Has(modifier)) names += (names.empty() ? "" : "+") + std::string(name);
    return names.empty() ? "none" : names;
}

// Two overlapping boxes and a third apart, each recording what reaches it.
class WindowEvents : public ::testing::Test {
protected:
    WindowEvents() {
        top = Box("top", 100, 100, 50, 50, 2);
        below = Box("below", 120, 120, 100, 100, 1);
        apart = Box("apart", 400, 400, 20, 20, 0);
        window.MouseMove = [this](MouseButtons, float, float) { log.push_back("window move"); };
        window.KeyDown = [this](Key key, Modifiers modifiers) { log.push_back("window key " + Name(key) + "/" + Name(modifiers)); };
        window.SetFocus(apart);
    }

    Control* Box(const std::string& name, int left, int top_, int w, int h, int tab) {
        Control& b = window.AddPicture(name);
        b.SetLeft(float(left));
        b.SetTop(float(top_));
        b.SetSize(w, h);
        b.SetTabIndex(tab);
        b.Click = [this, name] { log.push_back(name + " click"); };
        b.MouseDown = [this, name](MouseButton button, float x, float y) {
            log.push_back(name + " down " + Name(button) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        b.MouseMove = [this, name](MouseButtons held, float x, float y) {
            log.push_back(name + " move " + Name(held) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        b.KeyDown = [this, name](Key key, Modifiers modifiers) { log.push_back(name + " key " + Name(key) + "/" + Name(modifiers)); };
        return &b;
    }

    void Mouse(InputEvent::Type type, float x, float y, MouseButton button = MouseButton::Left) {
        InputEvent e{type, x, y};
        e.button = button;
        window.Dispatch(e);
    }
    void Move(float x, float y, MouseButtons held = {}) {
        InputEvent e{InputEvent::Type::MouseMove, x, y};
        e.buttons = held;
        window.Dispatch(e);
    }
    void SendKey(Key key, bool down, Modifiers modifiers = {}) {
        InputEvent e{InputEvent::Type::Key};
        e.key = KeyEvent{key, down, modifiers};
        window.Dispatch(e);
    }
    std::string Last() const { return log.empty() ? "" : log.back(); }

    HeadlessPlatform platform;
    Window window{platform};
    Control *top, *below, *apart;
    std::vector<std::string> log;
};

TEST_F(WindowEvents, TheTopmostVisibleControlGetsTheMouseAndHiddenOnesAreNotThere) {
    Move(130, 130);
    EXPECT_EQ(Last(), "top move none at 30,30");
    top->SetVisible(false);
    Move(130, 130);
    EXPECT_EQ(Last(), "below move none at 10,10");
    Move(10, 10);
    EXPECT_EQ(Last(), "window move");
}

TEST_F(WindowEvents, ADisabledControlPassesTheMouseToTheWindowNotToWhatLiesBelow) {
    top->SetEnabled(false);
    Move(130, 130);
    EXPECT_EQ(Last(), "window move");
    Mouse(InputEvent::Type::MouseDown, 130, 130, MouseButton::Left);
    Mouse(InputEvent::Type::MouseUp, 130, 130, MouseButton::Left);
    EXPECT_EQ(Last(), "window move");
}

TEST_F(WindowEvents, AClickIsALeftPressAndReleaseOverTheSameControl) {
    Mouse(InputEvent::Type::MouseDown, 410, 410, MouseButton::Left);
    Mouse(InputEvent::Type::MouseUp, 410, 410, MouseButton::Left);
    EXPECT_EQ(Last(), "apart click");
    log.clear();
    Mouse(InputEvent::Type::MouseDown, 410, 410, MouseButton::Left);
    Mouse(InputEvent::Type::MouseUp, 130, 130, MouseButton::Left);  // released elsewhere
    Mouse(InputEvent::Type::MouseDown, 410, 410, MouseButton::Right);
    Mouse(InputEvent::Type::MouseUp, 410, 410, MouseButton::Right);  // not the left button
    EXPECT_EQ(log, (std::vector<std::string>{"apart down left at 10,10", "apart down right at 10,10"}));
}

TEST_F(WindowEvents, ThePressedControlCapturesTheMouseUntilEveryButtonIsUp) {
    Mouse(InputEvent::Type::MouseDown, 410, 410, MouseButton::Left);
    Move(130, 130, MouseButton::Left);
    EXPECT_EQ(Last(), "apart move left at -270,-270");
    Move(2000, 130, MouseButton::Left);  // outside the scene: nobody's
    EXPECT_EQ(Last(), "apart move left at -270,-270");
    Mouse(InputEvent::Type::MouseUp, 130, 130, MouseButton::Left);
    Move(130, 130);
    EXPECT_EQ(Last(), "top move none at 30,30");
}

TEST_F(WindowEvents, KeysGoToTheFocusWhichFollowsPressesAndSkipsUnavailableControls) {
    SendKey(Key::X, true);
    EXPECT_EQ(Last(), "apart key X/none");
    Mouse(InputEvent::Type::MouseDown, 130, 130, MouseButton::Left);
    SendKey(Key::Ctrl, true, Modifier::Ctrl);
    SendKey(Key::P, true, Modifier::Ctrl);
    EXPECT_EQ(Last(), "top key P/Ctrl");
    SendKey(Key::Ctrl, false);
    // Hidden, the focus moves on in tab order (top 2 -> apart 0), skipping what cannot take it.
    below->SetEnabled(false);
    top->SetVisible(false);
    SendKey(Key::R, true);
    EXPECT_EQ(Last(), "apart key R/none");
    apart->SetVisible(false);
    SendKey(Key::R, true);
    EXPECT_EQ(Last(), "window key R/none");
}

TEST_F(WindowEvents, TheKeyboardFilterDropsKeysBeforeAnyHandlerAndItsModifiersFromTheRest) {
    window.KeyboardFilter = [](const KeyEvent& e) { return e.key == Key::Shift; };
    window.FilteredModifiers = Modifier::Shift;
    SendKey(Key::Shift, true, Modifier::Shift);
    EXPECT_EQ(Last(), "");
    SendKey(Key::X, true, Modifiers{Modifier::Shift, Modifier::Ctrl});
    EXPECT_EQ(Last(), "apart key X/Ctrl");
}

TEST_F(WindowEvents, ACloseRequestGoesToItsHandlerAndUnloadsOnlyWithoutOne) {
    int asked = 0;
    window.CloseRequest = [&] { ++asked; };
    window.Dispatch(InputEvent{InputEvent::Type::CloseRequest});
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(window.Unloaded());
    window.CloseRequest = nullptr;
    window.Dispatch(InputEvent{InputEvent::Type::CloseRequest});
    EXPECT_TRUE(window.Unloaded());
}

TEST_F(WindowEvents, AFailingHandlerEndsQuietly) {
    apart->Click = [this] {
        log.push_back("before");
        throw ToolkitError("a picture is missing");
    };
    Mouse(InputEvent::Type::MouseDown, 410, 410, MouseButton::Left);
    Mouse(InputEvent::Type::MouseUp, 410, 410, MouseButton::Left);
    EXPECT_EQ(Last(), "before");
    Move(130, 130);
    EXPECT_EQ(Last(), "top move none at 30,30");
}

TEST_F(WindowEvents, TimersTickOnTheWindowsClockWhileEnabled) {
    Timer& timer = window.AddTimer("tick");
    timer.SetInterval(500);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.SetEnabled(false);
    window.ProcessEvents(platform.now + 2000);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    const std::uint64_t until = platform.now + 1600;
    while (platform.now < until) window.ProcessEvents(until);
    EXPECT_EQ(ticks, 3);
}

TEST_F(WindowEvents, PicturesAreDrawnUnscaledAndClippedAtTheirBox) {
    auto wide = std::make_shared<Picture>(86, 85, Colour{1, 2, 3});
    for (int y = 0; y < 85; ++y) {
        wide->SetColour(84, y, Colour{200, 0, 0});
        wide->SetColour(85, y, Colour{200, 0, 0});
    }
    top->SetPicture(wide);
    Frame frame;
    window.Compose(frame);
    EXPECT_EQ(frame.ColourAt(149, 120), (Colour{1, 2, 3}));
    EXPECT_NE(frame.ColourAt(150, 120), (Colour{200, 0, 0}));  // beyond the 50-wide box
}

TEST_F(WindowEvents, NothingIsDrawnWhenNothingChanged) {
    window.RenderIfNeeded();
    const int frames = platform.framesPresented;
    window.RenderIfNeeded();
    EXPECT_EQ(platform.framesPresented, frames);
    top->SetTop(101);
    window.RenderIfNeeded();
    EXPECT_EQ(platform.framesPresented, frames + 1);
}

}  // namespace
}  // namespace cg
