// Crayon Garden: a full-screen colouring book for small children.
#include <SDL.h>

#include <cstdio>

#include "audio/AudioDevice.h"
#include "audio/FluidMusic.h"
#include "audio/MixerSoundPlayer.h"
#include "canvas/CupsPrinter.h"
#include "main/AppDirectory.h"
#include "main/FormaMain.h"
#include "system/ProcessShell.h"
#include "toolkit/sdl/SdlPlatform.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "crayon-garden: no graphical display found (%s); start it from a desktop session.\n", SDL_GetError());
        return 1;
    }
    const std::string directory = cg::ProgramDirectory();
    try {
        cg::SdlPlatform platform(directory + "/DESIGN");
        cg::AudioDevice audio;
        cg::MixerSoundPlayer sound(audio);
        cg::FluidMusicSystem music(audio);
        cg::CupsPrinter printer;
        cg::ProcessShell shell;
        cg::FormaMain form(cg::Services{platform, sound, music, printer, shell, directory});
        form.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crayon-garden: %s\n", error.what());
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}
