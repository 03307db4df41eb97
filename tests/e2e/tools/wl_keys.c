/* Types keys on a wlroots compositor's seat with the standard keymap (xkbcommon's default names,
 * as a compositor builds its own): `wl_keys Control_L+r 3 1 4` presses each chord's keys in order
 * and releases them in reverse. wtype numbers its keys by a keymap of its own, which a compositor
 * nested in that seat (cage in sway) does not read: its keys arrive inside as other keys. With the
 * standard keymap, a key's number means the same key inside and out. The virtual keyboard
 * protocol is described here by hand: only three of its requests are needed. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static const struct wl_interface* no_types[4];
extern const struct wl_interface virtual_keyboard_interface;
static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_keyboard_interface};

enum { KEYMAP_REQUEST, KEY_REQUEST, MODIFIERS_REQUEST };
static const struct wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types}, {"key", "uuu", no_types}, {"modifiers", "uuuu", no_types}, {"destroy", "", no_types}};
const struct wl_interface virtual_keyboard_interface = {"zwp_virtual_keyboard_v1", 1, 4, keyboard_requests, 0, NULL};
static const struct wl_message manager_requests[] = {{"create_virtual_keyboard", "on", create_types}};
static const struct wl_interface manager_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1, manager_requests, 0, NULL};

static struct wl_proxy* manager;
static struct wl_seat* seat;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, manager_interface.name) == 0) manager = wl_registry_bind(registry, name, &manager_interface, 1);
    if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}
static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {announce, withdraw};

static struct xkb_keymap* keymap;
static struct xkb_state* state;
static struct wl_proxy* keyboard;
static struct wl_display* display;

/* The key that gives the keysym without a modifier, 0 when none does. */
static xkb_keycode_t KeyFor(xkb_keysym_t wanted) {
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap); ++key) {
        const xkb_keysym_t* syms;
        int count = xkb_keymap_key_get_syms_by_level(keymap, key, 0, 0, &syms);
        for (int i = 0; i < count; ++i)
            if (syms[i] == wanted) return key;
    }
    return 0;
}

static uint32_t Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void Press(xkb_keycode_t key, int pressed) {
    /* The protocol numbers keys as the kernel does: xkb's number less 8. */
    wl_proxy_marshal(keyboard, KEY_REQUEST, Now(), key - 8, pressed);
    xkb_state_update_key(state, key, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    wl_proxy_marshal(keyboard, MODIFIERS_REQUEST, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
                     xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
                     xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED), xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
    wl_display_roundtrip(display);
    usleep(20000);
}

int main(int argc, char** argv) {
    display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "wl_keys: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (manager == NULL || seat == NULL) {
        fprintf(stderr, "wl_keys: the compositor offers no virtual keyboard\n");
        return 1;
    }
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    keymap = xkb_keymap_new_from_names(context, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == NULL) {
        fprintf(stderr, "wl_keys: no standard keymap\n");
        return 1;
    }
    state = xkb_state_new(keymap);
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    size_t size = strlen(text) + 1;
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        fprintf(stderr, "wl_keys: the keymap could not be written\n");
        return 1;
    }
    keyboard = wl_proxy_marshal_constructor(manager, 0, &virtual_keyboard_interface, seat, NULL);
    wl_proxy_marshal(keyboard, KEYMAP_REQUEST, XKB_KEYMAP_FORMAT_TEXT_V1, fd, (uint32_t)size);
    wl_display_roundtrip(display);

    for (int arg = 1; arg < argc; ++arg) {
        xkb_keycode_t keys[8];
        int count = 0;
        for (char* name = strtok(argv[arg], "+"); name != NULL && count < 8; name = strtok(NULL, "+")) {
            keys[count] = KeyFor(xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS));
            if (keys[count] == 0) {
                fprintf(stderr, "wl_keys: no key gives %s\n", name);
                return 1;
            }
            ++count;
        }
        for (int i = 0; i < count; ++i) Press(keys[i], 1);
        for (int i = count - 1; i >= 0; --i) Press(keys[i], 0);
    }
    return 0;
}
