#include "audio/SoundPlayer.h"
#include "main/FormaMain.h"

namespace cg {

void FormaMain::MuteWave_Click() {}

void FormaMain::PlaySoundEffect(std::string_view literal) {
    if (sys.SoundOn != 0) services.sound.PlayAsync(AssetPath(literal));
}

}  // namespace cg
