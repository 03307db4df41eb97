#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireGallery() {}
void FormaMain::Galerijske_pozicije() {}
void FormaMain::Prikaz_Prve_Galerije() {}
void FormaMain::Galerija_MouseMove(int) {}
void FormaMain::Galerija_Click(int) {}
void FormaMain::mouse_move_galerija1_bele() {}

}  // namespace cg
