#pragma once
#include "system/GestureGuard.h"

typedef struct _GDBusConnection GDBusConnection;

namespace cg {

// GNOME's guard is the book's own GNOME Shell extension (packaging/gnome-shell-extension), which
// shows itself on the session bus as an object under the shell's name. The calls wait a quarter of
// a second at most: a busy shell must not hold up a child's tap.
class GnomeGestureGuard : public GestureGuard {
public:
    GnomeGestureGuard();
    ~GnomeGestureGuard() override;
    GnomeGestureGuard(const GnomeGestureGuard&) = delete;
    GnomeGestureGuard& operator=(const GnomeGestureGuard&) = delete;

    GestureGuardState State() override;
    void KeyboardLockOpen(bool open) override;

private:
    GDBusConnection* bus_ = nullptr;  // null without a session bus: no GNOME to guard against
};

}  // namespace cg
