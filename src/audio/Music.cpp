#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireAudio() {}
void FormaMain::MusicOn_Click() {}
void FormaMain::tmrRepeat_Timer() {}
void FormaMain::SetVolume(std::uint8_t&) {}
void FormaMain::StopMusic() {}

}  // namespace cg
