#pragma once
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"
#include "canvas/Printer.h"
#include "system/Shell.h"
#include "toolkit/ToolkitError.h"

namespace cg::test {

// Remembers every sound asked for, in order.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void PlayAsync(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Remembers every page it was given; refuses everything when told to.
class RecordingPrinter : public Printer {
public:
    void SetOrientation(Orientation orientation) override {
        Check();
        calls.push_back(orientation == Orientation::Landscape ? "landscape" : "upright");
    }
    void PaintPicture(const Picture& picture, float x, float y) override {
        Check();
        calls.push_back("paint at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        pages.push_back(picture);
    }
    void EndDocument() override {
        Check();
        calls.push_back("end");
    }
    bool refuse = false;
    std::vector<std::string> calls;
    std::vector<Picture> pages;

private:
    void Check() const {
        if (refuse) throw ToolkitError("the printer refused");
    }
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

}  // namespace cg::test
