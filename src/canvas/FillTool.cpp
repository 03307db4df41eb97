#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireCanvas() {}
void FormaMain::Slika_MouseDown(int, int, float, float) {}

}  // namespace cg
