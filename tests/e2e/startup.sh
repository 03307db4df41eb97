#!/usr/bin/env bash
# ctest: LABELS desktop COST 11
# Start-up on a real X server: for the first three seconds a plain cover with the title card over
# it, then the main screen with the first page on the canvas, the swatches and the buttons, each
# from its own picture. (The fresh-page button lies over the eraser's last column, so that column
# is not compared.) Without a display, a plain refusal.
source "$(dirname "$0")/lib.sh"

# Where no display answers, the program says so and ends rather than running on unseen.
status=0
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:3999 SDL_AUDIODRIVER=dummy \
    timeout 30 "$E2E_BIN/crayon-garden" >"$E2E_TMP/nodisplay.log" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q "no graphical display" "$E2E_TMP/nodisplay.log" ||
    e2e_fail "without a display the program ended with $status: $(cat "$E2E_TMP/nodisplay.log")"

e2e_display
e2e_start
sleep 1.5
e2e_shot "$E2E_TMP/card.png"
e2e_covered "$E2E_TMP/card.png" || e2e_fail "the scene showed before the first pause ended"
diff=$(e2e_region_differs "$E2E_TMP/card.png" 640x400+192+184 "$E2E_BIN/DESIGN/TITLE.png")
[ "$diff" = 0 ] || e2e_fail "the title card is not over the cover ($diff pixels differ)"
e2e_wait_started
e2e_shot "$E2E_TMP/shot.png"
P="$E2E_BIN/PICTURE"
for check in "750x600+30+29 $P/01.GIF" "85x85+8+675 $P/BOJE1_01.JPG" "160x169+832+241 $P/MOREIMAGES1.JPG" \
             "78x78+919+485 $P/MUSICOFF2.JPG" "111x61+825+412 $P/GUMICA1.JPG" "1024x29+0+0 $P/GLAVNA-1.JPG"; do
    set -- $check
    diff=$(e2e_region_differs "$E2E_TMP/shot.png" "$1" "$2")
    [ "$diff" = 0 ] || e2e_fail "$2 is not on screen at $1 ($diff pixels differ)"
done
echo "startup: the main screen is on screen"
