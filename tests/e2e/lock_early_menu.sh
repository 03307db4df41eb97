#!/usr/bin/env bash
# ctest: LABELS desktop COST 8
# A desktop menu opened just before the program starts holds the keyboard and the pointer, so the
# program's grabs are refused. The program has the window manager bring its window in front, which
# closes the menu: within two seconds of the scene showing, the scene is in front with the keys
# (Ctrl+X asks whether to leave; Alt+Tab switches nothing).
source "$(dirname "$0")/lib.sh"
e2e_desktop
e2e_shot "$E2E_TMP/bare.png"
# openbox's root menu, from a right press on the bare desktop.
xdotool mousemove 600 400 click 3
sleep 0.3
e2e_shot "$E2E_TMP/menu.png"
[ "$(compare -metric AE "$E2E_TMP/bare.png" "$E2E_TMP/menu.png" null: 2>&1 || true)" != 0 ] || e2e_fail "openbox's menu did not open"

e2e_start
for _ in $(seq 200); do [ -n "$(e2e_window)" ] && break; sleep 0.1; done
E2E_WINDOW=$(e2e_window)
[ -n "$E2E_WINDOW" ] || e2e_fail "the program's window never came: $(cat "$E2E_TMP/program.log")"
# The cover first (the window can be on screen a moment before it is drawn), then the scene.
for phase in cover scene; do
    seen=""
    for _ in $(seq 150); do
        e2e_shot "$E2E_TMP/starting.png"
        if e2e_covered "$E2E_TMP/starting.png"; then [ $phase = cover ] && { seen=yes; break; }; else [ $phase = scene ] && { seen=yes; break; }; fi
        sleep 0.1
    done
    [ -n "$seen" ] || e2e_fail "the $phase never showed"
done
shown=$(date +%s%N)

# Within two seconds of the scene showing, the keys are the program's: Alt+Tab switches nothing
# and Ctrl+X (sent by then) asks whether to leave.
xdotool key alt+Tab
sleep 0.2
e2e_in_front || e2e_fail "Alt+Tab reached the window manager, or the program's window is not in front"
sleep 0.4  # a grown-up's Ctrl+X comes after the keyboard has rested half a second
xdotool key ctrl+x
sent_ms=$((($(date +%s%N) - shown) / 1000000))
[ "$sent_ms" -le 2000 ] || e2e_fail "the test was too slow: Ctrl+X went $sent_ms ms after the scene showed"
prompt=""
for _ in $(seq 20); do
    e2e_shot "$E2E_TMP/prompt.png"
    [ "$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ] && { prompt=yes; break; }
    sleep 0.1
done
[ -n "$prompt" ] || e2e_fail "Ctrl+X, sent $sent_ms ms after the scene showed, did not reach the program"
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
! grep -qi failed "$E2E_TMP/program.log" || e2e_fail "the program reported a failure: $(cat "$E2E_TMP/program.log")"

# The page under the prompt is page 1: the program started for real.
e2e_shot "$E2E_TMP/page.png"
diff=$(e2e_region_differs "$E2E_TMP/page.png" "750x200+30+29" "$E2E_BIN/PICTURE/01.GIF")
[ "$diff" = 0 ] || e2e_fail "the program does not show page 1 ($diff pixels differ)"
echo "lock_early_menu: the menu opened before start gave way; the scene had the keys ${sent_ms} ms after it showed"
