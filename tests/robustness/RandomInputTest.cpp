// A long, seeded stream of random but plausible input to the whole program with the real
// assets, checking after every event what a child and a parent rely on. CG_RANDOM_EVENTS sets
// the length (20 000 by default), CG_RANDOM_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "support/TestProgram.h"

namespace cg {
namespace {

using test::ProcessEnded;
using test::TestProgram;

long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : fallback;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

class RandomInput {
public:
    explicit RandomInput(unsigned seed) : random_(seed) { Restart(); }

    void Restart() {
        program_.reset();
        program_ = std::make_unique<TestProgram>();
        program_->Start();
        WatchHandlers();
        swatchClicked_ = false;
    }

    // One event, chosen the way a small child's hand (and now and then a parent's) would make it.
    void Step() {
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
                const int button = Pick(2) ? kRightButton : kMiddleButton;
                p.MoveTo(x, y);
                p.Press(x, y, button);
                p.Release(x, y, button);
            } else if (kind < 90) {
                Key();
            } else {
                p.Wait(std::uint64_t(Pick(1500)));
            }
        } catch (const ProcessEnded&) {
            Restart();  // "yes" on the exit prompt: the program ended as it should; start it again
        }
    }

    // What must hold after every event; returns what went wrong, empty when all is well.
    std::string Broken() const {
        TestProgram& f = *program_;
        std::ostringstream why;
        if (!misdirected_.empty()) why << misdirected_ << " received an event while hidden or disabled; ";
        if (f.CurrentColour() <= 9) why << "the current colour is an outline colour; ";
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
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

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
        // "yes" ends the program; rarely, so most of the run is spent inside it.
        if (c == &program_->controls().yesButton && Pick(10) != 0) return nullptr;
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
            program_->MoveTo(x, y, kLeftButton);
        }
        program_->Release(x, y);
    }

    void Key() {
        static constexpr std::uint32_t kCtrlLetters[] = {'P', 'X', 'R', 'A', 'Z', 'Y'};
        static constexpr std::uint32_t kOthers[] = {kKeyEscape, kKeyF1, kKeyLeftSuper, kKeyRightSuper, kKeyMenu, kKeyShift, 'Q', '7', kKeyTab};
        const int which = Pick(10);
        if (which < 5) {
            // Printing waits three seconds; keep it to a few.
            const std::uint32_t letter = kCtrlLetters[Pick(6)];
            if (letter == 'P' && Pick(4) != 0) return;
            program_->Key(letter, true);
        } else if (which < 7) {
            program_->SendKey(kKeyAlt, true, kAltHeldFlag);
            program_->SendKey(Pick(2) ? kKeyTab : kKeyF4, true, kAltHeldFlag);
            program_->SendKey(kKeyAlt, false);
        } else {
            program_->Key(kOthers[Pick(9)]);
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
            if (auto old = c->MouseMove) c->MouseMove = [check, old](int b, int s, float x, float y) { check(); old(b, s, x, y); };
            if (auto old = c->MouseDown) c->MouseDown = [check, old](int b, int s, float x, float y) { check(); old(b, s, x, y); };
            if (auto old = c->KeyDown) c->KeyDown = [check, old](int k, int s) { check(); old(k, s); };
        }
    }

    std::mt19937 random_;
    std::unique_ptr<TestProgram> program_;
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
    std::printf("random input: %ld events, resident memory %ld kB after the first tenth, %ld kB at the end\n", events,
                firstTenth, ResidentKilobytes());
}

}  // namespace
}  // namespace cg
