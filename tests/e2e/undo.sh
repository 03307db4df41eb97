#!/usr/bin/env bash
# ctest: COST 17
# Undo on a real X server: two fills on page 1, two clicks on the undo button, and the clean page
# is back on screen; Ctrl+Y brings the first fill back.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
e2e_display
e2e_start
e2e_wait_started

CANVAS_X=30 CANVAS_Y=29
SUN_X=105 SUN_Y=97      # inside the sun's circle, a closed white area of page 1
SKY_X=5 SKY_Y=5         # the white around the drawing
UNDO_X=969 UNDO_Y=611   # the middle of the undo button

click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.5
}
shows() {
    e2e_pixel "$E2E_TMP/shot.png" $((CANVAS_X + $1)) $((CANVAS_Y + $2))
}

click_at 135 717   # green
click_at $((CANVAS_X + SKY_X)) $((CANVAS_Y + SKY_Y))
click_at 303 717   # light blue
click_at $((CANVAS_X + SUN_X)) $((CANVAS_Y + SUN_Y))
e2e_shot "$E2E_TMP/shot.png"
[ "$(shows $SKY_X $SKY_Y)" = "52,204,103" ] || e2e_fail "the first fill did not show: the sky is $(shows $SKY_X $SKY_Y)"
[ "$(shows $SUN_X $SUN_Y)" = "0,204,255" ] || e2e_fail "the second fill did not show: the sun is $(shows $SUN_X $SUN_Y)"

click_at $UNDO_X $UNDO_Y
click_at $UNDO_X $UNDO_Y
xdotool mousemove 600 400
sleep 0.5
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
e2e_expect_page_one "$E2E_BIN"

xdotool key ctrl+y
sleep 0.5
e2e_shot "$E2E_TMP/shot.png"
[ "$(shows $SKY_X $SKY_Y)" = "52,204,103" ] || e2e_fail "Ctrl+Y did not bring the first fill back: the sky is $(shows $SKY_X $SKY_Y)"
[ "$(shows $SUN_X $SUN_Y)" = "255,255,255" ] || e2e_fail "Ctrl+Y brought back more than one step: the sun is $(shows $SUN_X $SUN_Y)"
echo "undo: two fills taken back to the clean page, the first brought back with Ctrl+Y"
