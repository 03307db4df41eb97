/* Gives a headless Wayland compositor's seat a pointer, and keeps it while it runs: a compositor
 * started without input devices offers its clients no pointer at all, so nothing could be
 * clicked. With the pointer in place, the compositor's own commands move and press it (for
 * sway: swaymsg seat seat0 cursor set X Y, cursor press button1). The device is a virtual
 * pointer of the wlroots protocol, described here by hand: only its creation is needed. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

static const struct wl_interface* no_types[5];
extern const struct wl_interface virtual_pointer_interface;
static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};

static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},      {"motion_absolute", "uuuuu", no_types}, {"button", "uuu", no_types},
    {"axis", "uuf", no_types},        {"frame", "", no_types},                {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types},    {"axis_discrete", "uufi", no_types},    {"destroy", "", no_types},
};
const struct wl_interface virtual_pointer_interface = {"zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, NULL};

static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
    {"destroy", "", no_types},
};
static const struct wl_interface manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL};

static struct wl_proxy* manager;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, manager_interface.name) == 0) manager = wl_registry_bind(registry, name, &manager_interface, 1);
}
static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {announce, withdraw};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "wl_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (manager == NULL) {
        fprintf(stderr, "wl_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    wl_proxy_marshal_constructor(manager, 0, &virtual_pointer_interface, NULL, NULL);
    wl_display_roundtrip(display);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
