#include "toolkit/HeldKeys.h"

#include <algorithm>

namespace cg {

HeldKeys::HeldKey* HeldKeys::Find(const KeyEvent& event) {
    for (HeldKey& held : keys_)
        if (held.key == event.key && held.physicalKey == event.physicalKey) return &held;
    return nullptr;
}

void HeldKeys::Note(const KeyEvent& event, std::uint64_t nowMs) {
    HeldKey* held = Find(event);
    if (held == nullptr) {
        // A release of a key pressed before the window had the keyboard: nothing to take away.
        if (!event.pressed) return;
        keys_.push_back(HeldKey{event.key, event.physicalKey, false, std::nullopt});
        held = &keys_.back();
    }
    held->held = event.pressed;
    if (event.pressed) held->lastPressMs = nowMs;
}

void HeldKeys::ForgetHeld() {
    for (HeldKey& held : keys_) held.held = false;
}

std::size_t HeldKeys::Count() const {
    return std::size_t(std::count_if(keys_.begin(), keys_.end(), [](const HeldKey& held) { return held.held; }));
}

bool HeldKeys::IsHeld(Key key) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const HeldKey& held) { return held.held && held.key == key; });
}

bool HeldKeys::OnlyPressedAfter(std::uint64_t afterMs, std::initializer_list<Key> keys) const {
    return std::none_of(keys_.begin(), keys_.end(), [&](const HeldKey& held) {
        const bool listed = std::find(keys.begin(), keys.end(), held.key) != keys.end();
        return !listed && held.lastPressMs && *held.lastPressMs > afterMs;
    });
}

}  // namespace cg
