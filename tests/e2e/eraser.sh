#!/usr/bin/env bash
# ctest: COST 15
# The eraser on a real X server: colour page 1, click the eraser, watch the sweep stripe the
# canvas, and find the clean page on screen after it.
source "$(dirname "$0")/lib.sh"
e2e_display
e2e_start
e2e_wait_started
P="$E2E_BIN/PICTURE"
CANVAS=750x600+30+29

# Compares two 750 x 600 RGB dumps row by row: prints how many canvas rows differ, split into
# even and odd rows of the top and the bottom half ("top-even top-odd bottom-even bottom-odd").
rows_differing() {
    python3 - "$1" "$2" <<'PY'
import sys
a, b = (open(p, 'rb').read() for p in sys.argv[1:3])
W, H = 750, 600
counts = [0, 0, 0, 0]
for y in range(H):
    ra, rb = a[y * W * 3:(y + 1) * W * 3], b[y * W * 3:(y + 1) * W * 3]
    if any(abs(p - q) > 40 for p, q in zip(ra, rb)):
        counts[(2 if y >= H // 2 else 0) + (y % 2)] += 1
print(*counts)
PY
}
canvas_dump() { convert "$1" -crop "$CANVAS" +repage -depth 8 "rgb:$2"; }
convert "$P/01.GIF" -depth 8 "rgb:$E2E_TMP/page.rgb"
# The sweep paints white: the page's rows as the sweep leaves them are the page's rows whitened.
convert -size 750x600 xc:white -depth 8 "rgb:$E2E_TMP/white.rgb"

# Colour an area of the page with the red the program starts with.
xdotool mousemove 405 329 click 1
sleep 0.5
e2e_shot "$E2E_TMP/coloured.png"
canvas_dump "$E2E_TMP/coloured.png" "$E2E_TMP/coloured.rgb"
read -r ce co be bo <<<"$(rows_differing "$E2E_TMP/coloured.rgb" "$E2E_TMP/page.rgb")"
echo "eraser: $((ce + co + be + bo)) canvas rows coloured before the eraser"

# The first wipe after start: every second row, a still moment, then a curtain from the top.
# Between about 0.25 s and 1.3 s after the click the top half shows white on every even row while
# the odd rows of the bottom half still show the page as it was.
xdotool mousemove 881 442 click 1
sleep 0.7
e2e_shot "$E2E_TMP/sweep.png"
canvas_dump "$E2E_TMP/sweep.png" "$E2E_TMP/sweep.rgb"
read -r te to _ _ <<<"$(rows_differing "$E2E_TMP/sweep.rgb" "$E2E_TMP/white.rgb")"
read -r _ _ _ bo <<<"$(rows_differing "$E2E_TMP/sweep.rgb" "$E2E_TMP/coloured.rgb")"
echo "eraser: mid-sweep rows differing: top-even $te top-odd $to bottom-odd $bo"
[ "$te" = 0 ] || e2e_fail "mid-sweep, $te even rows of the top half are not white"
[ "$bo" = 0 ] || e2e_fail "mid-sweep, $bo odd rows of the bottom half changed already"
[ "$to" -gt 0 ] || e2e_fail "mid-sweep, the top half is all white: no stripes seen"

sleep 2.5
e2e_running || e2e_fail "the program ended during the wipe: $(cat "$E2E_TMP/program.log")"
e2e_shot "$E2E_TMP/after.png"
diff=$(e2e_region_differs "$E2E_TMP/after.png" "$CANVAS" "$P/01.GIF")
[ "$diff" = 0 ] || e2e_fail "the clean page is not on the canvas after the eraser ($diff pixels differ)"
echo "eraser: the sweep striped the canvas and the clean page is on screen"
