#include "toolkit/Window.h"

#include <gtest/gtest.h>

#include "toolkit/HeadlessPlatform.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// Two overlapping boxes and a third apart, each recording what reaches it.
class WindowEvents : public ::testing::Test {
protected:
    WindowEvents() {
        top = Box("top", 100, 100, 50, 50, 2);
        below = Box("below", 120, 120, 100, 100, 1);
        apart = Box("apart", 400, 400, 20, 20, 0);
        window.MouseMove = [this](int, int, float, float) { log.push_back("window move"); };
        window.KeyDown = [this](int key, int shift) { log.push_back("window key " + std::to_string(key) + "/" + std::to_string(shift)); };
        window.SetFocus(apart);
    }

    PictureBox* Box(const std::string& name, int left, int top_, int w, int h, int tab) {
        PictureBox& b = window.AddPictureBox(name);
        b.SetLeft(float(left));
        b.SetTop(float(top_));
        b.SetSize(w, h);
        b.SetTabIndex(tab);
        b.Click = [this, name] { log.push_back(name + " click"); };
        b.MouseDown = [this, name](int button, int, float x, float y) {
            log.push_back(name + " down " + std::to_string(button) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        b.MouseMove = [this, name](int buttons, int, float x, float y) {
            log.push_back(name + " move " + std::to_string(buttons) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        b.KeyDown = [this, name](int key, int shift) { log.push_back(name + " key " + std::to_string(key) + "/" + std::to_string(shift)); };
        return &b;
    }

    void Mouse(InputEvent::Type type, float x, float y, int button = 0, int buttons = 0) {
        InputEvent e{type, x, y};
        e.button = button;
        e.buttons = buttons;
        window.Dispatch(e);
    }
    void Key(std::uint32_t vk, bool down, int modifiers = 0) {
        InputEvent e{InputEvent::Type::Key};
        e.key.record.keyCode = vk;
        e.key.message = down ? kKeyPress : kKeyRelease;
        e.modifiers = modifiers;
        window.Dispatch(e);
    }
    std::string Last() const { return log.empty() ? "" : log.back(); }

    HeadlessPlatform platform;
    Window window{platform};
    PictureBox *top, *below, *apart;
    std::vector<std::string> log;
};

TEST_F(WindowEvents, TheTopmostVisibleControlGetsTheMouseAndHiddenOnesAreNotThere) {
    Mouse(InputEvent::Type::MouseMove, 130, 130);
    EXPECT_EQ(Last(), "top move 0 at 30,30");
    top->SetVisible(false);
    Mouse(InputEvent::Type::MouseMove, 130, 130);
    EXPECT_EQ(Last(), "below move 0 at 10,10");
    Mouse(InputEvent::Type::MouseMove, 10, 10);
    EXPECT_EQ(Last(), "window move");
}

TEST_F(WindowEvents, ADisabledControlPassesTheMouseToTheWindowNotToWhatLiesBelow) {
    top->SetEnabled(false);
    Mouse(InputEvent::Type::MouseMove, 130, 130);
    EXPECT_EQ(Last(), "window move");
    Mouse(InputEvent::Type::MouseDown, 130, 130, kLeftButton);
    Mouse(InputEvent::Type::MouseUp, 130, 130, kLeftButton);
    EXPECT_EQ(Last(), "window move");
}

TEST_F(WindowEvents, AClickIsALeftPressAndReleaseOverTheSameControl) {
    Mouse(InputEvent::Type::MouseDown, 410, 410, kLeftButton);
    Mouse(InputEvent::Type::MouseUp, 410, 410, kLeftButton);
    EXPECT_EQ(Last(), "apart click");
    log.clear();
    Mouse(InputEvent::Type::MouseDown, 410, 410, kLeftButton);
    Mouse(InputEvent::Type::MouseUp, 130, 130, kLeftButton);  // released elsewhere
    Mouse(InputEvent::Type::MouseDown, 410, 410, kRightButton);
    Mouse(InputEvent::Type::MouseUp, 410, 410, kRightButton);  // not the left button
    EXPECT_EQ(log, (std::vector<std::string>{"apart down 1 at 10,10", "apart down 2 at 10,10"}));
}

TEST_F(WindowEvents, ThePressedControlCapturesTheMouseUntilEveryButtonIsUp) {
    Mouse(InputEvent::Type::MouseDown, 410, 410, kLeftButton);
    Mouse(InputEvent::Type::MouseMove, 130, 130, 0, kLeftButton);
    EXPECT_EQ(Last(), "apart move 1 at -270,-270");
    Mouse(InputEvent::Type::MouseMove, 2000, 130, 0, kLeftButton);  // outside the scene: nobody's
    EXPECT_EQ(Last(), "apart move 1 at -270,-270");
    Mouse(InputEvent::Type::MouseUp, 130, 130, kLeftButton);
    Mouse(InputEvent::Type::MouseMove, 130, 130);
    EXPECT_EQ(Last(), "top move 0 at 30,30");
}

TEST_F(WindowEvents, KeysGoToTheFocusWhichFollowsPressesAndSkipsUnavailableControls) {
    Key('X', true);
    EXPECT_EQ(Last(), "apart key 88/0");
    Mouse(InputEvent::Type::MouseDown, 130, 130, kLeftButton);
    Key(kKeyControl, true, kCtrlMask);
    Key('P', true, kCtrlMask);
    EXPECT_EQ(Last(), "top key 80/2");
    Key(kKeyControl, false);
    // Hidden, the focus moves on in tab order (top 2 -> apart 0), skipping what cannot take it.
    below->SetEnabled(false);
    top->SetVisible(false);
    Key('R', true);
    EXPECT_EQ(Last(), "apart key 82/0");
    apart->SetVisible(false);
    Key('R', true);
    EXPECT_EQ(Last(), "window key 82/0");
}

TEST_F(WindowEvents, TheKeyboardFilterDropsKeysBeforeAnyHandlerAndItsModifiersFromTheMask) {
    window.KeyboardFilter = [](const KeyEvent& e) { return e.record.keyCode == kKeyShift; };
    window.FilteredModifiers = kShiftMask;
    Key(kKeyShift, true, kShiftMask);
    EXPECT_EQ(Last(), "");
    Key('X', true, kShiftMask | kCtrlMask);
    EXPECT_EQ(Last(), "apart key 88/2");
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
    Mouse(InputEvent::Type::MouseDown, 410, 410, kLeftButton);
    Mouse(InputEvent::Type::MouseUp, 410, 410, kLeftButton);
    EXPECT_EQ(Last(), "before");
    Mouse(InputEvent::Type::MouseMove, 130, 130);
    EXPECT_EQ(Last(), "top move 0 at 30,30");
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
    auto wide = std::make_shared<Picture>(86, 85, Rgb(1, 2, 3));
    for (int y = 0; y < 85; ++y) wide->at(85, y) = wide->at(84, y) = Rgb(200, 0, 0);
    top->SetPicture(wide);
    Frame frame;
    window.Compose(frame);
    EXPECT_EQ(frame.pixels[std::size_t(120) * Frame::kWidth + 149], Rgb(1, 2, 3));
    EXPECT_NE(frame.pixels[std::size_t(120) * Frame::kWidth + 150], Rgb(200, 0, 0));  // beyond the 50-wide box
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
