#!/usr/bin/env bash
# ctest: LABELS desktop COST 14
# The lock holds from the first moment, under a window manager with another program's window on
# the desktop: Alt+Tab and Super during the title card, and right-clicks on the screen while the
# card shows and after it, open nothing and switch nothing. The scene then comes up in front, with
# the keys, and nothing of the desktop over it.
source "$(dirname "$0")/lib.sh"
e2e_desktop
# The keys and clicks during the title card's three seconds; on a loaded machine they may not all
# fit in them, and the program is then started again (the card showing after them proves they did).
during_card() {
    e2e_start
    for _ in $(seq 50); do [ -n "$(e2e_window)" ] && break; sleep 0.1; done
    E2E_WINDOW=$(e2e_window)
    [ -n "$E2E_WINDOW" ] || e2e_fail "the program's window never came"
    sleep 0.2
    for keys in alt+Tab super alt+F1 super+e alt+F4 Menu; do
        xdotool key "$keys"
        sleep 0.1
    done
    xdotool mousemove 900 700 click 3 sleep 0.1 mousemove 40 40 click 3
    sleep 0.1
    e2e_shot "$E2E_TMP/card.png"
    e2e_covered "$E2E_TMP/card.png"
}
for attempt in 1 2 3; do
    during_card && break
    [ $attempt != 3 ] || e2e_fail "the scene showed too early to test the title card, three starts in a row"
    echo "lock_startup: the title card was over before the keys were; starting again"
    kill "$E2E_PROGRAM"
    wait "$E2E_PROGRAM" 2>/dev/null || true
done
e2e_in_front || e2e_fail "the desktop took the front during the title card (active: $(xdotool getactivewindow getwindowname 2>&1))"

e2e_wait_started
xdotool mousemove 512 15 click 3
sleep 0.5
e2e_running || e2e_fail "the program ended"
e2e_in_front || e2e_fail "the program is not in front once the scene shows (active: $(xdotool getactivewindow getwindowname 2>&1))"
e2e_shot "$E2E_TMP/scene.png"
P="$E2E_BIN/PICTURE"
for check in "750x600+30+29 $P/01.GIF" "85x85+8+675 $P/BOJE1_01.JPG" "1024x29+0+0 $P/GLAVNA-1.JPG"; do
    set -- $check
    diff=$(e2e_region_differs "$E2E_TMP/scene.png" "$1" "$2")
    [ "$diff" = 0 ] || e2e_fail "something lies over the scene at $1 ($diff pixels differ from $2)"
done

# The keys are the program's: Ctrl+X asks whether to leave.
xdotool mousemove 5 300 key ctrl+x
sleep 1
e2e_shot "$E2E_TMP/prompt.png"
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$P/CTRLX.JPG")
[ "$diff" = 0 ] || e2e_fail "Ctrl+X did not reach the program ($diff pixels of the prompt differ)"
echo "lock_startup: locked from the title card on; the scene in front with the keys"
