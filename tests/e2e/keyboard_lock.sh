#!/usr/bin/env bash
# ctest: LABELS desktop COST 32
# The lock under a window manager, with another program's window on the desktop: the keys that
# switch or close windows leave the program in front and running; no order of Ctrl with Alt,
# AltGr, Super or Shift leaves a plain letter acting as a shortcut; the window manager's mouse
# bindings (Alt with the wheel or a button) change nothing; Ctrl+X shows the exit prompt and "yes"
# ends the program and gives the desktop back.
source "$(dirname "$0")/lib.sh"
e2e_desktop
e2e_start
e2e_wait_started
E2E_WINDOW=$(e2e_window)
for _ in $(seq 30); do e2e_in_front && break; sleep 0.1; done
e2e_in_front || e2e_fail "the program is not in front after start-up"

# The scene as it should stay: the pointer over the bare top band, where hover changes nothing.
xdotool mousemove 512 15
sleep 0.3
e2e_shot "$E2E_TMP/before.png"
unchanged() {
    e2e_shot "$E2E_TMP/now.png"
    local diff
    diff=$(compare -metric AE "$E2E_TMP/now.png" "$E2E_TMP/before.png" null: 2>&1 || true)
    [ "$diff" = 0 ] || e2e_fail "$1 changed the screen ($diff pixels)"
}

# First the mouse, so the keys below are tried after clicks: a grab lost at a click shows.
# The window manager's mouse bindings: Alt with the wheel switches desktops and Alt with a button
# moves, resizes or lowers windows, unless the program holds the pointer.
desktop=$(xdotool get_desktop)
xdotool keydown alt click 4 click 4 click 5 click 5 click 5 keyup alt
for button in 1 2 3; do
    xdotool mousemove 512 15 keydown alt mousedown $button mousemove 700 20 mousemove 300 10 mouseup $button keyup alt
done
xdotool mousemove 512 15
sleep 0.5
[ "$(xdotool get_desktop)" = "$desktop" ] || e2e_fail "Alt with the wheel switched the desktop"
e2e_in_front || e2e_fail "Alt with the mouse took the program out of front"
unchanged "Alt with the wheel and the buttons"

for keys in alt+Tab super Super_R Menu alt+F4 alt+Escape alt+shift+Tab; do
    xdotool key "$keys"
    sleep 0.7
    e2e_running || e2e_fail "$keys ended the program"
    e2e_in_front || e2e_fail "$keys took the program out of front (active: $(xdotool getactivewindow getwindowname 2>&1))"
done

# Ctrl chorded with each withheld modifier, pressed and released in every order; then plain
# letters must stay letters.
for modifier in Alt_L ISO_Level3_Shift Super_L Shift_L; do
    for order in "ctrl $modifier ctrl $modifier" "ctrl $modifier $modifier ctrl" \
                 "$modifier ctrl ctrl $modifier" "$modifier ctrl $modifier ctrl"; do
        set -- $order
        xdotool keydown "$1" keydown "$2" keyup "$3" keyup "$4"
        xdotool key x p r
        sleep 0.3
        unchanged "x, p and r after $order"
    done
done

# A grown-up's Ctrl+X comes after the hand has rested half a second.
sleep 0.6
xdotool mousemove 5 300
xdotool key ctrl+x
sleep 1
e2e_shot "$E2E_TMP/prompt.png"
# The prompt's picture above its two buttons.
diff=$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")
[ "$diff" = 0 ] || e2e_fail "the exit prompt is not on screen ($diff pixels differ)"

xdotool mousemove 421 434 click 1
for _ in $(seq 50); do e2e_running || break; sleep 0.1; done
e2e_running && e2e_fail "yes did not end the program"
wait "$E2E_PROGRAM" && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
[ -z "$(e2e_window)" ] || e2e_fail "the program's window is still on screen"
# The desktop has its keyboard back: the window manager switches windows again.
e2e_desktop_has_keys || e2e_fail "the desktop did not get its keys back"
echo "keyboard_lock: system keys withheld, Ctrl+X and yes end the program"
