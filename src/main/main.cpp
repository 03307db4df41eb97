// Crayon Garden: a full-screen colouring book for small children.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <fstream>
#include <iostream>

#include "audio/AudioDevice.h"
#include "audio/FluidMusic.h"
#include "audio/MixerSoundPlayer.h"
#include "printing/CupsPrinter.h"
#include "keeping/PageCheckpoint.h"
#include "main/Application.h"
#include "main/ProgramDirectory.h"
#include "system/GnomeGestureGuard.h"
#include "system/InstanceLock.h"
#include "system/ProcessShell.h"
#include "text/TtfTypesetter.h"
#include "toolkit/sdl/FrontRequests.h"
#include "toolkit/sdl/NowhereDriver.h"
#include "toolkit/sdl/SdlPictureCodec.h"
#include "toolkit/sdl/SdlPlatform.h"
#include "toolkit/sdl/VideoDriver.h"

namespace {

// Until the scene shows, the locked window covers the desktop in the sky of the title card, so
// the card seems to open onto it.
constexpr cg::Colour kCoverColour{144, 211, 255};

// When no display answers, SDL settles for a driver that draws nowhere: the program would run on
// unseen, with the keyboard unlocked and no way for anyone to end it. Only someone who asked for
// such a driver by name gets it.
bool UnaskedForNowhereDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!cg::DrawsNowhere(driver)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver == nullptr || asked == nullptr || std::strstr(asked, driver) == nullptr;
}

}  // namespace

int main(int, char**) {
    // One copy for each user and display: a second start brings the first to the front instead
    // of a second full-screen window fighting it for the keyboard.
    const cg::InstanceLock instance(cg::DisplayOfSession());
    if (const auto other = instance.OtherCopy()) {
        if (*other > 0) ::kill(*other, cg::kComeToFrontSignal);
        std::fprintf(stderr, "crayon-garden: already running on this display; it comes to the front\n");
        return 0;
    }
    cg::FrontRequests::BlockSignal();
    cg::ChooseVideoDriver();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0 || UnaskedForNowhereDriver()) {
        const char* why = SDL_WasInit(SDL_INIT_VIDEO) ? "no display answered" : SDL_GetError();
        std::fprintf(stderr, "crayon-garden: no graphical display found (%s); start it from a desktop session.\n", why);
        SDL_Quit();
        return 1;
    }
    const cg::SdlPictureCodec pictures;
    cg::UsePictureCodec(pictures);
    const std::string directory = cg::ProgramDirectory();
    int status = 0;
    try {
        cg::SdlPlatform platform(directory + "/DESIGN", kCoverColour);
        cg::AudioDevice audio;
        cg::MixerSoundPlayer sound(audio);
        cg::FluidMusicSystem music(audio);
        cg::CupsPrinter printer;
        cg::ProcessShell shell;
        cg::TtfTypefaces typefaces;
        cg::Services services{platform, sound, music, printer, shell, directory, cg::UserDataDirectory(), &audio,
                              cg::LoadSettings(std::cerr), cg::StateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))};
        services.typefaces = &typefaces;
        // For the tests that must know what the screen says: each text, as it first shows.
        std::ofstream shownWords;
        if (const char* file = std::getenv("CRAYON_GARDEN_SHOWN_WORDS")) {
            shownWords.open(file, std::ios::app);
            services.shownWords = &shownWords;
        }
        cg::GnomeGestureGuard gestureGuard;
        services.gestureGuard = &gestureGuard;
        cg::Application application(services);
        // Every way out ("yes", the desktop's end, a damaged installation) returns from the main
        // loop here. Leaving this block then undoes everything in the reverse order of its making:
        // the music and the sounds let go of the audio device, the device closes (on this, the main
        // thread), and the window goes, all before SDL itself.
        status = application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crayon-garden: %s\n", error.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
