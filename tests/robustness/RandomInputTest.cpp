// A long, seeded stream of random but plausible input to the whole program with the real
// assets, checking after every event what a child and a parent rely on. CG_RANDOM_EVENTS sets
// the length (20 000 by default), CG_RANDOM_SEED the seed. A second stream is a child alone, at a
// child's pace, palms on the keyboard included: it counts which grown-ups' doors the child
// reached and fails if one led out of the book (CG_RANDOM_CHILD_EVENTS, 20 000 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "canvas/BucketTool.h"
#include "support/TestProgram.h"

namespace cg {
namespace {

using test::ProcessEnded;
using test::TestProgram;

long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryHeldBack = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFreedMemoryHeldBack = true;
#else
constexpr bool kFreedMemoryHeldBack = false;
#endif
#else
constexpr bool kFreedMemoryHeldBack = false;
#endif

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// What a child reached on its own: the grown-ups' doors opened, and whether one led out.
struct Reached {
    long panels = 0, prompts = 0, printNotices = 0, checks = 0, pagesOpened = 0, quits = 0;
    std::uint64_t childMs = 0;  // the child's time with the book since the last start
};

class RandomInput {
public:
    // Who is at the keyboard: a child with a parent now and then, or a child alone, at a child's
    // pace, with palms on the keyboard, and the exit check on as in the kiosk.
    enum class Hands { ChildAndParent, ChildAlone };

    explicit RandomInput(unsigned seed, Hands hands = Hands::ChildAndParent) : random_(seed), hands_(hands) { Restart(); }

    void Restart() {
        program_.reset();
        Settings settings;
        settings.exitCheck = hands_ == Hands::ChildAlone;
        program_ = std::make_unique<TestProgram>(settings);
        program_->Start();
        started_ = program_->platform.now;
        WatchHandlers();
        swatchClicked_ = false;
    }

    // One event, chosen the way a small child's hand (and now and then a parent's) would make it.
    void Step() {
        const Doors before = DoorsOpen();
        const std::size_t pagesBefore = program_->shell.opened.size();
        if (hands_ == Hands::ChildAlone) {
            // A child's pace: a moment between one thing and the next.
            program_->Wait(std::uint64_t(50 + Pick(400)));
            try {
                if (Pick(100) < 35) ChildKeys();
                else Move();
            } catch (const ProcessEnded&) {
                ++reached_.quits;
                Restart();
                return;
            }
        } else {
            Move();
        }
        const Doors after = DoorsOpen();
        reached_.childMs = program_->platform.now - started_;
        reached_.panels += !before.panel && after.panel;
        reached_.prompts += !before.prompt && after.prompt;
        reached_.printNotices += !before.printNotice && after.printNotice;
        reached_.checks += !before.check && after.check;
        reached_.pagesOpened += long(program_->shell.opened.size() - pagesBefore);
    }

    const Reached& WhatWasReached() const { return reached_; }

    // A child's keys at the grown-up check, asked again whenever it is gone; returns how many
    // keys the child pressed.
    long KeysAtTheCheck() {
        TestProgram& p = *program_;
        if (!p.controls().grownUpCheck.Visible()) {
            if (!p.controls().aboutPanel.Visible()) p.TapKey(Key::R, true);
            p.ClickOn(p.controls().productLink);
        }
        const std::size_t pagesBefore = p.shell.opened.size();
        const long keys = ChildKeys();
        reached_.pagesOpened += long(p.shell.opened.size() - pagesBefore);
        reached_.childMs = p.platform.now - started_;
        if (p.platform.minimized) p.window().Dispatch(InputEvent{InputEvent::Type::Activated});
        return keys;
    }

    // One thing done with the mouse, or now and then a key or a wait.
    void Move() {
        TestProgram& p = *program_;
        const int kind = Pick(100);
        try {
            if (kind < 30) {
                p.MoveTo(float(Pick(1024)), float(Pick(768)));
            } else if (kind < 45) {
                if (Control* c = SomeVisibleControl()) p.MoveTo(Inside(*c, true), Inside(*c, false));
            } else if (kind < 68) {
                if (Control* c = SomeVisibleControl()) Click(*c);
            } else if (kind < 78) {
                Drag();
            } else if (kind < 82) {
                const float x = float(Pick(1024)), y = float(Pick(768));
                const MouseButton button = Pick(2) ? MouseButton::Right : MouseButton::Middle;
                p.MoveTo(x, y);
                p.Press(x, y, button);
                p.Release(x, y, button);
            } else if (kind < 90) {
                PressKeys();
            } else {
                p.Wait(std::uint64_t(Pick(1500)));
            }
        } catch (const ProcessEnded&) {
            // "yes" on the exit prompt: the program ended as it should; start it again
            if (hands_ == Hands::ChildAlone) throw;
            Restart();
        }
    }

    // What must hold after every event; returns what went wrong, empty when all is well.
    std::string Broken() const {
        TestProgram& f = *program_;
        std::ostringstream why;
        if (!misdirected_.empty()) why << misdirected_ << " received an event while hidden or disabled; ";
        if (IsOutline(f.CurrentColour())) why << "the current colour is an outline colour; ";
        if (f.controls().canvas.ImagePixels().size() != std::size_t(Canvas::kWidth) * Canvas::kHeight) why << "the canvas changed size; ";
        if (f.app->history().BytesHeld() > CanvasHistory::kDefaultBudgetBytes) why << "the undo history is over its budget; ";
        const bool main = f.controls().canvas.Visible(), gallery = f.controls().backButton.Visible();
        if (main && gallery) why << "both screens are visible; ";
        const Screen current = f.app->screens().Current();
        if (current == Screen::Main && !main) why << "the main screen is current but hidden; ";
        if (current == Screen::Gallery && !gallery) why << "the gallery is current but hidden; ";
        if (swatchClicked_) {
            if (!f.app->palette().Chosen()) why << "no swatch is chosen; ";
        }
        return why.str();
    }

    TestProgram& Program() { return *program_; }

private:
    struct Doors {
        bool panel, prompt, printNotice, check;
    };
    Doors DoorsOpen() const {
        const Controls& c = program_->controls();
        return {c.aboutPanel.Visible(), c.exitPrompt.Visible(), c.printingNotice.Visible(), c.grownUpCheck.Visible()};
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The keyboard as a child's hand finds it: rows of keys, Ctrl, Super, Alt and the space bar
    // along the bottom.
    static constexpr int kRows = 5, kColumns = 10;
    static Key KeyAt(int row, int column) {
        static constexpr const char* kLetters[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM,./"};
        static constexpr Key kBottom[kColumns] = {Key::Ctrl,  Key::LeftSuper, Key::Alt, Key::Space, Key::Space,
                                                  Key::Space, Key::Space,     Key::Alt, Key::Menu,  Key::Ctrl};
        if (row == kRows - 1) return kBottom[column];
        const char key = kLetters[row][column];
        if (key >= '0' && key <= '9') return RowDigitKey(key - '0');
        if (key >= 'A' && key <= 'Z') return LetterKey(key);
        return key == ';' ? Key::Semicolon : key == ',' ? Key::Comma : key == '.' ? Key::Period : Key::Slash;
    }

    // The keys a child presses: one key at a time, a palm of 5 to 8 neighbouring keys pressed
    // and let go in random orders, or a chord of modifiers and letters in a random order. Returns
    // how many keys were pressed.
    long ChildKeys() {
        TestProgram& p = *program_;
        std::vector<Key> keys;
        const int kind = Pick(10);
        if (kind < 4) {
            keys.push_back(KeyAt(Pick(kRows), Pick(kColumns)));
        } else if (kind < 8) {
            const int row = Pick(kRows), column = Pick(kColumns);
            const std::size_t size = std::size_t(5 + Pick(4));
            for (int tries = 0; keys.size() < size && tries < 100; ++tries) {
                const int r = std::clamp(row + Pick(3) - 1, 0, kRows - 1), c = std::clamp(column + Pick(5) - 2, 0, kColumns - 1);
                const Key key = KeyAt(r, c);
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
            }
        } else {
            static constexpr Key kModifiers[] = {Key::Ctrl, Key::Shift, Key::Alt, Key::LeftSuper};
            static constexpr Key kLetters[] = {Key::P, Key::X, Key::R, Key::Z, Key::Y, Key::Q};
            for (int n = 1 + Pick(2); n > 0; --n) keys.push_back(kModifiers[Pick(4)]);
            for (int n = 1 + Pick(2); n > 0; --n) keys.push_back(kLetters[Pick(6)]);
            std::shuffle(keys.begin(), keys.end(), random_);
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        }
        std::vector<Key> down;
        for (const Key key : keys) {
            if (std::find(down.begin(), down.end(), key) != down.end()) continue;
            down.push_back(key);
            p.SendKey(key, true);
            p.Wait(std::uint64_t(5 + Pick(60)));
        }
        if (Pick(5) == 0) p.Wait(std::uint64_t(Pick(1500)));  // a hand resting on the keys
        std::shuffle(down.begin(), down.end(), random_);
        while (!down.empty()) {
            const Key key = down.back();
            down.pop_back();
            p.SendKey(key, false);
            p.Wait(std::uint64_t(5 + Pick(60)));
        }
        return long(keys.size());
    }

    float Inside(const Control& c, bool horizontal) {
        return horizontal ? c.Left() + float(Pick(std::max(1, c.Width()))) : c.Top() + float(Pick(std::max(1, c.Height())));
    }

    Control* SomeVisibleControl() {
        std::vector<Control*> visible;
        for (const auto& c : program_->window().Controls())
            if (c->Visible() && c->IsPointerTarget()) visible.push_back(c.get());
        if (visible.empty()) return nullptr;
        Control* c = visible[std::size_t(Pick(int(visible.size())))];
        // A wipe is long; let the eraser and the fresh page come up now and then, not often.
        if ((c == &program_->controls().eraserButton || c == &program_->controls().freshPageButton) && Pick(20) != 0) return nullptr;
        // "yes" ends the program; rarely, so most of the run is spent inside it. A child alone
        // clicks it as often as anything else: the check is what holds it.
        if (c == &program_->controls().yesButton && hands_ == Hands::ChildAndParent && Pick(10) != 0) return nullptr;
        return c;
    }

    void Click(const Control& c) {
        const float x = Inside(c, true), y = Inside(c, false);
        for (auto* swatch : program_->controls().swatches)
            if (swatch == &c && c.Enabled()) swatchClicked_ = true;
        program_->MoveTo(x, y);
        program_->Press(x, y);
        program_->Release(x, y);
    }

    void Drag() {
        const TestProgram& f = *program_;
        float x = f.controls().canvas.Left() + float(Pick(750)), y = f.controls().canvas.Top() + float(Pick(600));
        program_->MoveTo(x, y);
        program_->Press(x, y);
        for (int i = Pick(12); i > 0; --i) {
            x += float(Pick(121) - 60);
            y += float(Pick(121) - 60);
            program_->MoveTo(x, y, MouseButton::Left);
        }
        program_->Release(x, y);
    }

    void PressKeys() {
        static constexpr Key kCtrlLetters[] = {Key::P, Key::X, Key::R, Key::A, Key::Z, Key::Y};
        static constexpr Key kOthers[] = {Key::Escape, Key::F1, Key::LeftSuper, Key::RightSuper, Key::Menu, Key::Shift, Key::Q, Key::Digit7, Key::Tab};
        const int which = Pick(10);
        if (which < 5) {
            // Printing waits three seconds; keep it to a few.
            const Key letter = kCtrlLetters[Pick(6)];
            if (letter == Key::P && Pick(4) != 0) return;
            program_->TapKey(letter, true);
        } else if (which < 7) {
            program_->SendKey(Key::Alt, true);
            program_->SendKey(Pick(2) ? Key::Tab : Key::F4, true);
            program_->SendKey(Key::Alt, false);
        } else {
            program_->TapKey(kOthers[Pick(9)]);
        }
    }

    // Every handler notes when it is reached on a control that a user could not reach.
    void WatchHandlers() {
        misdirected_.clear();
        for (const auto& owned : program_->window().Controls()) {
            Control* c = owned.get();
            auto check = [this, c] {
                if (!c->Visible() || !c->Enabled()) misdirected_ = c->Name();
            };
            if (auto old = c->Click) c->Click = [check, old] { check(); old(); };
            if (auto old = c->MouseMove) c->MouseMove = [check, old](MouseButtons held, float x, float y) { check(); old(held, x, y); };
            if (auto old = c->MouseDown) c->MouseDown = [check, old](MouseButton button, float x, float y) { check(); old(button, x, y); };
            if (auto old = c->KeyDown) c->KeyDown = [check, old](Key key, Modifiers modifiers) { check(); old(key, modifiers); };
        }
    }

    std::mt19937 random_;
    Hands hands_;
    Reached reached_;
    std::unique_ptr<TestProgram> program_;
    std::uint64_t started_ = 0;
    std::string misdirected_;
    bool swatchClicked_ = false;
};

TEST(RandomInput, ALongStreamOfChildishInputBreaksNothing) {
    const long events = Setting("CG_RANDOM_EVENTS", 20000);
    const unsigned seed = unsigned(Setting("CG_RANDOM_SEED", 20261211));
    RandomInput run(seed);
    long firstTenth = 0;
    for (long i = 0; i < events; ++i) {
        run.Step();
        const std::string broken = run.Broken();
        ASSERT_EQ(broken, "") << "after event " << i << " (seed " << seed << ")";
        if (i == events / 10) firstTenth = ResidentKilobytes();
    }
    const long atTheEnd = ResidentKilobytes();
    std::printf("random input: %ld events, resident memory %ld kB after the first tenth, %ld kB at the end\n", events,
                firstTenth, atTheEnd);
    // By the first tenth the pages, panels and buttons have been shown and the features used:
    // what may still grow is the undo history, up to its budget. The seeds and lengths tried (20 000
    // to 60 000 events, alone or after the whole suite, 56 to 82 MB at the end) grew 3 to 18 MB
    // from there, so 16 MB beyond the budget is room enough for the allocator, while half a
    // kilobyte lost at each input still shows. Only growth is judged: what the process holds
    // before depends on the tests run before it. Under AddressSanitizer freed memory is held back
    // on purpose and stays resident; its own leak check stands in there.
    if (!kFreedMemoryHeldBack && firstTenth > 0) {
        const long allowedKilobytes = long(CanvasHistory::kDefaultBudgetBytes / 1024) + 16 * 1024;
        EXPECT_LE(atTheEnd - firstTenth, allowedKilobytes) << "resident memory grew by " << atTheEnd - firstTenth << " kB";
    }
}

// A child alone with the book (the exit check on, as in the kiosk), for as long as the CI run
// allows: palms, chords and clicks may open the grown-ups' doors, but none leads out.
TEST(RandomInput, AChildAloneReachesNoWayOut) {
    const long events = Setting("CG_RANDOM_CHILD_EVENTS", 20000);
    const unsigned seed = unsigned(Setting("CG_RANDOM_SEED", 20261211));
    RandomInput run(seed, RandomInput::Hands::ChildAlone);
    for (long i = 0; i < events; ++i) {
        run.Step();
        const std::string broken = run.Broken();
        ASSERT_EQ(broken, "") << "after event " << i << " (seed " << seed << ")";
    }
    const Reached& r = run.WhatWasReached();
    const double minutes = double(r.childMs) / 60000.0;
    std::printf("a child alone: %ld events, %.0f minutes of a child's time: about panel %ld, exit prompt %ld, print notice %ld, "
                "grown-up check %ld, pages opened %ld, quits %ld\n",
                events, minutes, r.panels, r.prompts, r.printNotices, r.checks, r.pagesOpened, r.quits);
    EXPECT_EQ(r.pagesOpened, 0);
    EXPECT_EQ(r.quits, 0);
}

// The grown-up check under a child's hands: single keys, palms and chords, for as long as the CI
// run allows, with the check asked again whenever it closes. It must never let the child through.
TEST(RandomInput, AChildAtTheGrownUpCheckNeverPassesIt) {
    const long actions = Setting("CG_RANDOM_CHILD_EVENTS", 20000);
    RandomInput run(unsigned(Setting("CG_RANDOM_SEED", 20261211)), RandomInput::Hands::ChildAlone);
    long keys = 0;
    for (long i = 0; i < actions; ++i) keys += run.KeysAtTheCheck();
    std::printf("a child at the grown-up check: %ld actions, %ld keys pressed in %.0f minutes of a child's time, passed %ld times\n",
                actions, keys, double(run.WhatWasReached().childMs) / 60000.0, run.WhatWasReached().pagesOpened);
    EXPECT_EQ(run.WhatWasReached().pagesOpened, 0);
}

}  // namespace
}  // namespace cg
