#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/MixerSoundPlayer.h"
#include "audio/SilentSound.h"
#include "main/Application.h"
#include "support/FakeMusic.h"
#include "support/Fakes.h"
#include "support/ScopedEnv.h"
#include "text/TtfTypesetter.h"
#include "toolkit/HeadlessPlatform.h"

namespace cg::test {

// The process ending, as a test sees it: the program's main loop is over (after "yes", a damaged
// installation, or the desktop's end), so the real program would now return from its main loop
// and end with `status`. TestProgram's input and start-up throw it from the event that ended the
// program. Deliberately not a std::exception: no handler's trap may swallow it.
struct ProcessEnded {
    int status;
};

// A program directory in a temporary folder: PICTURE, SOUND and MUSIC from the delivered asset
// set (linked, or copied when a test means to change them), and an empty MY_PICTURE.
class ProgramDirectory {
public:
    enum class Assets { Linked, Copied };
    explicit ProgramDirectory(Assets assets = Assets::Linked);
    ~ProgramDirectory();
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    // The directory as the platform reports it: mixed letter case and a space, as a family might
    // name it; the program must use it exactly so.
    const std::string& Path() const { return path_; }
    std::string File(const std::filesystem::path& relative) const { return path_ + "/" + relative.string(); }
    // The user's own data folder, outside the program's directory; not made in advance.
    std::string UserData() const { return root_ + "/user data"; }

private:
    std::string root_;
    std::string path_;
};

// The whole program on the headless platform, with stand-ins for sound, music, printer and
// shell. Tests drive it with input at window coordinates and read its state.
class TestProgram {
public:
    // `stateDirectory`: where the page in progress is kept between runs (none by default).
    explicit TestProgram(ProgramDirectory::Assets assets = ProgramDirectory::Assets::Linked, Settings settings = {},
                         std::string stateDirectory = {});
    explicit TestProgram(Settings settings, std::string stateDirectory = {})
        : TestProgram(ProgramDirectory::Assets::Linked, settings, std::move(stateDirectory)) {}
    // The user's own data folder is not known (no home, no XDG folder).
    struct WithoutUserData {};
    explicit TestProgram(WithoutUserData);
    // With a real sound device under the sound effects (SDL's dummy driver: no sound card, but
    // SDL_mixer and its audio thread as they are) and its quiet timer on the headless clock.
    // `sound` records nothing then.
    struct WithSoundDevice {};
    explicit TestProgram(WithSoundDevice);
    // With the words drawn over the pictures as the program draws them: SDL_ttf and the machine's
    // typefaces, in the language `settings` and the environment choose.
    struct WithWords {};
    explicit TestProgram(WithWords, Settings settings = {});
    ~TestProgram();

    // Runs the start-up sequence; the clock jumps over both pauses. Throws ProcessEnded when
    // start-up ends the program.
    void Start();

    // Input, as the main loop would hand it over; each throws ProcessEnded once the event has
    // ended the program.

    void MoveTo(float x, float y, MouseButtons held = {});
    void Press(float x, float y, MouseButton button = MouseButton::Left);
    void Release(float x, float y, MouseButton button = MouseButton::Left);
    // A finger on the touch screen.
    void Touch(TouchPointer::Phase phase, std::int64_t finger, float x, float y);
    void Click(float x, float y);
    // A click in the middle of a control.
    void ClickOn(const Control& control);
    void MoveOver(const Control& control);
    // A key pressed and released; `ctrl` holds Ctrl around it, as a grown-up's hand that has
    // done nothing else for the half second before.
    void TapKey(Key key, bool ctrl = false);
    // The answer to the grown-up check's question typed, digit by digit on the number row;
    // false when the check is not showing.
    bool PassGrownUpCheck();
    // The two numbers the grown-up check's question multiplies, read off its pictures; empty when
    // they cannot be read.
    std::vector<int> GrownUpQuestion() const;
    // One key moving, with the modifiers a real keyboard would report held once it has moved.
    void SendKey(Key key, bool down);
    // The same event made but not sent, for the platform's queue; the keyboard's state moves on.
    InputEvent MakeKey(Key key, bool down);
    // Lets `ms` milliseconds pass, firing the timers that fall due.
    void Wait(std::uint64_t ms);
    // Throws ProcessEnded if the program's main loop is over.
    void ThrowIfEnded();

    ProgramDirectory directory;
    HeadlessPlatform platform;
    RecordingSoundPlayer sound;
    FakeMusicSystem music;
    RecordingPrinter printer;
    RecordingShell shell;
    FakeGestureGuard gestureGuard;
    // Only WithSoundDevice: the device and the effects played on it.
    std::unique_ptr<ScopedEnv> audioDriver;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<MixerSoundPlayer> mixer;
    // Only WithWords.
    std::unique_ptr<TtfTypefaces> typefaces;
    std::unique_ptr<Application> app;
    // The window and its controls by role, for input and for reading what shows.
    Window& window() { return app->window(); }
    const Controls& controls() const { return app->controls(); }
    // The colour the crayons paint with now.
    Colour CurrentColour() const { return app->palette().CurrentColour(); }

private:
    void Dispatch(const InputEvent& event);

    Modifiers modifiersHeld_;
};

}  // namespace cg::test
