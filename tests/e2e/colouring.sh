#!/usr/bin/env bash
# ctest: COST 12
# Colouring on a real X server: a click on the green swatch, then a click inside the sun of page 1,
# and the sun is green on the screen while the sky around it stays white.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
e2e_display
e2e_start
e2e_wait_started

PAGE="$E2E_BIN/PICTURE/01.GIF"
CANVAS_X=30 CANVAS_Y=29
SUN_X=105 SUN_Y=97      # inside the sun's circle, a closed white area of page 1
SKY_X=5 SKY_Y=5         # the white around the drawing
[ "$(e2e_pixel "$PAGE" $SUN_X $SUN_Y)" = "255,255,255" ] || e2e_fail "page 1 has no white at the sun's centre"

click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.5
}
click_at 135 717   # the middle of the green swatch
click_at $((CANVAS_X + SUN_X)) $((CANVAS_Y + SUN_Y))
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
e2e_shot "$E2E_TMP/shot.png"

green="52,204,103"
for point in "$SUN_X $SUN_Y" "$((SUN_X - 30)) $SUN_Y" "$((SUN_X + 30)) $SUN_Y" "$SUN_X $((SUN_Y + 30))"; do
    set -- $point
    [ "$(e2e_pixel "$PAGE" "$1" "$2")" = "255,255,255" ] || e2e_fail "page 1 is not white at $1,$2"
    seen=$(e2e_pixel "$E2E_TMP/shot.png" $((CANVAS_X + $1)) $((CANVAS_Y + $2)))
    [ "$seen" = "$green" ] || e2e_fail "the sun at $1,$2 shows $seen, not green"
done
seen=$(e2e_pixel "$E2E_TMP/shot.png" $((CANVAS_X + SKY_X)) $((CANVAS_Y + SKY_Y)))
[ "$seen" = "255,255,255" ] || e2e_fail "the sky shows $seen: the fill ran out of the sun"
echo "colouring: the sun is green on screen"

# With CG_SCREENSHOT=FILE, colour a little more of the page and keep the screen as the README's
# picture.
if [ -n "${CG_SCREENSHOT:-}" ]; then
    click_at 218 717; click_at 135 126   # yellow: the sun
    click_at 303 717; click_at 35 34     # light blue: the sky
    click_at 50 717;  click_at 290 289   # red: the roof
    click_at 680 717; click_at 400 459   # brown: the door
    click_at 135 717; click_at 130 569   # green: the grass
    xdotool mousemove 600 400
    sleep 0.5
    e2e_shot "$CG_SCREENSHOT"
fi
