#pragma once
#include "toolkit/Keys.h"

namespace cg {

class Window;

// Keeps the child inside the program: while installed, every key event made while Alt is held
// and the events of the Super keys, the menu key, Alt and Shift are withheld from every program,
// this one's handlers included.
class KeyboardLock {
public:
    explicit KeyboardLock(Window& window) : window_(window) {}

    // A refusal by the desktop is not a failure: the program runs on without the lock.
    void Install();
    // Removes the lock if it was installed.
    void Remove();
    bool Installed() const { return installed_; }

    // True for an event the lock withholds.
    static bool Withholds(const KeyEvent& event);

private:
    Window& window_;
    bool installed_ = false;
};

}  // namespace cg
