#include "main/FormaMain.h"

namespace cg {

void FormaMain::WirePalette() {}
void FormaMain::Paleta_Click(int) {}
void FormaMain::Paleta_MouseMove(int) {}
void FormaMain::gasi_boje_3_faze() {}

}  // namespace cg
