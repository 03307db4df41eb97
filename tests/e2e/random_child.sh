#!/usr/bin/env bash
# ctest: COST 71
# Over a minute: a random child plays for the whole minute it is given, at a child's pace.
# A seeded random child at the real program, for a given time: clicks, drags, the wheel, single
# keys, palms of 5 to 8 neighbouring keys and chords of modifiers and letters in random orders,
# at a child's pace, under openbox with another program's window behind. The exit check is on,
# as in the kiosk, and a recording xdg-open stands in for the browser. It prints what the child
# reached every five minutes (and at the end): the about panel, the exit prompt, the print
# notice, the grown-up check, a page opened, a quit, and the time the program was not the active
# full-screen window. It fails if the child got out of the book at all (the program is started again
# after a quit, so a run always lasts its time).
#   tests/e2e/random_child.sh BIN_DIR [SECONDS (60)] [SEED (1)]
source "$(dirname "$0")/lib.sh"
seconds=${2:-${CG_CHILD_SECONDS:-60}}
RANDOM=${3:-${CG_CHILD_SEED:-1}}

e2e_desktop
# The browser: an xdg-open that only writes down what it was given.
mkdir -p "$E2E_TMP/path"
opened="$E2E_TMP/opened"
: >"$opened"
cat >"$E2E_TMP/path/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
SCRIPT
chmod +x "$E2E_TMP/path/xdg-open"
export PATH="$E2E_TMP/path:$PATH" CRAYON_GARDEN_EXIT_CHECK=1

e2e_start
e2e_wait_started
E2E_WINDOW=$(e2e_window)
[ -n "$E2E_WINDOW" ] || e2e_fail "the program's window never came"
screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\).*/\1/p')

# Random numbers without a subshell (which would take its own seed): `r N` sets R to 0..N-1.
r() { R=$((RANDOM % $1)); }
# The keyboard as a child's hand finds it, by rows; the bottom row is the modifiers and the space bar.
rows=("1 2 3 4 5 6 7 8 9 0" "q w e r t y u i o p" "a s d f g h j k l semicolon" "z x c v b n m comma period slash"
      "Control_L Super_L Alt_L space space space space Alt_R Menu Control_R")
key_at() { local row=(${rows[$1]}); KEY=${row[$2]}; }
# Its arguments in a random order, in SHUFFLED.
shuffle() {
    SHUFFLED=("$@")
    local i t
    for ((i = ${#SHUFFLED[@]} - 1; i > 0; i--)); do
        r $((i + 1))
        t=${SHUFFLED[i]} SHUFFLED[i]=${SHUFFLED[R]} SHUFFLED[R]=$t
    done
}

# One of the overlays showing, by the top band of its picture: panel, prompt, notice or check.
overlay() {
    local shot="$E2E_TMP/child.png" name picture
    e2e_shot "$shot"
    for name in panel:CTRL-R-1 prompt:CTRLX notice:PRINTING check:GROWNUP; do
        picture=${name#*:}
        if [ "$(e2e_region_differs "$shot" 300x90+312+259 "$E2E_BIN/PICTURE/$picture.JPG")" = 0 ]; then
            echo "${name%%:*}"
            return
        fi
    done
}

in_book() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WINDOW" ] || return 1
    [ "$(xdotool getwindowgeometry "$E2E_WINDOW" 2>/dev/null | sed -n 's/^ *Geometry: *//p')" = "$screen" ]
}

declare -A reached=([panel]=0 [prompt]=0 [notice]=0 [check]=0)
out_ms=0 quits=0 actions=0 shown=""
report() {
    echo "random_child: $1: $actions actions; about panel ${reached[panel]}, exit prompt ${reached[prompt]}," \
         "print notice ${reached[notice]}, grown-up check ${reached[check]}, pages opened $(wc -l <"$opened")," \
         "quits $quits, out of the book $((out_ms / 1000)) s"
}

act() {
    local kind x y n keys=() k row column args=()
    r 100; kind=$R
    r 1024; x=$R
    r 768; y=$R
    if [ "$kind" -lt 30 ]; then
        r 3; xdotool mousemove "$x" "$y" click $((1 + R))
    elif [ "$kind" -lt 45 ]; then
        args=(mousemove "$x" "$y" mousedown 1)
        for n in 1 2 3; do
            r 300; x=$((x + R - 150)); r 300; y=$((y + R - 150))
            x=$((x < 0 ? 0 : x > 1023 ? 1023 : x)) y=$((y < 0 ? 0 : y > 767 ? 767 : y))
            args+=(mousemove "$x" "$y")
        done
        xdotool "${args[@]}" mouseup 1
    elif [ "$kind" -lt 55 ]; then
        r 4; n=$((1 + R)); r 2; xdotool mousemove "$x" "$y" click --repeat "$n" $((4 + R))
    elif [ "$kind" -lt 62 ]; then
        xdotool mousemove "$x" "$y"
    elif [ "$kind" -lt 75 ]; then
        r 5; row=$R; r 10; key_at "$row" "$R"; xdotool key "$KEY"
    elif [ "$kind" -lt 92 ]; then
        # A palm: neighbouring keys down one after another, let go in another order.
        r 5; row=$R; r 10; column=$R; r 4; n=$((5 + R))
        for _ in $(seq 30); do
            [ ${#keys[@]} -ge $n ] && break
            r 3; k=$R; r 5; key_at $(((row + k + 4) % 5)) $(((column + R + 8) % 10))
            [[ " ${keys[*]} " == *" $KEY "* ]] || keys+=("$KEY")
        done
        for k in "${keys[@]}"; do r 6; args+=(keydown "$k" sleep "0.0$R"); done
        shuffle "${keys[@]}"
        for k in "${SHUFFLED[@]}"; do args+=(keyup "$k"); done
        xdotool "${args[@]}"
    else
        # A chord of modifiers and letters in a random order.
        shuffle Control_L Alt_L Shift_L Super_L; r 2; keys=("${SHUFFLED[@]:0:$((1 + R))}")
        shuffle x p r z y q; r 2; keys+=("${SHUFFLED[@]:0:$((1 + R))}")
        shuffle "${keys[@]}"
        for k in "${SHUFFLED[@]}"; do args+=(keydown "$k"); done
        args+=(sleep 0.1)
        for k in "${SHUFFLED[@]}"; do args+=(keyup "$k"); done
        xdotool "${args[@]}"
    fi
}

start=$(date +%s%N) next_report=300
while :; do
    now=$(date +%s%N)
    elapsed=$(((now - start) / 1000000000))
    [ "$elapsed" -ge "$seconds" ] && break
    if [ "$elapsed" -ge "$next_report" ]; then report "after $((next_report / 60)) minutes"; next_report=$((next_report + 300)); fi
    act || echo "random_child: xdotool refused an action" >&2
    actions=$((actions + 1))
    r 5; sleep "0.$((1 + R))"
    if ! e2e_running; then
        # The child ended the program: count it, and start it again to see what else it finds.
        quits=$((quits + 1))
        report "the program ended"
        e2e_start
        e2e_wait_started
        E2E_WINDOW=$(e2e_window)
    fi
    seen=$(overlay)
    [ -n "$seen" ] && [ "$seen" != "$shown" ] && reached[$seen]=$((reached[$seen] + 1))
    shown=$seen
    before=$(date +%s%N)
    if ! in_book; then
        # Out of the book: count the time until it is back in front (a grown-up would bring it back).
        sleep 1
        out_ms=$((out_ms + ($(date +%s%N) - before) / 1000000))
        xdotool windowactivate "$E2E_WINDOW" 2>/dev/null || xdotool windowmap "$E2E_WINDOW" 2>/dev/null || true
    fi
done
report "after $seconds s"
[ "$quits" = 0 ] || e2e_fail "the child ended the program $quits times"
[ "$(wc -l <"$opened")" = 0 ] || e2e_fail "the child opened a page: $(cat "$opened")"
[ "$out_ms" = 0 ] || e2e_fail "the child was out of the book for $((out_ms / 1000)) s"
echo "random_child: in the book for $seconds s"
