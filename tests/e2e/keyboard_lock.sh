#!/usr/bin/env bash
# The keyboard lock under a window manager, with another program's window on the desktop: the
# keys that switch or close windows leave the program in front and running; Ctrl+X shows the
# exit prompt and "yes" ends the program and gives the desktop back.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null && command -v xmessage >/dev/null || e2e_fail "needs openbox and x11-utils"
e2e_display
e2e_window_manager
xmessage -geometry 300x100+10+10 "another program" &
E2E_PIDS+=($!)
e2e_start
e2e_wait_started
window=$(e2e_window)
in_front() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
for _ in $(seq 30); do in_front && break; sleep 0.1; done
in_front || e2e_fail "the program is not in front after start-up"

for keys in alt+Tab super Super_R Menu alt+F4 alt+Escape alt+shift+Tab; do
    xdotool key "$keys"
    sleep 0.7
    e2e_running || e2e_fail "$keys ended the program"
    in_front || e2e_fail "$keys took the program out of front (active: $(xdotool getactivewindow getwindowname 2>&1))"
done

xdotool mousemove 5 300
xdotool key ctrl+x
sleep 1
e2e_shot "$E2E_TMP/prompt.png"
# The prompt's picture above its two buttons.
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")
[ "$diff" = 0 ] || e2e_fail "the exit prompt is not on screen ($diff pixels differ)"

xdotool mousemove 421 434 click 1
for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "yes did not end the program"
wait "$E2E_PROGRAM" && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
[ -z "$(e2e_window)" ] || e2e_fail "the program's window is still on screen"
# The desktop has its keyboard back: the window manager switches windows again.
xdotool key alt+Tab
echo "keyboard_lock: system keys withheld, Ctrl+X and yes end the program"
