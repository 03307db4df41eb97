#!/usr/bin/env bash
# The installed kiosk session, run as its desktop file says, nested in a headless sway (cage draws
# nothing on a headless backend of its own): the colouring book fills cage's screen, and the
# session ends with the program. Run as the child's account: sway and cage refuse root.
#   tests/package/kiosk.sh PROGRAM_DIR    (the installed program's folder, for its page 1)
source "$(dirname "$0")/../e2e/lib.sh"
session=/usr/share/wayland-sessions/crayon-garden-kiosk.desktop
[ "$(id -u)" != 0 ] || e2e_fail "run as a user other than root: sway and cage refuse root"

# A headless sway with one 1024 x 768 output, its windows without borders, and a keyboard in its
# seat from the start: a virtual keyboard that never typed sends no keymap, and SDL then crashes.
kiosk_sway() {
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    printf '%s\n' 'output HEADLESS-1 resolution 1024x768' 'default_border none' 'xwayland disable' >"$E2E_TMP/sway.conf"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/wayland-1" ] || e2e_fail "sway did not start: $(cat "$E2E_TMP/sway.log")"
    export WAYLAND_DISPLAY=wayland-1
    unset DISPLAY
    wtype -k Control_L -s 86400000 -k x &
    E2E_PIDS+=($!)
}

kiosk_sway
command=$(sed -n 's/^Exec=//p' "$session")
# As a display manager would start it; cage nests in sway as a window of its own.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd / && WLR_RENDERER=pixman eval "exec $command") >"$E2E_TMP/program.log" 2>&1 &
E2E_PROGRAM=$!
E2E_PIDS+=("$E2E_PROGRAM")

# The scene shows page 1 on the canvas once start-up is over.
diff=none
for _ in $(seq 60); do
    sleep 1
    e2e_running || e2e_fail "the session ended on its own: $(cat "$E2E_TMP/program.log")"
    grim "$E2E_TMP/shot.png" 2>/dev/null || continue
    diff=$(e2e_region_differs "$E2E_TMP/shot.png" "750x600+30+29" "$1/PICTURE/01.GIF")
    [ "$diff" = 0 ] && break
done
[ "$diff" = 0 ] || e2e_fail "the kiosk session does not show page 1 ($diff pixels differ; its output: $(cat "$E2E_TMP/program.log"))"

# The session lasts as long as the program: when the program ends ("yes" in its exit prompt ends
# it, as the end-to-end tests show), cage ends too and the display manager takes over.
program=$(cat /proc/"$E2E_PROGRAM"/task/*/children 2>/dev/null | awk '{ print $1; exit }')
[ -n "$program" ] || e2e_fail "cage runs no program"
kill "$program"
for _ in $(seq 100); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "the session goes on after the program ended"
echo "kiosk: the session shows the colouring book and ends with it"
