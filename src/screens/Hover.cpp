#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireHover() {}
void FormaMain::Form_MouseMove() {}
void FormaMain::Slika_MouseMove_Reset() {}

}  // namespace cg
