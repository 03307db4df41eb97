#!/usr/bin/env bash
# ctest: COST 15
# The gallery on a real X server: the gallery button opens it, the thumbnail under the pointer
# lights up, and a click on it puts that page on the canvas of the main screen.
source "$(dirname "$0")/lib.sh"
e2e_display
e2e_start
e2e_wait_started
P="$E2E_BIN/PICTURE"

on_screen() {  # geometry picture what
    local diff
    diff=$(e2e_region_differs "$E2E_TMP/shot.png" "$1" "$2")
    [ "$diff" = 0 ] || e2e_fail "$3: $(basename "$2") is not on screen at $1 ($diff pixels differ)"
}

# The gallery button, in the middle of its 160 x 169 box at 832, 241.
xdotool mousemove 912 325
sleep 0.3
xdotool click 1
sleep 1
e2e_shot "$E2E_TMP/shot.png"
on_screen "192x40+30+0" "$P/BACK1.JPG" "the gallery did not open"
on_screen "131x122+54+48" "$P/GALERIJA1BELE_01.JPG" "the first thumbnail is missing"

# Thumbnail 7 stands at 198, 185 and shows picture number 21.
xdotool mousemove 263 246
sleep 1
e2e_shot "$E2E_TMP/shot.png"
on_screen "131x122+198+185" "$P/GALERIJA1ZUTE_21.JPG" "the thumbnail under the pointer is not lit"
on_screen "131x122+341+185" "$P/GALERIJA1BELE_23.JPG" "its neighbour is lit"

xdotool click 1
sleep 1
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
e2e_shot "$E2E_TMP/shot.png"
on_screen "750x600+30+29" "$P/07.GIF" "the chosen page is not on the canvas"
on_screen "85x85+8+675" "$P/BOJE1_01.JPG" "the main screen did not come back"
# Hidden while lit, the gallery button comes back at rest: the pointer is no longer over it.
on_screen "160x169+832+241" "$P/MOREIMAGES1.JPG" "the gallery button did not come back at rest"
echo "gallery: opened, lit a thumbnail and put its page on the canvas"
