#!/usr/bin/env bash
# ctest: LABELS desktop COST 21
# The lock on a Wayland desktop (a headless sway): with an X server also there, the program still
# runs as a native Wayland client, the only way a compositor keeps its shortcuts to itself for a
# program (through XWayland every binding of sway fires). The title card shows in the program's own
# full-screen window, so one window holds the lock from the first moment: the compositor's bindings
# (Super+Return, Alt+Tab, Super+H) do nothing during the card nor while the scene shows; Ctrl+X
# reaches the program and "yes" ends it.
# Where SDL's Wayland driver crashes while starting (a headless weston), the program runs on X11.
source "$(dirname "$0")/lib.sh"
e2e_display
e2e_sway "$(printf 'bindsym %s exec touch %s\n' \
    Mod4+Return "$E2E_TMP/wayland/marks/super-return" \
    Mod1+Tab "$E2E_TMP/wayland/marks/alt-tab" \
    Mod4+h "$E2E_TMP/wayland/marks/super-h")"

# No key is typed before the program starts: SDL 2.26 crashes when the seat's keyboard of the
# moment is a virtual one that has gone (it gets key states without a keymap).
e2e_wl_spawn "$E2E_TMP/program.log" env SDL_AUDIODRIVER=dummy DISPLAY="$DISPLAY" "$E2E_WL_BIN/crayon-garden"
E2E_PROGRAM=$E2E_WL_PID

# The title card, drawn in the program's own full-screen window, which holds the lock from its
# first moment: sway's bindings do nothing during the card either.
card=""
for _ in $(seq 100); do
    e2e_wl grim "$E2E_WL_DIR/shots/screen.png" 2>/dev/null || true
    [ -f "$E2E_WL_DIR/shots/screen.png" ] &&
        [ "$(e2e_region_differs "$E2E_WL_DIR/shots/screen.png" 640x400+192+184 "$E2E_BIN/DESIGN/TITLE.png")" = 0 ] && { card=yes; break; }
    e2e_running || break
    sleep 0.1
done
[ -n "$card" ] || e2e_fail "the title card never showed (program: $(cat "$E2E_TMP/program.log"))"
e2e_wl_key logo Return
e2e_wl_key alt Tab
sleep 0.3
e2e_wl grim "$E2E_WL_DIR/shots/card.png"
[ "$(e2e_region_differs "$E2E_WL_DIR/shots/card.png" 640x400+192+184 "$E2E_BIN/DESIGN/TITLE.png")" = 0 ] ||
    e2e_fail "the card was gone before its keys were tested"
fired=$(ls "$E2E_WL_DIR/marks")
[ -z "$fired" ] || e2e_fail "sway's bindings fired during the title card: $fired"
focused=$(e2e_wl swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"): yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []): yield from walk(child)
print(" ".join("%s:%s:%s" % (n.get("pid"), n.get("app_id"), n.get("fullscreen_mode")) for n in walk(json.load(sys.stdin))))')
[ "$focused" = "$E2E_PROGRAM:crayon-garden:1" ] ||
    e2e_fail "during the card the keyboard is not with the program's own full-screen window (pid $E2E_PROGRAM): $focused"

scene=""
for _ in $(seq 60); do
    e2e_wl grim "$E2E_WL_DIR/shots/screen.png" 2>/dev/null || true
    [ -f "$E2E_WL_DIR/shots/screen.png" ] &&
        [ "$(e2e_region_differs "$E2E_WL_DIR/shots/screen.png" 1024x29+0+0 "$E2E_BIN/PICTURE/GLAVNA-1.JPG")" = 0 ] && { scene=yes; break; }
    e2e_running || break
    sleep 0.3
done
[ -n "$scene" ] || e2e_fail "the scene never showed (program: $(cat "$E2E_TMP/program.log"))"
# Start-up worked before anything else is tried: page 1 on the canvas (the pointer, which grim's
# picture shows, parked at the top right, out of it), no failure reported.
e2e_wl swaymsg -q seat seat0 cursor set 1015 10
sleep 0.3
e2e_wl grim "$E2E_WL_DIR/shots/started.png"
e2e_expect_sound_start "$E2E_BIN" "$E2E_WL_DIR/shots/started.png"
e2e_wl swaymsg -t get_tree | grep -q '"shell": "xdg_shell"' || e2e_fail "the program is not a native Wayland client"
e2e_wl swaymsg -t get_tree | grep -q '"app_id": "crayon-garden"' || e2e_fail "the program's application id is not crayon-garden"
sleep 3.5  # the second pause of start-up
# sway honours the request from the first moment: no notice that the shortcuts are open.
e2e_wl grim "$E2E_WL_DIR/shots/screen.png"
[ "$(e2e_region_differs "$E2E_WL_DIR/shots/screen.png" 216x140+804+100 "$E2E_BIN/PICTURE/SHORTCUTS.JPG")" != 0 ] ||
    e2e_fail "the notice that the desktop's shortcuts are open shows although sway holds them back"
! grep -q "shortcuts working" "$E2E_TMP/program.log" || e2e_fail "the program says the shortcuts are open: $(cat "$E2E_TMP/program.log")"
# Nothing is wrong, so the error output stays quiet: no word from libdecor about its plugins.
! grep -qi "plugin" "$E2E_TMP/program.log" || e2e_fail "the error output speaks of plugins: $(cat "$E2E_TMP/program.log")"

e2e_wl_key logo Return
e2e_wl_key alt Tab
e2e_wl_key logo h
sleep 0.7
fired=$(ls "$E2E_WL_DIR/marks")
[ -z "$fired" ] || e2e_fail "sway's bindings fired over the program: $fired"
e2e_running || e2e_fail "the program ended"

e2e_wl_key ctrl x
prompt=""
for _ in $(seq 20); do
    e2e_wl grim "$E2E_WL_DIR/shots/screen.png"
    [ "$(e2e_region_differs "$E2E_WL_DIR/shots/screen.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ] && { prompt=yes; break; }
    sleep 0.2
done
[ -n "$prompt" ] || e2e_fail "Ctrl+X did not show the exit prompt"

e2e_wl_click 421 434
for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "yes did not end the program"
wait "$E2E_PROGRAM" && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"

# Without the program, the same binding fires: it was the program that held it back.
e2e_wl_key logo h
sleep 0.5
[ -e "$E2E_WL_DIR/marks/super-h" ] || e2e_fail "sway's binding does not fire even without the program"
echo "wayland_lock: a native Wayland client; sway's bindings held back; Ctrl+X and yes end the program"

# A compositor without a seat (a headless weston): SDL 2.26's Wayland driver crashes while starting
# there, and the program, which tries the driver in a child first, starts on X11 instead; newer SDL
# starts natively, and the page shows on weston's screen (pixman renders it, and --debug offers
# weston's screenshooter to read it back; the kiosk shell shows the window full screen, without the
# desktop shell's panel across it).
command -v weston >/dev/null || e2e_fail "needs weston (scripts/setup.sh --test installs it)"
e2e_wl_spawn "$E2E_TMP/weston.log" weston --backend=headless-backend.so --shell=kiosk-shell.so --use-pixman \
    --debug --width=1024 --height=768 --socket=wayland-weston
for _ in $(seq 50); do [ -S "$E2E_WL_DIR/run/wayland-weston" ] && break; sleep 0.1; done
e2e_wl_spawn "$E2E_TMP/program.log" env WAYLAND_DISPLAY=wayland-weston SDL_AUDIODRIVER=dummy DISPLAY="$DISPLAY" \
    "$E2E_WL_BIN/crayon-garden"
E2E_PROGRAM=$E2E_WL_PID
mkdir -m 777 "$E2E_WL_DIR/weston-shots"
started=""
for _ in $(seq 100); do
    [ -n "$(e2e_window)" ] && { started="on X11"; break; }
    rm -f "$E2E_WL_DIR/weston-shots"/*.png
    (cd "$E2E_WL_DIR/weston-shots" && e2e_wl env WAYLAND_DISPLAY=wayland-weston weston-screenshooter >/dev/null 2>&1) || true
    shot=$(compgen -G "$E2E_WL_DIR/weston-shots/*.png" | head -n 1 || true)
    [ -n "$shot" ] && [ "$(e2e_region_differs "$shot" 750x600+30+29 "$E2E_BIN/PICTURE/01.GIF")" = 0 ] &&
        { started="natively on weston"; break; }
    e2e_running || break
    sleep 0.2
done
[ -n "$started" ] || e2e_fail "on a seatless weston the program showed page 1 neither on X11 nor natively: $(cat "$E2E_TMP/program.log")"
# Started: as every test does, the page and the error output tell that it worked.
if [ "$started" = "on X11" ]; then e2e_wait_started; else e2e_expect_no_failure; fi
kill -TERM "$E2E_PROGRAM"
echo "wayland_lock: on a seatless weston the program starts $started"
