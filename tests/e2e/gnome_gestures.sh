#!/usr/bin/env bash
# ctest: LABELS desktop COST 60
# GNOME's own touch gestures over the book, with the book's gesture guard (the GNOME Shell
# extension of packaging/gnome-shell-extension) switched on by the README's one-time step: swipes
# of three, four and five fingers in every direction and the swipes from the top and bottom edges
# leave the book in front, full screen, on its workspace, with no overview, top bar or screen
# keyboard. Before the guard is on, the book shows its card saying so. Super+Escape gives the
# gestures back until the book is touched again, and a book killed outright gives them back too.
source "$(dirname "$0")/lib.sh"
command -v gnome-extensions >/dev/null || e2e_fail "needs gnome-extensions (scripts/setup.sh --test installs gnome-shell)"
# The guard installed as the package installs it (system-wide), in the shape this shell loads.
uuid=crayon-garden@crayon-garden
shape=module
[ "$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)" -ge 45 ] || shape=script
E2E_GNOME_EXTENSIONS=$E2E_BIN/../gnome-shell-extension/$shape/$uuid
[ -f "$E2E_GNOME_EXTENSIONS/extension.js" ] || e2e_fail "the build made no gesture guard at $E2E_GNOME_EXTENSIONS"
e2e_gnome wayland
G=$E2E_GNOME_DIR
e2e_gnome_run gsettings set org.gnome.desktop.a11y.applications screen-keyboard-enabled true
e2e_gnome_touch_screen
e2e_gnome_tool keys
e2e_gnome_start
e2e_gnome_wait_scene "$G/shots/scene.png"
sleep 2  # start-up's second pause

E2E_GNOME_TOUCH_PAUSE=1  # what a gesture starts takes its time to show
touches() { e2e_gnome_touches "$@"; }
HELD="crayon-garden true 0 false false false"
state() { e2e_gnome_state; }
swipe() { e2e_gnome_swipe "$@"; }

# Before the guard is on, the card for grown-ups says so (and how), once a finger has shown the book
# a touch screen; once it is on, the card goes at the next touch.
card_shown() { e2e_gnome_shot "$G/shots/card.png"; [ "$(e2e_region_differs "$G/shots/card.png" 216x140+804+100 "$E2E_BIN/PICTURE/GESTURES.JPG")" = 0 ]; }
touches "down 30 500 300" "wait 100" "up 30"
card_shown || e2e_fail "without the guard the book shows no card saying so"
e2e_gnome_run gnome-extensions enable "$uuid" || e2e_fail "gnome-extensions does not enable the guard"
for _ in $(seq 50); do
    [ "$(e2e_gnome_eval "String(Main.extensionManager.lookup('$uuid')?.state)")" = 1 ] && break
    sleep 0.1
done
[ "$(e2e_gnome_eval "String(Main.extensionManager.lookup('$uuid')?.state)")" = 1 ] ||
    e2e_fail "the guard did not start: $(e2e_gnome_eval "String(Main.extensionManager.lookup('$uuid')?.error)") $(tail -n 20 "$G/shell.log")"
[ "$(state)" = "$HELD" ] || e2e_fail "the book is not in front, full screen, before any gesture: $(state)"
sleep 1
touches "down 30 500 300" "wait 100" "up 30"
card_shown && e2e_fail "the card still shows with the guard on"

while read -r what n x0 y0 x1 y1; do
    swipe "$n" "$x0" "$y0" "$x1" "$y1"
    [ "$(state)" = "$HELD" ] || e2e_fail "$what left the book: $(state)"
done < <(e2e_gestures)
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"

# Super+Escape gives the desktop its gestures back with its shortcuts: the swipe up now opens the
# overview (which also shows the swipe is a real gesture to this shell).
holding() {
    e2e_gnome_run gdbus call --session --dest org.gnome.Shell --object-path /org/crayongarden/GestureGuard \
        --method org.freedesktop.DBus.Properties.Get org.crayongarden.GestureGuard Holding 2>&1
}
e2e_gnome_tell keys "Super_L+Escape"
for _ in $(seq 50); do [ "$(holding)" = "(<false>,)" ] && break; sleep 0.1; done
[ "$(holding)" = "(<false>,)" ] || e2e_fail "after Super+Escape the guard still holds: $(holding); the book says: $(cat "$E2E_TMP/program.log"); keys: $(cat "$G/keys.log")"
swipe 3 350 650 350 50
[ "$(e2e_gnome_eval 'String(Main.overview.visible)')" = true ] || e2e_fail "after Super+Escape a swipe up did not open the overview: $(state)"
e2e_gnome_eval 'Main.overview.hide()' >/dev/null
for _ in $(seq 50); do [ "$(state)" = "$HELD" ] && break; sleep 0.1; done
[ "$(state)" = "$HELD" ] || e2e_fail "the book did not come back in front after the overview: $(state)"
# A touch on the book holds them again.
touches "down 30 500 300" "wait 100" "up 30"
swipe 3 350 650 350 50
[ "$(state)" = "$HELD" ] || e2e_fail "after a touch on the book the swipe up still leaves it: $(state)"

# A book killed outright gives the gestures back as its window goes.
kill -9 "$E2E_PROGRAM"
sleep 1
swipe 3 350 650 350 50
[ "$(e2e_gnome_eval 'String(Main.overview.visible)')" = true ] || e2e_fail "after the book was killed a swipe up did not open the overview"
echo "gnome_gestures: no gesture leaves the book while the guard is on; Super+Escape and a killed book give them back"
