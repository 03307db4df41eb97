#include "audio/SoundPlayer.h"
#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireSoundEffects() { MuteWave.Click = [this] { MuteWave_Click(); }; }

// Switches every sound effect off or on; the music is not touched, a sound already playing runs
// to its end, and the button's picture follows at the next mouse move.
void FormaMain::MuteWave_Click() {
    if (sys.SoundOn == 1)
        sys.SoundOn = 0;
    else if (sys.SoundOn == 0)
        sys.SoundOn = 1;
}

void FormaMain::PlaySoundEffect(std::string_view literal) {
    if (sys.SoundOn != 0) services.sound.PlayAsync(AssetPath(literal));
}

}  // namespace cg
