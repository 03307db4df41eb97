// The window's SDL side, on SDL's dummy video driver: windows whose surfaces lie in memory, with
// no display behind them.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "toolkit/sdl/SdlPlatform.h"
#include "toolkit/sdl/WindowSurfaceScene.h"

namespace {

// What the window surface was asked to send, while a test listens.
std::vector<SDL_Rect>* sentRects = nullptr;

struct Listening {
    explicit Listening(std::vector<SDL_Rect>& sent) { sentRects = &sent; }
    ~Listening() { sentRects = nullptr; }
};

}  // namespace

// The program's call to SDL lands here first, and goes on to SDL's own: the dummy driver keeps no
// record of the parts of a window it is sent.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    if (sentRects != nullptr) sentRects->insert(sentRects->end(), rects, rects + count);
    using Send = int (*)(SDL_Window*, const SDL_Rect*, int);
    static const auto send = reinterpret_cast<Send>(::dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    return send(window, rects, count);
}

namespace cg {
namespace {

std::string Corners(const ScreenRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// The platform's next event of those already queued. SDL ends each round of polling with a marker
// of its own, so an event pushed after the marker comes in the round after.
std::optional<InputEvent> NextQueued(SdlPlatform& platform) {
    for (int round = 0; round < 2; ++round)
        if (std::optional<InputEvent> event = platform.WaitEvent(platform.NowMs())) return event;
    return std::nullopt;
}

class SdlVideo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    test::ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
};

// The window hears when another window takes the keyboard (the keys let go from then on are let
// go there), and when it is back in front after being minimised; the keyboard back without a
// minimise only has the scene drawn again.
TEST_F(SdlVideo, TheWindowIsToldWhenTheKeyboardGoesElsewhereAndWhenItIsBackFromAMinimise) {
    SdlPlatform platform("", Colour{});
    while (NextQueued(platform)) {
        // what SDL told of the new window
    }
    const struct {
        Uint8 windowEvent;
        InputEvent::Type told;
    } sequence[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, InputEvent::Type::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, InputEvent::Type::Exposed},
        {SDL_WINDOWEVENT_MINIMIZED, InputEvent::Type::Exposed},
        {SDL_WINDOWEVENT_FOCUS_LOST, InputEvent::Type::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, InputEvent::Type::Activated},
    };
    for (const auto& step : sequence) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = step.windowEvent;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        const std::optional<InputEvent> told = NextQueued(platform);
        ASSERT_TRUE(told) << int(step.windowEvent);
        EXPECT_EQ(told->type, step.told) << int(step.windowEvent);
    }
}

// A frame that changed in part sends the screen exactly the pixels the changed scene pixels are
// scaled into: at the first pixel, at the last column and row, in the middle; unscaled, beside
// bars, enlarged by a fraction and by nearly three. The rectangles were worked out by hand: the
// scene is fitted to the screen's height, centred, and screen pixel i covers scene pixels
// [i * 1024 / width, (i + 1) * 1024 / width) across (and so down), so those it overlaps are sent.
TEST_F(SdlVideo, TheWindowSurfaceSendsExactlyTheScreenPixelsOfTheChangedParts) {
    const struct {
        int width, height;
        ScreenRect first, last, middle;  // what the scene's (0, 0), (1023, 767) and [500, 510) x [300, 310) send
    } screens[] = {
        {1024, 768, {0, 0, 1, 1}, {1023, 767, 1024, 768}, {500, 300, 510, 310}},
        {1366, 768, {171, 0, 172, 1}, {1194, 767, 1195, 768}, {671, 300, 681, 310}},
        {1920, 1080, {240, 0, 242, 2}, {1678, 1078, 1680, 1080}, {943, 421, 958, 436}},
        {3840, 2160, {480, 0, 483, 3}, {3357, 2157, 3360, 2160}, {1886, 843, 1915, 872}},
    };
    std::vector<SDL_Rect> sent;
    const Listening listening(sent);
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
            SDL_CreateWindow("", 0, 0, screen.width, screen.height, SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        WindowSurfaceScene scene(window.get());
        Frame frame;
        ASSERT_TRUE(scene.Present(frame, {{0, 0, Frame::kWidth, Frame::kHeight}}));
        const struct {
            ScreenRect changed, expected;
        } changes[] = {
            {{0, 0, 1, 1}, screen.first},
            {{Frame::kWidth - 1, Frame::kHeight - 1, Frame::kWidth, Frame::kHeight}, screen.last},
            {{500, 300, 510, 310}, screen.middle},
        };
        for (const auto& change : changes) {
            sent.clear();
            ASSERT_TRUE(scene.Present(frame, {change.changed}));
            ASSERT_EQ(sent.size(), 1u) << Corners(change.changed);
            EXPECT_EQ(Corners({sent[0].x, sent[0].y, sent[0].x + sent[0].w, sent[0].y + sent[0].h}), Corners(change.expected))
                << "for the scene's " << Corners(change.changed);
        }
    }
}

}  // namespace
}  // namespace cg
