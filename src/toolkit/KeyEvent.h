#pragma once
#include <cstdint>

namespace cg {

// A key as the desktop reports it to the keyboard filter.
struct KeyRecord {
    std::uint32_t keyCode = 0;  // the key codes below; letters are their upper-case character codes
    std::uint32_t scanCode = 0;
    std::uint32_t flags = 0;
    std::uint32_t time = 0;
    std::uint32_t extraInfo = 0;
};

// What happened to the key: pressed or released, plainly or while Alt is held.
enum : std::int32_t { kKeyPress = 256, kKeyRelease = 257, kAltKeyPress = 260, kAltKeyRelease = 261 };
enum : std::uint32_t { kAltHeldFlag = 0x20 };

// Key codes the program knows by number.
enum : std::uint32_t {
    kKeyTab = 9,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyEscape = 27,
    kKeyLeftSuper = 91,
    kKeyRightSuper = 92,
    kKeyMenu = 93,
    kKeyF1 = 112,
    kKeyF4 = 115,
};

struct KeyEvent {
    std::int32_t message = kKeyPress;  // press or release, plain or with Alt
    KeyRecord record{};
};

inline bool IsKeyPress(std::int32_t message) { return message == kKeyPress || message == kAltKeyPress; }
inline bool IsKeyRelease(std::int32_t message) { return message == kKeyRelease || message == kAltKeyRelease; }

}  // namespace cg
