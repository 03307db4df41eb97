#!/usr/bin/env bash
# ctest: COST 15
# The family's pictures on a real desktop: page 1 coloured and left for page 7 of the gallery is
# kept as a PNG in the pictures folder, exactly as it was on the screen; page 7, left unchanged
# by "yes", is not.
source "$(dirname "$0")/lib.sh"
e2e_display
export XDG_PICTURES_DIR="$E2E_TMP/Bilder"
kept="$XDG_PICTURES_DIR/Crayon Garden"
e2e_start
e2e_wait_started

# Red into the sky of page 1, at the canvas's top-left.
xdotool mousemove 40 40 click 1
sleep 1
e2e_shot "$E2E_TMP/coloured.png"
convert "$E2E_TMP/coloured.png" -crop 750x600+30+29 +repage "$E2E_TMP/coloured-canvas.png"
[ -e "$kept" ] && e2e_fail "a page was kept before it was left"

# The gallery, then thumbnail 7 (at 198, 185).
xdotool mousemove 912 325 click 1
sleep 1
xdotool mousemove 263 246 click 1
sleep 1
for _ in $(seq 50); do [ -n "$(ls "$kept" 2>/dev/null)" ] && break; sleep 0.1; done
files=$(ls "$kept" 2>/dev/null | wc -l)
[ "$files" = 1 ] || e2e_fail "$files pages kept, expected page 1 alone"
file="$kept/$(ls "$kept")"
[[ "$file" =~ /[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}\ page\ 01\.png$ ]] || e2e_fail "page 1 was kept as '$file'"
diff=$(compare -metric AE -fuzz 6% "$file" "$E2E_TMP/coloured-canvas.png" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "the kept page differs from the coloured page on the screen ($diff pixels)"

# Page 7 as it was given, left by "yes": nothing more.
e2e_say_yes
files=$(ls "$kept" | wc -l)
[ "$files" = 1 ] || e2e_fail "$files pages kept after yes, expected 1"
echo "kept_pages: the coloured page 1 kept as $(basename "$file")"
