#pragma once
#include <cstdint>

namespace cg {

// The record a low-level keyboard filter examines: 20 bytes, as the desktop reports a key.
struct KeyRecord {
    std::uint32_t vkCode = 0;
    std::uint32_t scanCode = 0;
    std::uint32_t flags = 0;
    std::uint32_t time = 0;
    std::uint32_t extraInfo = 0;
};
static_assert(sizeof(KeyRecord) == 20);

// Message numbers and flags of the filter's world.
enum : std::int32_t { kWmKeyDown = 256, kWmKeyUp = 257, kWmSysKeyDown = 260, kWmSysKeyUp = 261 };
enum : std::uint32_t { kFlagAltDown = 0x20 };

// Virtual-key codes the program knows by number.
enum : std::uint32_t {
    kVkShift = 16,
    kVkControl = 17,
    kVkMenu = 18,  // Alt
    kVkEscape = 27,
    kVkLWin = 91,
    kVkRWin = 92,
    kVkApps = 93,
    kVkF1 = 112,
    kVkF4 = 115,
    kVkTab = 9,
};

struct KeyEvent {
    std::int32_t message = kWmKeyDown;  // wParam: key down / up, plain or with Alt
    KeyRecord record{};
};

inline bool IsKeyDownMessage(std::int32_t message) { return message == kWmKeyDown || message == kWmSysKeyDown; }
inline bool IsKeyUpMessage(std::int32_t message) { return message == kWmKeyUp || message == kWmSysKeyUp; }

}  // namespace cg
