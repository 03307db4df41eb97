#include "main/FormaMain.h"

namespace cg {

void FormaMain::WireOverlays() {}
void FormaMain::ShowExitPrompt() {}
void FormaMain::ShowAboutPanel() {}
void FormaMain::Ne_Click() {}
void FormaMain::Zatvori_Click() {}
void FormaMain::visit_site_Click() {}
void FormaMain::Firma_Click() {}

}  // namespace cg
