#!/usr/bin/env bash
# ctest: COST 85 TIMEOUT 600
# Over a minute: three X servers up to 3840 x 2160, each toured twice by the pointer and by fills
# and strokes, the screen read back and compared whole after each step (a 4K screenshot alone takes
# a second or two on a loaded machine, hence its longer time limit).
# Only what changed is drawn again, and scaled again on a larger screen, where the scene is
# letterboxed. After the pointer has lit and put out the buttons and swatches, the screen must be
# exactly what it was before; after fills and pencil strokes as well, exactly what a whole frame
# draws (the program draws one whole when its window is uncovered). Unscaled (1024 x 768), scaled
# by a fraction (1920 x 1080) and by more than two (3840 x 2160).
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null && command -v xmessage >/dev/null || e2e_fail "needs xdotool and xmessage"

# Scene points: the canvas, the eraser, the paper, the bare background, the two switches, the
# gallery button, a swatch, the background again, and back onto the canvas.
# How many pixels differ between two screenshots (compare prints large counts as 1.2e+06).
differing() { compare -metric AE "$1" "$2" null: 2>&1 | awk '/^[0-9.e+]+$/ { printf "%.0f", $1; next } { print "unknown (" $0 ")" }' || true; }

TOUR="300,300 881,442 967,442 800,442 874,524 958,524 912,325 800,442 50,717 135,717 800,442 300,300"

for size in 1024x768 1920x1080 3840x2160; do
    e2e_display "$size"
    width=${size%x*} height=${size#*x}
    # Where a scene point lies on this screen: the scene scaled to fit, its aspect kept, centred.
    to_screen() {
        awk -v p="$1" -v w="$width" -v h="$height" 'BEGIN {
            split(p, c, ","); s = (w / 1024 < h / 768) ? w / 1024 : h / 768
            printf "%d %d", (w - 1024 * s) / 2 + c[1] * s, (h - 768 * s) / 2 + c[2] * s }'
    }
    click_at() {
        xdotool mousemove $(to_screen "$1") sleep 0.2 click 1
        sleep 0.4
    }
    # Each size starts afresh, not from the page in progress that the one before left.
    export XDG_STATE_HOME=$E2E_TMP/state-$size XDG_PICTURES_DIR=$E2E_TMP/pictures-$size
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
    differing=$(differing "$E2E_TMP/before.png" "$E2E_TMP/after.png")
    [ "$differing" = "0" ] || e2e_fail "at $size, $differing pixels differ after the pointer's tour"

    # The bucket: red around the drawing (its largest area), then green in the sun.
    click_at 900,611
    click_at 50,717
    click_at 35,34
    click_at 135,717
    click_at 135,126
    # The pencil: a stroke of short segments across the sky and the roof, one across the edge of
    # the canvas, and single dots.
    click_at 835,611
    stroke=(mousemove $(to_screen 60,60) mousedown 1)
    for i in $(seq 0 40); do stroke+=(sleep 0.01 mousemove $(to_screen $((60 + i * 7)),$((60 + (i % 3) * 9 + i * 3)))); done
    xdotool "${stroke[@]}" mouseup 1
    xdotool mousemove $(to_screen 700,600) mousedown 1 mousemove $(to_screen 760,640) sleep 0.05 mousemove $(to_screen 790,660) mouseup 1
    click_at 401,211
    click_at 402,215
    xdotool mousemove $(to_screen 881,442) sleep 0.2 mousemove $(to_screen 300,300)
    sleep 0.5
    e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
    e2e_shot "$E2E_TMP/drawn.png"
    # Something was drawn: the canvas differs from what it was.
    differing=$(differing "$E2E_TMP/before.png" "$E2E_TMP/drawn.png")
    [ "$differing" -gt $((width * height / 20)) ] || e2e_fail "at $size, the fills and strokes changed only $differing pixels"
    # A window over the whole screen and away again: uncovered, the program draws a whole frame.
    xmessage -geometry "${width}x${height}+0+0" "cover" 2>/dev/null &
    cover=$!
    E2E_PIDS+=("$cover")
    sleep 1
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    sleep 1
    e2e_shot "$E2E_TMP/whole.png"
    differing=$(differing "$E2E_TMP/drawn.png" "$E2E_TMP/whole.png")
    [ "$differing" = "0" ] || e2e_fail "at $size, $differing pixels differ between the frames drawn in parts and a whole frame"
    echo "redraw: at $size the pointer's tour leaves the screen as it was, and the parts drawn after fills and strokes are a whole frame's"
    kill "$E2E_PROGRAM"
    wait "$E2E_PROGRAM" 2>/dev/null || true
done
