#!/usr/bin/env bash
# Only what changed is drawn again after a pointer move: after the pointer has lit and put out the
# buttons and swatches, the screen must be exactly what it was before, both unscaled (1024 x 768)
# and scaled to a larger screen, where the scene is letterboxed.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"

# Scene points: the canvas, the eraser, the paper, the bare background, the two switches, the
# gallery button, a swatch, the background again, and back onto the canvas.
TOUR="300,300 881,442 967,442 800,442 874,524 958,524 912,325 800,442 50,717 135,717 800,442 300,300"

for size in 1024x768 1920x1080; do
    e2e_display "$size"
    width=${size%x*} height=${size#*x}
    # Where a scene point lies on this screen: the scene scaled to fit, its aspect kept, centred.
    to_screen() {
        awk -v p="$1" -v w="$width" -v h="$height" 'BEGIN {
            split(p, c, ","); s = (w / 1024 < h / 768) ? w / 1024 : h / 768
            printf "%d %d", (w - 1024 * s) / 2 + c[1] * s, (h - 768 * s) / 2 + c[2] * s }'
    }
    e2e_start
    e2e_wait_started
    xdotool mousemove $(to_screen 300,300)
    sleep 0.5
    e2e_shot "$E2E_TMP/before.png"
    for point in $TOUR; do
        xdotool mousemove $(to_screen "$point")
        sleep 0.2
    done
    sleep 0.5
    e2e_shot "$E2E_TMP/after.png"
    differing=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
    [ "$differing" = "0" ] || e2e_fail "at $size, $differing pixels differ after the pointer's tour"
    echo "redraw: at $size the screen is as it was after the pointer's tour"
    kill "$E2E_PROGRAM"
    wait "$E2E_PROGRAM" 2>/dev/null || true
done
