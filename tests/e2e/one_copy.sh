#!/usr/bin/env bash
# ctest: COST 23
# A second start while the colouring book runs: the new copy ends at once and the running one
# stays, in front, with its window; even when a grown-up had sent it away through a link. After
# a copy was killed, the next start runs. All of it without a runtime folder, as in a bare X
# session or under su: the guard needs none.
source "$(dirname "$0")/lib.sh"
e2e_desktop
unset XDG_RUNTIME_DIR
e2e_start
e2e_wait_started
E2E_WINDOW=$(e2e_window)
first=$E2E_PROGRAM

# Sent away (a parent in the browser, say), then started again from the menu.
xdotool windowminimize "$E2E_WINDOW"
sleep 1
"$E2E_BIN/crayon-garden" >"$E2E_TMP/second.log" 2>&1 &
second=$!
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && e2e_fail "the second copy runs on"
wait "$second" && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "the second copy ended with status $status: $(cat "$E2E_TMP/second.log")"
windows=$(xdotool search --onlyvisible --name '^Crayon Garden$' | wc -l)
[ "$windows" = 1 ] || e2e_fail "$windows windows of the colouring book on this display"
kill -0 "$first" || e2e_fail "the first copy ended"
sleep 1
e2e_in_front || e2e_fail "the running copy did not come to the front"
e2e_expect_page_one "$E2E_BIN"

# A copy killed outright keeps nobody out.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
e2e_start
e2e_wait_started
e2e_expect_page_one "$E2E_BIN"
echo "one_copy: a second start brings the first to the front and ends; a killed copy keeps nobody out"
