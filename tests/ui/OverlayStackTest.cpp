#include "ui/OverlayStack.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Window.h"

namespace cg {
namespace {

struct Cards {
    Cards() : window(platform), prompt(window.AddPicture("prompt")), panel(window.AddPicture("panel")), notice(window.AddPicture("notice")) {
        for (Control* c : {&prompt, &panel, &notice}) c->SetVisible(false);
    }
    HeadlessPlatform platform;
    Window window;
    Control& prompt;
    Control& panel;
    Control& notice;
    std::vector<bool> freezes;  // what the stack asked of the screen, in order
    OverlayStack stack{[this](bool frozen) { freezes.push_back(frozen); }};
};

TEST(OverlayStack, OnlyAFreezingOverlayFreezesTheScreenAndEachOfItsClosesGivesItBack) {
    Cards c;
    const Overlay prompt{{&c.prompt}, Overlay::Beneath::Frozen};
    const Overlay panel{{&c.panel}, Overlay::Beneath::Frozen};
    const Overlay notice{{&c.notice}, Overlay::Beneath::InUse};

    c.stack.Push(notice);
    EXPECT_TRUE(c.freezes.empty());
    EXPECT_TRUE(c.notice.Visible());
    c.stack.Push(panel);
    c.stack.Push(prompt);
    EXPECT_EQ(c.freezes, (std::vector<bool>{true, true}));
    EXPECT_EQ(c.stack.Top(), &prompt);

    // Closed out of order: what lies above stays up and on top.
    c.stack.Pop(panel);
    EXPECT_FALSE(c.panel.Visible());
    EXPECT_FALSE(c.stack.Up(panel));
    EXPECT_EQ(c.stack.Top(), &prompt);
    EXPECT_EQ(c.freezes, (std::vector<bool>{true, true, false}));

    // Shown again while up, an overlay keeps its place.
    c.stack.Push(notice);
    EXPECT_EQ(c.stack.Top(), &prompt);
    c.stack.Set(prompt, false);
    c.stack.Set(notice, false);
    EXPECT_EQ(c.stack.Top(), nullptr);
    for (const Control* card : {&c.prompt, &c.panel, &c.notice}) EXPECT_FALSE(card->Visible()) << card->Name();
    EXPECT_EQ(c.freezes, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace cg
