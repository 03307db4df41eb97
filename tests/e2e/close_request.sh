#!/usr/bin/env bash
# ctest: LABELS desktop COST 13
# A close request from the desktop (what a window manager's close button, a task bar or Alt+F4
# through XWayland send) never ends the program behind a child's back: it shows the exit prompt
# and the program runs on. A signal to end (as at log-out) ends it at once and cleanly, with the
# keyboard and the mouse given back to the desktop.
source "$(dirname "$0")/lib.sh"
command -v wmctrl >/dev/null || e2e_fail "needs wmctrl"
e2e_desktop
e2e_start
e2e_wait_started
E2E_WINDOW=$(e2e_window)

wmctrl -i -c "$E2E_WINDOW"
sleep 1
e2e_running || e2e_fail "a close request ended the program"
e2e_shot "$E2E_TMP/prompt.png"
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")
[ "$diff" = 0 ] || e2e_fail "a close request did not show the exit prompt ($diff pixels differ)"

kill -TERM "$E2E_PROGRAM"
for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "SIGTERM did not end the program"
wait "$E2E_PROGRAM" && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "after SIGTERM the program ended with status $status"
e2e_desktop_has_keys || e2e_fail "the desktop did not get its keys back"
echo "close_request: the exit prompt on a close request; SIGTERM ends the program cleanly"
