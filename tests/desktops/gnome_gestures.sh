#!/usr/bin/env bash
# Measures, rather than tests, what GNOME's own touch gestures do over the book on this machine's
# GNOME Shell: each gesture of e2e_gestures (tests/e2e/lib.sh) is made over the book in front,
# full screen, with its shortcuts allowed, first without the gesture guard and then with it
# switched on, and a line tells what the shell showed after it:
#   tests/desktops/gnome_gestures.sh BUILD/bin
# The end-to-end test tests/e2e/gnome_gestures.sh asserts the second half; this shows the first,
# the reason for the guard. Run as root (like the end-to-end tests: the session runs as a user of
# its own) with what `scripts/setup.sh --test` installs.
source "$(dirname "$0")/../e2e/lib.sh"
uuid=crayon-garden@crayon-garden
shape=module
[ "$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)" -ge 45 ] || shape=script
E2E_GNOME_EXTENSIONS=$E2E_BIN/../gnome-shell-extension/$shape/$uuid
e2e_gnome wayland
G=$E2E_GNOME_DIR
e2e_gnome_run gsettings set org.gnome.desktop.a11y.applications screen-keyboard-enabled true
e2e_gnome_touch_screen
e2e_gnome_start
e2e_gnome_wait_scene "$G/shots/scene.png"
sleep 2
E2E_GNOME_TOUCH_PAUSE=1.5

# Back to the book in front, full screen, on the first workspace, nothing over it.
put_back() {
    e2e_gnome_eval 'Main.overview.hide(); Main.keyboard.close?.(); global.workspace_manager.get_workspace_by_index(0).activate(global.get_current_time())' >/dev/null
    sleep 1.5
    e2e_gnome_eval 'const w = global.get_window_actors().map(a => a.meta_window).find(w => w.get_wm_class() === "crayon-garden"); if (w) { w.activate(global.get_current_time()); if (!w.is_fullscreen()) w.make_fullscreen(); }' >/dev/null
    sleep 1
}

echo "GNOME Shell $(gnome-shell --version | grep -o '[0-9.]\+$'); a line: gesture, then window class, full screen, workspace, overview, top bar, screen keyboard"
for guard in off on; do
    if [ $guard = on ]; then
        e2e_gnome_run gnome-extensions enable "$uuid"
        sleep 1
        put_back
    fi
    while read -r what n x0 y0 x1 y1; do
        e2e_gnome_swipe "$n" "$x0" "$y0" "$x1" "$y1"
        printf 'guard %-3s  %-28s  %s\n' "$guard" "$what" "$(e2e_gnome_state)"
        put_back
    done < <(e2e_gestures)
done
