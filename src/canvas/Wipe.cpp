#include "main/FormaMain.h"

namespace cg {

void FormaMain::brisanje_slika() {}
void FormaMain::Rubber_Click() {}
void FormaMain::Papir_Click() {}

}  // namespace cg
