#include "main/FormaMain.h"

namespace cg {

void FormaMain::PrintPicture() {}

}  // namespace cg
