#pragma once
#include <cstdint>
#include <string>

#include "toolkit/KeyEvent.h"

namespace cg {

class Window;

// Program-wide state, held outside the window: the canvas stroke position, the switches, the
// screen and page shown, the colour, and the copy of the last key the filter examined.
struct SystemModule {
    std::int32_t LastX = 0;
    std::int32_t LastY = 0;
    std::int16_t MusicStopped = 0;
    std::int16_t SoundOn = 0;
    std::int16_t ActiveScreen = 0;
    std::int16_t CurrentPicture = 0;
    std::int32_t CurrentColor = 0;  // 0x00BBGGRR
    std::string AssetDir;
    KeyRecord HookKeyData{};

    // Discards every key event made while Alt is held, and the events of the Windows keys, the
    // menu key, Alt and Shift: returns -1 to drop the event, else the next filter's answer (0).
    std::int32_t KeyboardFilterProc(std::int32_t nCode, std::int32_t wParam, const KeyRecord* lParam);
};

// Waits three seconds on the window's clock while handling the window's events and timers.
void Pause(Window& window);

}  // namespace cg
