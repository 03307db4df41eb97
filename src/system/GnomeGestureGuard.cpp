#include "system/GnomeGestureGuard.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

namespace cg {
namespace {

constexpr const char* kShell = "org.gnome.Shell";
constexpr const char* kGuardPath = "/org/crayongarden/GestureGuard";
constexpr const char* kGuardInterface = "org.crayongarden.GestureGuard";
constexpr int kTimeoutMs = 250;

}  // namespace

// Only a session bus that is there already: without one, GLib would start one for the X display,
// a daemon that outlives the book, to find no GNOME on it.
GnomeGestureGuard::GnomeGestureGuard() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    const bool busThere = (address != nullptr && *address != '\0') ||
                          (runtime != nullptr && *runtime != '\0' && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored));
    if (busThere) bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

GnomeGestureGuard::~GnomeGestureGuard() {
    if (bus_ != nullptr) g_object_unref(bus_);
}

// No GNOME Shell on the bus: another desktop, whose gestures this guard is not for. The shell
// there without the guard's object: the extension is not installed or not switched on.
GestureGuardState GnomeGestureGuard::State() {
    if (bus_ == nullptr) return GestureGuardState::NotNeeded;
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(bus_, kShell, kGuardPath, "org.freedesktop.DBus.Properties", "Get",
                                                  g_variant_new("(ss)", kGuardInterface, "Holding"), G_VARIANT_TYPE("(v)"),
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kTimeoutMs, nullptr, &error);
    if (reply != nullptr) {
        g_variant_unref(reply);
        return GestureGuardState::Active;
    }
    const bool noShell = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
    g_error_free(error);
    return noShell ? GestureGuardState::NotNeeded : GestureGuardState::Missing;
}

// Told without waiting for the answer: there is nothing the book would do with it.
void GnomeGestureGuard::KeyboardLockOpen(bool open) {
    if (bus_ == nullptr) return;
    g_dbus_connection_call(bus_, kShell, kGuardPath, kGuardInterface, "SetKeyboardLockOpen", g_variant_new("(b)", open), nullptr,
                           G_DBUS_CALL_FLAGS_NO_AUTO_START, kTimeoutMs, nullptr, nullptr, nullptr);
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
}

}  // namespace cg
