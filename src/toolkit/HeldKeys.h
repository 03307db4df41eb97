#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "toolkit/KeyEvent.h"

namespace cg {

// Which keys are down and when each was last pressed, as the window saw every key event (those
// the keyboard filter withholds included). Left and right keys of one kind are told apart by
// their scan codes, so both Ctrl keys held count as two keys.
class HeldKeys {
public:
    // A press adds the key (an auto-repeat presses it again), a release takes it away.
    void Note(const KeyEvent& event, std::uint64_t nowMs);
    // Every key counts as let go: their releases went to another window.
    void ForgetHeld();

    // How many keys are down.
    std::size_t Count() const;
    bool IsHeld(std::uint32_t keyCode) const;
    // True when no key other than those with the given codes was pressed later than `afterMs`.
    bool OnlyPressedAfter(std::uint64_t afterMs, std::initializer_list<std::uint32_t> keyCodes) const;

private:
    struct Key {
        std::uint32_t code;
        std::uint32_t scanCode;
        bool held;
        std::optional<std::uint64_t> lastPressMs;
    };
    Key* Find(const KeyRecord& record);

    std::vector<Key> keys_;  // every key seen, at most the keyboard's
};

}  // namespace cg
