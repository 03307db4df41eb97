/* Touches a KWin session's screen as fingers on a touch screen would, through KWin's fake input
 * protocol (its header and glue are made by wayland-scanner from plasma-wayland-protocols'
 * fake-input.xml). Reads commands from standard input, one a line, several on a line parted by
 * ";" (a hand's fingers land together, not one round trip apart), answering "done" after each
 * line:
 *   down SLOT X Y    a finger lands (screen pixels)
 *   move SLOT X Y    it moves
 *   up SLOT          it is lifted
 *   wait MS          nothing for a while
 * Prints "ready" once KWin has taken the tool, "error: ..." for a line it could not read. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake_input;
static uint32_t fake_input_version;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0) return;
    fake_input_version = version < 4 ? version : 4;
    fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, fake_input_version);
}
static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {announce, withdraw};

static void rest(long milliseconds) {
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

/* One command; false when it is not one. The touches of a line up to a wait (or its end) go in one
 * frame, as a touch screen reports fingers that move together; the frame is sent before the wait. */
static int command(struct wl_display* display, char* words, int* touched) {
    char verb[8];
    unsigned slot;
    double x, y;
    long milliseconds;
    if (sscanf(words, " %7s", verb) != 1) return 1; /* an empty part */
    if (strcmp(verb, "down") == 0 && sscanf(words, " down %u %lf %lf", &slot, &x, &y) == 3) {
        org_kde_kwin_fake_input_touch_down(fake_input, slot, wl_fixed_from_double(x), wl_fixed_from_double(y));
    } else if (strcmp(verb, "move") == 0 && sscanf(words, " move %u %lf %lf", &slot, &x, &y) == 3) {
        org_kde_kwin_fake_input_touch_motion(fake_input, slot, wl_fixed_from_double(x), wl_fixed_from_double(y));
    } else if (strcmp(verb, "up") == 0 && sscanf(words, " up %u", &slot) == 1) {
        org_kde_kwin_fake_input_touch_up(fake_input, slot);
    } else if (strcmp(verb, "wait") == 0 && sscanf(words, " wait %ld", &milliseconds) == 1) {
        if (*touched) org_kde_kwin_fake_input_touch_frame(fake_input);
        *touched = 0;
        wl_display_flush(display);
        rest(milliseconds);
        return 1;
    } else {
        return 0;
    }
    *touched = 1;
    return 1;
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "kwin_touch: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (fake_input == NULL) {
        fprintf(stderr, "kwin_touch: the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    if (fake_input_version < 2) {
        fprintf(stderr, "kwin_touch: org_kde_kwin_fake_input %u has no touches\n", fake_input_version);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Crayon Garden tests", "touches the screen as a child would");
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "kwin_touch: KWin refused the fake input\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[4096];
    while (fgets(line, sizeof line, stdin) != NULL) {
        int touched = 0, understood = 1;
        char* rest_of_line = line;
        char* part;
        while ((part = strtok_r(rest_of_line, ";\n", &rest_of_line)) != NULL) {
            if (!command(display, part, &touched)) understood = 0;
        }
        if (touched) org_kde_kwin_fake_input_touch_frame(fake_input);
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "kwin_touch: the connection to KWin ended\n");
            return 1;
        }
        if (!understood) printf("error: %s", line);
        printf("done\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
