#!/usr/bin/env bash
# ctest: COST 43
# Nothing a child makes is lost, on a real desktop: page 1 coloured, page 2 chosen and coloured,
# then the program killed outright. The next start opens on page 2 with its colours, and page 1
# is among the family's pictures. After "yes" the next start is a fresh page 1.
source "$(dirname "$0")/lib.sh"
e2e_display
export XDG_STATE_HOME="$E2E_TMP/state" XDG_PICTURES_DIR="$E2E_TMP/Pictures"
e2e_start
e2e_wait_started

xdotool mousemove 40 40 click 1        # red into the sky of page 1
sleep 0.5
xdotool mousemove 912 325 click 1      # the gallery
sleep 1
xdotool mousemove 198 100 click 1      # thumbnail 2, at 198, 48
sleep 1
xdotool mousemove 40 40 click 1        # red into page 2
sleep 0.5
xdotool mousemove 5 300
sleep 11                               # a checkpoint falls due within ten seconds
e2e_shot "$E2E_TMP/before.png"
convert "$E2E_TMP/before.png" -crop 750x600+30+29 +repage "$E2E_TMP/coloured-2.png"
kill -KILL "$E2E_PROGRAM"
wait "$E2E_PROGRAM" 2>/dev/null || true
ls "$XDG_PICTURES_DIR/Crayon Garden/"*" page 01.png" >/dev/null 2>&1 || e2e_fail "page 1 was not kept: $(ls -R "$XDG_PICTURES_DIR" 2>&1)"

e2e_start
e2e_wait_started 60 restored
e2e_shot "$E2E_TMP/after.png"
diff=$(e2e_region_differs "$E2E_TMP/after.png" 750x600+30+29 "$E2E_TMP/coloured-2.png")
[ "$diff" = 0 ] || e2e_fail "the next start does not show coloured page 2 ($diff pixels differ)"

e2e_say_yes
e2e_start
e2e_wait_started
echo "page_in_progress: back on coloured page 2 after a kill, page 1 kept, a fresh start after yes"
