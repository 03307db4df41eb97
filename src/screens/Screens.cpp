#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireScreens() {}
void FormaMain::ugasi_glavni_ekran() {}
void FormaMain::upali_glavni_ekran() {}
void FormaMain::glavni_ekran_zamrznut() {}
void FormaMain::glavni_ekran_odmrznut() {}
void FormaMain::galerijski_ekran_zamrznut() {}
void FormaMain::galerijski_ekran_odmrznut() {}
void FormaMain::galerijski_ekran_ugasi() {}
void FormaMain::Prikazi_More_Images() {}
void FormaMain::MoreImages_Click() {}
void FormaMain::Back_Click() {}

}  // namespace cg
