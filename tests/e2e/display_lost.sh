#!/usr/bin/env bash
# ctest: COST 19
# The X server ends under the colouring book, as it does when a session ends: the coloured page is
# kept among the family's pictures and noted as the page in progress before the program goes,
# and the next start, on a new display, opens on it.
source "$(dirname "$0")/lib.sh"
export XDG_STATE_HOME="$E2E_TMP/state" XDG_PICTURES_DIR="$E2E_TMP/Pictures"
e2e_display 1024x768  # an X server of the test's own, to be ended
server=${E2E_PIDS[-1]}
e2e_start
e2e_wait_started

xdotool mousemove 40 40 click 1  # red into the sky of page 1
sleep 0.5
xdotool mousemove 5 300
e2e_shot "$E2E_TMP/coloured.png"
convert "$E2E_TMP/coloured.png" -crop 750x600+30+29 +repage "$E2E_TMP/coloured-canvas.png"
kill -KILL "$server"  # well within the ten seconds between two notes
for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "the program runs on without its display"
[ -s "$XDG_STATE_HOME/crayon-garden/page.checkpoint" ] || e2e_fail "the page in progress was not noted: $(cat "$E2E_TMP/program.log")"
ls "$XDG_PICTURES_DIR/Crayon Garden/"*" page 01.png" >/dev/null 2>&1 || e2e_fail "the coloured page was not kept: $(cat "$E2E_TMP/program.log")"

e2e_display 1024x768
e2e_start
e2e_wait_started 60 restored
e2e_shot "$E2E_TMP/after.png"
diff=$(e2e_region_differs "$E2E_TMP/after.png" 750x600+30+29 "$E2E_TMP/coloured-canvas.png")
[ "$diff" = 0 ] || e2e_fail "the next start does not show the coloured page ($diff pixels differ)"
echo "display_lost: the page was kept and came back after the X server ended under the program"
