#pragma once

namespace cg {

// What the desktop offers to keep its own touch gestures (a swipe of three fingers to the
// overview, a swipe from a screen edge) from taking a child out of the book.
enum class GestureGuardState {
    NotNeeded,  // a desktop whose gestures the book knows of no guard for, or none at all
    Active,     // the guard is there and watches the book's window
    Missing,    // the desktop has such gestures and the guard is not switched on
};

class GestureGuard {
public:
    virtual ~GestureGuard() = default;
    // Asks the desktop; may take a moment, so it is asked only when the answer may have changed.
    virtual GestureGuardState State() = 0;
    // The desktop's shortcuts work over the book (Super+Escape gave them back, or the desktop
    // would not hold them): the gestures then work too, until the lock holds again. Only the book
    // hears this from the desktop.
    virtual void KeyboardLockOpen(bool open) = 0;
};

class NoGestureGuard : public GestureGuard {
public:
    GestureGuardState State() override { return GestureGuardState::NotNeeded; }
    void KeyboardLockOpen(bool) override {}
};

}  // namespace cg
