#!/usr/bin/env bash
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
    shown=""
    for _ in $(seq 150); do
        e2e_shot "$E2E_TMP/starting.png"
        if e2e_covered "$E2E_TMP/starting.png"; then [ $phase = cover ] && { shown=yes; break; }; else [ $phase = scene ] && { shown=yes; break; }; fi
        sleep 0.1
    done
    [ -n "$shown" ] || e2e_fail "the $phase never showed"
done
shown=$(date +%s%N)

for _ in $(seq 15); do e2e_in_front 2>/dev/null && break; sleep 0.1; done
e2e_in_front || e2e_fail "the program's window is not in front after the scene showed"
xdotool key alt+Tab
sleep 0.2
e2e_in_front || e2e_fail "Alt+Tab reached the window manager"
xdotool key ctrl+x
prompt=""
for _ in $(seq 10); do
    e2e_shot "$E2E_TMP/prompt.png"
    [ "$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ] && { prompt=yes; break; }
    sleep 0.1
done
elapsed_ms=$((($(date +%s%N) - shown) / 1000000))
[ -n "$prompt" ] || e2e_fail "Ctrl+X did not reach the program ($elapsed_ms ms after the scene showed)"
[ "$elapsed_ms" -le 2000 ] || e2e_fail "the scene had the keys only $elapsed_ms ms after it showed"
e2e_running || e2e_fail "the program ended: $(cat "$E2E_TMP/program.log")"
! grep -qi failed "$E2E_TMP/program.log" || e2e_fail "the program reported a failure: $(cat "$E2E_TMP/program.log")"

# The page under the prompt is page 1: the program started for real.
e2e_shot "$E2E_TMP/page.png"
diff=$(e2e_region_differs "$E2E_TMP/page.png" "750x200+30+29" "$E2E_BIN/PICTURE/01.GIF")
[ "$diff" = 0 ] || e2e_fail "the program does not show page 1 ($diff pixels differ)"
echo "lock_early_menu: the menu opened before start gave way; the scene had the keys ${elapsed_ms} ms after it showed"
