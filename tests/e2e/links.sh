#!/usr/bin/env bash
# ctest: COST 31
# The about panel's links on a real desktop: Ctrl+R, then a link asks the grown-up check; a click
# alone opens nothing, nor does a wrong answer (11, which no question has). The check answered,
# the program minimises and hands the bundled page's address to the desktop (xdg-open, here with
# a browser that only writes down what it was given). Back in the program the panel is closed and
# the lock holds.
source "$(dirname "$0")/lib.sh"
command -v xdg-open >/dev/null || e2e_fail "needs xdg-utils (SDL opens addresses through xdg-open)"
command -v openbox >/dev/null && command -v xev >/dev/null || e2e_fail "needs openbox and x11-utils"

e2e_display
e2e_window_manager
# The parent's browser: a window that reports the keys typed into it.
xev -geometry 300x200+10+10 -event keyboard >"$E2E_TMP/typed" 2>&1 &
E2E_PIDS+=($!)

# For the program, a desktop with no handler of its own for web pages, so xdg-open turns to
# $BROWSER (set after the window manager started, which needs its own configuration).
mkdir -p "$E2E_TMP/xdg/data" "$E2E_TMP/xdg/config"
export XDG_DATA_HOME="$E2E_TMP/xdg/data" XDG_DATA_DIRS="$E2E_TMP/xdg/data" XDG_CONFIG_HOME="$E2E_TMP/xdg/config"
export XDG_CONFIG_DIRS="$E2E_TMP/xdg/config" MAILCAPS="$E2E_TMP/xdg/mailcap"
: >"$MAILCAPS"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
visited="$E2E_TMP/visited"
cat >"$E2E_TMP/browser" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>"$visited"
SCRIPT
chmod +x "$E2E_TMP/browser"
export BROWSER="$E2E_TMP/browser"
: >"$visited"

e2e_start
e2e_wait_started
window=$(e2e_window)
browser=$(xdotool search --name '^Event Tester$' | head -n 1)
[ -n "$browser" ] || e2e_fail "the stand-in browser window is missing"
bin=$(cd "$E2E_BIN" && pwd -P)

minimised() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q "Iconic"; }
panel_shown() {
    e2e_shot "$E2E_TMP/panel.png"
    # The panel's banner, left of the close button and above the links.
    [ "$(e2e_region_differs "$E2E_TMP/panel.png" 300x120+312+259 "$E2E_BIN/PICTURE/CTRL-R-1.JPG")" = 0 ]
}

visit() {  # name, x, y, expected page
    local before
    before=$(wc -l <"$visited")
    xdotool key ctrl+r
    sleep 1
    panel_shown || e2e_fail "the about panel is not on screen before $1"
    xdotool mousemove "$2" "$3" click 1
    sleep 1
    e2e_check_shown || e2e_fail "$1 did not ask the grown-up check"
    [ "$(wc -l <"$visited")" = "$before" ] || e2e_fail "$1 opened a page before the check was passed"
    minimised && e2e_fail "$1 minimised the program before the check was passed"
    xdotool key --delay 150 1 1
    sleep 0.5
    e2e_check_shown || e2e_fail "after one wrong answer to $1's check, the check is gone"
    [ "$(wc -l <"$visited")" = "$before" ] || e2e_fail "$1 opened a page after a wrong answer"
    e2e_pass_check
    for _ in $(seq 100); do [ "$(wc -l <"$visited")" -gt "$before" ] && break; sleep 0.1; done
    local address
    address=$(tail -n 1 "$visited")
    [ "$address" = "file://$bin/WEB/$4" ] || e2e_fail "$1 opened '$address', expected file://$bin/WEB/$4"
    [ -f "$bin/WEB/$4" ] || e2e_fail "the page $4 is not beside the program"
    # The window manager may take a moment to carry out the minimising.
    for _ in $(seq 30); do minimised && break; sleep 0.1; done
    minimised || e2e_fail "$1 did not minimise the program"
    # While the program is away the keyboard is free: the parent can type in the browser.
    local typed
    typed=$(grep -c KeyPress "$E2E_TMP/typed" || true)
    xdotool windowactivate --sync "$browser" 2>/dev/null || true
    xdotool key a
    sleep 0.5
    [ "$(grep -c KeyPress "$E2E_TMP/typed" || true)" -gt "$typed" ] || e2e_fail "the keyboard is still held while minimised after $1"
    e2e_running || e2e_fail "the program ended"
    # The parent comes back to the program: the colouring, not the panel; the lock is back.
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap "$window"
    sleep 1
    minimised && e2e_fail "the program did not come back"
    panel_shown && e2e_fail "the about panel is still open after $1"
    e2e_expect_page_one "$E2E_BIN"
    xdotool key alt+Tab
    sleep 0.7
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || e2e_fail "the keyboard lock is not back after $1"
}
xdotool mousemove 5 300
visit visit_site 511 426 index.html
xdotool mousemove 5 300
visit Firma 514 479 maker.html

# The close button hides the panel.
sleep 0.6
xdotool key ctrl+r
sleep 1
panel_shown || e2e_fail "the about panel does not open again"
xdotool mousemove 668 282 click 1
sleep 0.7
panel_shown && e2e_fail "the panel stayed after its close button"
echo "links: both pages opened from beside the program after the grown-up check, the panel closed"
