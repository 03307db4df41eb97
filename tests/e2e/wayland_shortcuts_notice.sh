#!/usr/bin/env bash
# ctest: LABELS desktop COST 10
# Whether the Wayland compositor holds its shortcuts back is shown to grown-ups on the scene. A
# headless sway told to refuse the program (`shortcuts_inhibitor disable` for its window): the
# notice in the corner above the gallery button, one line on the error output, and the book runs
# on. Then allowed at run time, the program asks again at its next focus and the notice goes.
# (That sway honours the request from the start, with no notice, wayland_lock tests.)
source "$(dirname "$0")/lib.sh"
LINE="the desktop keeps its shortcuts working"

# Whether the notice shows on a screenshot.
notice_shown() { [ "$(e2e_region_differs "$1" 216x140+804+100 "$E2E_BIN/PICTURE/SHORTCUTS.JPG")" = 0 ]; }

# Waits (up to $1 tenths of a second) until the notice is shown ($2 = yes) or not (no).
wait_notice() {
    local shown
    for _ in $(seq "$1"); do
        e2e_wl grim "$E2E_WL_DIR/shots/screen.png"
        notice_shown "$E2E_WL_DIR/shots/screen.png" && shown=yes || shown=no
        [ $shown = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

MARK=$E2E_TMP/wayland/marks/super-return
e2e_sway "$(printf 'for_window [app_id="crayon-garden"] shortcuts_inhibitor disable\nbindsym Mod4+Return exec touch %s\n' "$MARK")"
e2e_wl_spawn "$E2E_TMP/program.log" env SDL_AUDIODRIVER=dummy "$E2E_WL_BIN/crayon-garden"
E2E_PROGRAM=$E2E_WL_PID
e2e_wl swaymsg -q seat seat0 cursor set 1020 760  # off the page and off the notice
page=""
for _ in $(seq 60); do
    e2e_wl grim "$E2E_WL_DIR/shots/screen.png" 2>/dev/null || true
    [ -f "$E2E_WL_DIR/shots/screen.png" ] &&
        [ "$(e2e_region_differs "$E2E_WL_DIR/shots/screen.png" 750x600+30+29 "$E2E_BIN/PICTURE/01.GIF")" = 0 ] && { page=yes; break; }
    e2e_running || break
    sleep 0.3
done
[ -n "$page" ] || e2e_fail "page 1 never showed (program: $(cat "$E2E_TMP/program.log"))"
! grep -qi failed "$E2E_TMP/program.log" || e2e_fail "the program reported a failure: $(cat "$E2E_TMP/program.log")"

wait_notice 30 yes || e2e_fail "no notice while sway refuses to hold its shortcuts back (seats: $(e2e_wl swaymsg -t get_seats))"
cp "$E2E_WL_DIR/shots/screen.png" /tmp/wl-notice.png
e2e_running || e2e_fail "the program ended"
[ "$(grep -c "$LINE" "$E2E_TMP/program.log")" = 1 ] || e2e_fail "not one line on the error output: $(cat "$E2E_TMP/program.log")"
# The notice tells the truth: sway's binding fires over the book.
e2e_wl_key logo Return
for _ in $(seq 20); do [ -e "$MARK" ] && break; sleep 0.1; done
[ -e "$MARK" ] || e2e_fail "sway's binding did not fire although the notice says the shortcuts are open"
rm -f "$MARK"
echo "wayland_shortcuts_notice: refused, the notice shows and one line is logged"

# Allowed now: the keyboard goes to another workspace and comes back, and the program asks again.
e2e_wl swaymsg -q '[app_id="crayon-garden"]' shortcuts_inhibitor enable
e2e_wl swaymsg -q workspace 2
sleep 0.5
e2e_wl swaymsg -q workspace 1
wait_notice 30 no || e2e_fail "the notice stayed after the shortcuts were allowed and the program asked again"
sleep 1.5  # longer than the compositor is given to answer
wait_notice 1 no || e2e_fail "the notice came back after the shortcuts were allowed and the program asked again"
[ "$(grep -c "$LINE" "$E2E_TMP/program.log")" = 1 ] || e2e_fail "the line came more than once: $(cat "$E2E_TMP/program.log")"
e2e_wl_key logo Return
sleep 0.7
[ -e "$MARK" ] && e2e_fail "sway's binding fired although the program asked again and was allowed"
e2e_running || e2e_fail "the program ended"
echo "wayland_shortcuts_notice: allowed and asked again, the notice goes"
