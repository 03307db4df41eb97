#pragma once
#include <cstring>

namespace cg {

// SDL falls back to these video drivers when no display answers; they draw nowhere.
inline bool DrawsNowhere(const char* videoDriver) {
    return videoDriver == nullptr || std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0;
}

}  // namespace cg
