#!/usr/bin/env bash
# ctest: LABELS desktop COST 30
# Fingers on a touch screen under GNOME (a headless Wayland session, the touches sent through
# mutter's remote desktop): one finger taps a swatch and fills the page; a hand of four fingers
# landing, dragged and lifted changes nothing; the next finger fills again; the top edge's swipe
# down, which takes a window out of full screen, leaves the book full screen. The touches go through
# SDL's fingers and the book's touch rules to the page, as on a real touch screen.
source "$(dirname "$0")/lib.sh"
e2e_gnome wayland
G=$E2E_GNOME_DIR
e2e_gnome_touch_screen
e2e_gnome_start
e2e_gnome_wait_scene "$G/shots/scene.png"
sleep 2  # start-up's second pause

touches() { e2e_gnome_touches "$@"; }
page_pixel() { e2e_gnome_shot "$G/shots/now.png"; e2e_pixel "$G/shots/now.png" 36 35; }

touches "down 0 50 717" "wait 100" "up 0" "down 1 35 34" "wait 100" "up 1"
[ "$(page_pixel)" = 255,0,0 ] || e2e_fail "a tap on the red swatch and one on the page did not fill it red: $(page_pixel)"

touches "down 2 135 717" "wait 100" "up 2"
e2e_gnome_shot "$G/shots/before-hand.png"
touches "down 3 100 100; down 4 130 110; down 5 160 115; down 6 190 120" "wait 100" \
    "move 3 100 300" "move 4 130 310" "move 5 160 315" "move 6 190 320" "wait 100" "up 3" "up 4" "up 5" "up 6"
e2e_gnome_shot "$G/shots/after-hand.png"
changed=$(compare -metric AE "$G/shots/before-hand.png" "$G/shots/after-hand.png" null: 2>&1 || true)
[ "$changed" = 0 ] || e2e_fail "a hand on the page changed $changed pixels"
# GNOME takes a hand's drag for a gesture of its own and never tells the book the fingers left:
# the book forgets them a second after the last touch.
sleep 1
touches "down 7 35 34" "wait 100" "up 7"
[ "$(page_pixel)" = 52,204,103 ] || e2e_fail "the finger after the hand did not fill green: $(page_pixel)"

# GNOME's own swipe down from the top edge takes the window out of full screen: the book takes it
# again at once, and keeps the focus.
swipe=("down 9 500 0")
for y in 30 60 90 120 150 180 210 240 270 300; do swipe+=("move 9 500 $y" "wait 40"); done
touches "${swipe[@]}" "up 9"
sleep 1
state=$(e2e_gnome_eval 'const w = global.display.focus_window; w ? `${w.get_wm_class()} ${w.is_fullscreen()}` : "none"')
[ "$state" = "crayon-garden true" ] || e2e_fail "after a swipe down from the top edge the book is not in front, full screen: $state"
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
echo "gnome_touch: a finger taps and fills, a hand does nothing, the next finger fills again; full screen comes back after the top edge's swipe"
