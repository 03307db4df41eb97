#!/usr/bin/env bash
# The installed kiosk session, run as its desktop file says, nested in a headless sway (cage draws
# nothing on a headless backend of its own): the colouring book fills cage's screen, the about
# panel's links start no browser (a stand-in xdg-open that records its calls is never called), and
# the session ends with the program. Run as the child's account: sway and cage refuse root.
#   tests/package/kiosk.sh PROGRAM_DIR    (the installed program's folder, for its page 1)
source "$(dirname "$0")/../e2e/lib.sh"
session=/usr/share/wayland-sessions/crayon-garden-kiosk.desktop
[ "$(id -u)" != 0 ] || e2e_fail "run as a user other than root: sway and cage refuse root"

# The session nests in a headless sway whose windows have no borders, so cage's screen is sway's.
e2e_sway 'default_border none'
export XDG_RUNTIME_DIR=$E2E_WL_DIR/run WAYLAND_DISPLAY=wayland-1 SWAYSOCK=$E2E_WL_SOCK
unset DISPLAY

# Keys typed into cage from outside mean the same keys inside only with the standard keymap (see
# tools/wl_keys.c).
cc -o "$E2E_WL_DIR/wl-keys" "$(dirname "$0")/../e2e/tools/wl_keys.c" $(pkg-config --cflags --libs wayland-client xkbcommon)
# The browser: an xdg-open that only writes down what it was given, first on the session's PATH.
mkdir "$E2E_TMP/path"
cat >"$E2E_TMP/path/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/xdg-open-calls"
SCRIPT
chmod +x "$E2E_TMP/path/xdg-open"
export PATH="$E2E_TMP/path:$PATH"
[ "$(command -v xdg-open)" = "$E2E_TMP/path/xdg-open" ] || e2e_fail "the stand-in xdg-open is not the one found"

command=$(sed -n 's/^Exec=//p' "$session")
# As a display manager would start it; cage nests in sway as a window of its own.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd / && WLR_RENDERER=pixman eval "exec $command") >"$E2E_TMP/program.log" 2>&1 &
E2E_PROGRAM=$!
E2E_PIDS+=("$E2E_PROGRAM")

# The scene shows page 1 on the canvas once start-up is over. The pointer waits in a corner, off
# the canvas: cage draws it into the picture.
e2e_wl swaymsg -q seat seat0 cursor set 1020 5
diff=none
for _ in $(seq 60); do
    sleep 1
    e2e_running || e2e_fail "the session ended on its own: $(cat "$E2E_TMP/program.log")"
    grim "$E2E_TMP/shot.png" 2>/dev/null || continue
    diff=$(e2e_region_differs "$E2E_TMP/shot.png" "750x600+30+29" "$1/PICTURE/01.GIF")
    [ "$diff" = 0 ] && break
done
[ "$diff" = 0 ] || e2e_fail "the kiosk session does not show page 1 ($diff pixels differ; its output: $(cat "$E2E_TMP/program.log"))"

# No browser in the kiosk: the about panel's links (Ctrl+R) do nothing, neither the grown-up check
# nor xdg-open. The panel's close button, clicked last, shows that the clicks reach the program.
panel_shown() {
    grim "$E2E_TMP/panel.png"
    [ "$(e2e_region_differs "$E2E_TMP/panel.png" 300x120+312+259 "$1/PICTURE/CTRL-R-1.JPG")" = 0 ]
}
sleep 4  # the second pause of start-up
"$E2E_WL_DIR/wl-keys" Control_L+r
sleep 1
panel_shown "$1" || e2e_fail "Ctrl+R did not open the about panel"
for link in "511 426" "514 479"; do
    # shellcheck disable=SC2086
    e2e_wl_click $link
    sleep 1
    grim "$E2E_TMP/link.png"
    [ "$(e2e_region_differs "$E2E_TMP/link.png" 300x100+312+259 "$1/PICTURE/GROWNUP.JPG")" != 0 ] ||
        e2e_fail "the link at $link asks the grown-up check in the kiosk"
    panel_shown "$1" || e2e_fail "the panel went after a click on the link at $link"
done
sleep 1
[ ! -e "$E2E_TMP/xdg-open-calls" ] || e2e_fail "a link started xdg-open in the kiosk: $(cat "$E2E_TMP/xdg-open-calls")"
e2e_wl_click 668 283
sleep 1
panel_shown "$1" && e2e_fail "the panel's close button did nothing: the clicks do not reach the program"
e2e_running || e2e_fail "the session ended: $(cat "$E2E_TMP/program.log")"
echo "kiosk: the about panel's links start nothing"

# The session lasts as long as the program: when the program ends ("yes" in its exit prompt ends
# it, as the end-to-end tests show), cage ends too and the display manager takes over.
program=$(cat /proc/"$E2E_PROGRAM"/task/*/children 2>/dev/null | awk '{ print $1; exit }')
[ -n "$program" ] || e2e_fail "cage runs no program"
# In the kiosk there is no browser to go to and "yes" asks the grown-up check: the program is told
# so by its session.
for setting in CRAYON_GARDEN_KIOSK=1 CRAYON_GARDEN_EXIT_CHECK=1; do
    tr '\0' '\n' </proc/"$program"/environ | grep -qx "$setting" || e2e_fail "the kiosk session does not set $setting"
done
kill "$program"
for _ in $(seq 100); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "the session goes on after the program ended"
echo "kiosk: the session shows the colouring book and ends with it"
