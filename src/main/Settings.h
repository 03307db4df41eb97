#pragma once

namespace cg {

// What a family may choose about the program, read once at start.
struct Settings {
    // "Yes" on the exit prompt asks the grown-up check before the program ends.
    bool exitCheck = false;
    // The program is the whole session (a kiosk): there is no desktop or browser to go to, so the
    // about panel's links open nothing.
    bool kiosk = false;
};

// CRAYON_GARDEN_EXIT_CHECK=1 and CRAYON_GARDEN_KIOSK=1 switch the two on; any other value, or
// none, leaves them off.
Settings SettingsFromEnvironment();

}  // namespace cg
