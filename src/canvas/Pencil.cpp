#include "main/FormaMain.h"

namespace cg {

void FormaMain::Slika_MouseMove(int, int, float, float) {}
void FormaMain::kapljica_Click() {}
void FormaMain::olovka_Click() {}

}  // namespace cg
