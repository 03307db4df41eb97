#pragma once
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"
#include "printing/Printer.h"
#include "system/GestureGuard.h"
#include "system/Shell.h"
#include "toolkit/ToolkitError.h"

namespace cg::test {

// Remembers every sound asked for, in order.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void PlayAsync(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Remembers every page it was given, in order; refuses every page when told to.
class RecordingPrinter : public Printer {
public:
    void PrintPage(const Picture& page) override {
        if (refuse) throw ToolkitError("the printer refused");
        pages.push_back(page);
    }
    bool refuse = false;
    std::vector<Picture> pages;
};

class RecordingShell : public Shell {
public:
    void StartProgram(const std::string& path) override {
        started.push_back(path);
        if (refuseStart) throw ToolkitError("cannot start " + path);
    }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    bool refuseStart = false;
    std::vector<std::string> started;
    std::vector<std::string> opened;
};

// The desktop's gesture guard as a test sets it, counting the questions and keeping what it was told.
struct FakeGestureGuard : GestureGuard {
    GestureGuardState state = GestureGuardState::NotNeeded;
    int asked = 0;
    std::vector<bool> lockOpenTold;
    GestureGuardState State() override {
        ++asked;
        return state;
    }
    void KeyboardLockOpen(bool open) override { lockOpenTold.push_back(open); }
};

}  // namespace cg::test
