#include "main/FormaMain.h"

namespace cg {

void FormaMain::CheckAssetFiles() {}

}  // namespace cg
