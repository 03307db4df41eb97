#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "toolkit/Keys.h"

namespace cg {

// Which keys are down and when each was last pressed, as the window saw every key event (those
// the keyboard filter withholds included). Keys that mean the same are told apart by where they
// lie on the keyboard, so both Ctrl keys held count as two keys.
class HeldKeys {
public:
    // A press adds the key (an auto-repeat presses it again), a release takes it away.
    void Note(const KeyEvent& event, std::uint64_t nowMs);
    // Every key counts as let go: their releases went to another window.
    void ForgetHeld();

    // How many keys are down.
    std::size_t Count() const;
    bool IsHeld(Key key) const;
    // True when no key other than the given ones was pressed later than `afterMs`.
    bool OnlyPressedAfter(std::uint64_t afterMs, std::initializer_list<Key> keys) const;

private:
    struct HeldKey {
        Key key;
        std::uint32_t physicalKey;
        bool held;
        std::optional<std::uint64_t> lastPressMs;
    };
    HeldKey* Find(const KeyEvent& event);

    std::vector<HeldKey> keys_;  // every key seen, at most the keyboard's
};

}  // namespace cg
