#include "toolkit/HeldKeys.h"

#include <algorithm>

namespace cg {

HeldKeys::Key* HeldKeys::Find(const KeyRecord& record) {
    for (Key& key : keys_)
        if (key.code == record.keyCode && key.scanCode == record.scanCode) return &key;
    return nullptr;
}

void HeldKeys::Note(const KeyEvent& event, std::uint64_t nowMs) {
    const bool press = IsKeyPress(event.message);
    if (!press && !IsKeyRelease(event.message)) return;
    Key* key = Find(event.record);
    if (key == nullptr) {
        // A release of a key pressed before the window had the keyboard: nothing to take away.
        if (!press) return;
        keys_.push_back(Key{event.record.keyCode, event.record.scanCode, false, std::nullopt});
        key = &keys_.back();
    }
    key->held = press;
    if (press) key->lastPressMs = nowMs;
}

void HeldKeys::ForgetHeld() {
    for (Key& key : keys_) key.held = false;
}

std::size_t HeldKeys::Count() const {
    return std::size_t(std::count_if(keys_.begin(), keys_.end(), [](const Key& key) { return key.held; }));
}

bool HeldKeys::IsHeld(std::uint32_t keyCode) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const Key& key) { return key.held && key.code == keyCode; });
}

bool HeldKeys::OnlyPressedAfter(std::uint64_t afterMs, std::initializer_list<std::uint32_t> keyCodes) const {
    return std::none_of(keys_.begin(), keys_.end(), [&](const Key& key) {
        const bool listed = std::find(keyCodes.begin(), keyCodes.end(), key.code) != keyCodes.end();
        return !listed && key.lastPressMs && *key.lastPressMs > afterMs;
    });
}

}  // namespace cg
