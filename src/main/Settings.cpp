#include "main/Settings.h"

#include <cstdlib>
#include <cstring>

namespace cg {
namespace {

bool Switched(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

Settings SettingsFromEnvironment() { return Settings{Switched("CRAYON_GARDEN_EXIT_CHECK"), Switched("CRAYON_GARDEN_KIOSK")}; }

}  // namespace cg
