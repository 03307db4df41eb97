#pragma once
// The whole program on the headless platform, started from the build's bin directory where the
// pictures lie, with silent sound and music and no printer or shell. Input goes through the
// window as a hand's would.
#include <memory>
#include <string>

#include "PictureCodec.h"
#include "audio/SilentSound.h"
#include "printing/NoPrinter.h"
#include "main/Application.h"
#include "system/Shell.h"
#include "toolkit/HeadlessPlatform.h"

namespace cg::bench {

class NoShell : public Shell {
public:
    void StartProgram(const std::string&) override {}
    void OpenUrl(const std::string&) override {}
};

struct BenchProgram {
    HeadlessPlatform platform;
    SilentSoundPlayer sound;
    SilentMusicSystem music;
    NoPrinter printer;
    NoShell shell;
    std::unique_ptr<Application> app;

    BenchProgram() {
        UseSdlPictureCodec();
        app = std::make_unique<Application>(Services{platform, sound, music, printer, shell, CG_BIN_DIR});
        app->Start();
        window().RenderNow();
    }
    Window& window() { return app->window(); }
    const Controls& controls() const { return app->controls(); }
    void MoveTo(float x, float y, MouseButtons held = {}) {
        InputEvent e{InputEvent::Type::MouseMove, x, y};
        e.buttons = held;
        window().Dispatch(e);
    }
    void Press(float x, float y, bool down) {
        InputEvent e{down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp, x, y};
        e.button = MouseButton::Left;
        window().Dispatch(e);
    }
    void MoveOver(const Control& c) { MoveTo(c.Left() + float(c.Width()) / 2, c.Top() + float(c.Height()) / 2); }
    // A press and release without a move first, so no hover picture is part of the figure.
    void ClickOn(const Control& c) { Click(c.Left() + float(c.Width()) / 2, c.Top() + float(c.Height()) / 2); }
    void Click(float x, float y) {
        Press(x, y, true);
        Press(x, y, false);
    }
};

}  // namespace cg::bench
