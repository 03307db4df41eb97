#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "main/Settings.h"
#include "main/UserDataDirectory.h"

namespace cg {

class AudioDevice;
class Platform;
class SoundPlayer;
class MusicSystem;
class Printer;
class Shell;
class GestureGuard;
class Typefaces;

// Everything outside the program's own logic that the window talks to. The real program passes
// the SDL, SDL_mixer, FluidSynth, CUPS and process services; tests pass stand-ins.
struct Services {
    Platform& platform;
    SoundPlayer& sound;
    MusicSystem& music;
    Printer& printer;
    Shell& shell;
    // The directory that holds the program file and its data, as the platform reports it.
    std::filesystem::path applicationDirectory;
    // The user's own data folder, where the printed page goes when the program's folder is not
    // writable (a system-wide install). Tests name a temporary one.
    std::filesystem::path userDataDirectory = UserDataDirectory();
    // The sound device under `sound` and `music`, which the main loop closes after a quiet spell
    // and on the way out; none in tests that need no real device.
    AudioDevice* audio = nullptr;
    Settings settings{};
    // Where the page in progress is kept between runs; empty: nowhere (tests).
    std::string stateDirectory{};
    // The date and time the kept pictures are named by; tests give one that only their clock moves.
    std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };
    // The desktop's guard against its own touch gestures; none in tests that need none.
    GestureGuard* gestureGuard = nullptr;
    // The typefaces the words are drawn in; none: the pictures show without words (tests that do
    // not look at them).
    Typefaces* typefaces = nullptr;
    // Where each text is written as it first shows, for a test that must know what a screen says;
    // none: nowhere.
    std::ostream* shownWords = nullptr;
};

}  // namespace cg
