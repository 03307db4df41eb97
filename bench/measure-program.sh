#!/usr/bin/env bash
# What the real program costs on an X server without a graphics card: how long it takes to show
# its scene; CPU time per pointer move that changes nothing on screen, per move that lights or
# puts out a button, per pencil stroke segment and per swatch click and large fill, the X server's
# beside the program's; its resident memory idle and with music on, split by mapping.
#   bench/measure-program.sh BIN_DIR [ROUNDS] [WIDTHxHEIGHT]
# Starts its own Xvfb (1024 x 768 unless told another size; Mesa's software renderer draws), the
# program from BIN_DIR, and sends the input with xdotool at a real mouse's pace (a move every
# 8 ms), so each is handled on its own. CPU time is the process's, all threads, read from /proc
# before and after each round. Prints figures; it asserts nothing and is not part of the tests.
set -euo pipefail

BIN=${1:?usage: $0 BIN_DIR [ROUNDS] [WIDTHxHEIGHT]}
ROUNDS=${2:-3}
SIZE=${3:-1024x768}
WIDTH=${SIZE%x*} HEIGHT=${SIZE#*x}
MOVES=200
FILLS=40
source "$(dirname "$0")/xvfb.sh"
bench_start measure "$WIDTH" "$HEIGHT"

# Where a point of the 1024 x 768 scene lies on this screen: scaled to fit, its aspect kept, centred.
to_screen() {
    awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = (w / 1024 < h / 768) ? w / 1024 : h / 768
        printf "%d %d", (w - 1024 * s) / 2 + (x + 0.5) * s, (h - 768 * s) / 2 + (y + 0.5) * s }'
}

# Waits until the screen's pixel at a scene point is neither what it was before the program came
# nor the start-up cover's colour (the title card's sky), that is until the scene shows; prints
# the seconds since $2 (an epoch time).
wait_for_scene() {
    PYTHONPATH="$(dirname "$0")" python3 - "$1" "$2" <<'EOF'
import sys, time
from screen_pixel import COVER, pixel as screen_pixel
px, py = (int(v) for v in sys.argv[1].split())
def pixel():
    return screen_pixel(px, py)
bare, cover = pixel(), COVER
while pixel() in (bare, cover) and time.time() - float(sys.argv[2]) < 60:
    time.sleep(0.01)
print("%.2f" % (time.time() - float(sys.argv[2])))
EOF
}

xdotool mousemove $(to_screen 512 8)
probe=$(to_screen 512 700)
started=$(date +%s.%N)
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN/crayon-garden" >"$TMP/program.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
scene_after=$(wait_for_scene "$probe" "$started")
sleep 5  # the second pause of start-up
kill -0 "$PROGRAM" 2>/dev/null || { echo "the program ended: $(cat "$TMP/program.log")" >&2; exit 1; }
echo "screen: ${WIDTH} x ${HEIGHT}; load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "renderer: $(grep -m1 -o 'llvmpipe[^)]*)' /proc/$PROGRAM/maps 2>/dev/null || true)$(grep -c swrast_dri /proc/$PROGRAM/maps 2>/dev/null | sed 's/^0$/no Mesa driver mapped/;s/^[1-9].*$/Mesa software driver mapped/')"
echo "start-up: the scene shows ${scene_after} s after the start (the title card's pause included)"

# CPU time of a whole process (every thread, living or ended), in milliseconds; of its main
# thread alone (the one that handles input and draws, without the sound's) when $2 is "main".
cpu_ms() {
    local ticks stat="/proc/$1/stat"
    [ "${2:-}" = main ] && stat="/proc/$1/task/$1/stat"
    ticks=$(awk '{ print $14 + $15 }' "$stat")
    echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

# Sends a file of xdotool arguments in one xdotool run.
send() {
    local args
    mapfile -t args <"$1"
    xdotool "${args[@]}"
    sleep 0.5  # let the last ones be handled
}

# Prints the CPU milliseconds, the program's and the X server's, per input of a file of xdotool
# arguments holding COUNT inputs, over ROUNDS rounds.
measure() {
    local file=$1 count=$2 label=$3 round program_before main_before server_before idle_program idle_server
    local program=() main=() server=()
    for round in $(seq "$ROUNDS"); do
        program_before=$(cpu_ms "$PROGRAM") main_before=$(cpu_ms "$PROGRAM" main) server_before=$(cpu_ms "$XSERVER")
        send "$file"
        program+=("$(awk -v d=$(($(cpu_ms "$PROGRAM") - program_before)) -v n="$count" 'BEGIN { printf "%.2f", d / n }')")
        main+=("$(awk -v d=$(($(cpu_ms "$PROGRAM" main) - main_before)) -v n="$count" 'BEGIN { printf "%.2f", d / n }')")
        server+=("$(awk -v d=$(($(cpu_ms "$XSERVER") - server_before)) -v n="$count" 'BEGIN { printf "%.2f", d / n }')")
    done
    # The same time with no input, to tell what the program spends anyway (timers, audio).
    local seconds
    seconds=$(awk 'prev == "sleep" { s += $1 } { prev = $1 } END { printf "%.2f", s + 0.5 }' "$file")
    program_before=$(cpu_ms "$PROGRAM") server_before=$(cpu_ms "$XSERVER")
    sleep "$seconds"
    idle_program=$(($(cpu_ms "$PROGRAM") - program_before)) idle_server=$(($(cpu_ms "$XSERVER") - server_before))
    printf '%-46s program %s ms, X server %s ms per input (rounds: %s | %s; main thread alone: %s; idle over the same %s s: %d | %d ms)\n' \
        "$label" "${program[0]}" "${server[0]}" "${program[*]}" "${server[*]}" "${main[*]}" "$seconds" "$idle_program" "$idle_server"
}

# Arguments for xdotool that move the pointer to a scene point and wait.
move_to() {
    local at
    at=$(to_screen "$1" "$2")
    printf '%s\n' mousemove ${at} sleep "${3:-0.008}"
}
click() { echo click; echo 1; echo sleep; echo "${1:-0.05}"; }

# Across page 1: nothing on screen changes.
for i in $(seq 0 $((MOVES - 1))); do move_to $((100 + i * 3)) $((300 + i % 2)); done >"$TMP/unchanged"
# Between the eraser button and the bare background beside it: each move lights it or puts it out.
for i in $(seq 0 $((MOVES - 1))); do
    if [ $((i % 2)) = 0 ]; then move_to $((870 + i % 7)) 442; else move_to $((800 + i % 7)) 442; fi
done >"$TMP/hover"
# The bucket, then by turns the red and the green swatch, each followed by a click on the white
# around page 1's drawing (its largest area), which turns all of it that colour.
{ move_to 900 611 0.05; click 0.3; } >"$TMP/bucket"
for i in $(seq 0 $((FILLS - 1))); do
    if [ $((i % 2)) = 0 ]; then move_to 50 717 0.05; else move_to 135 717 0.05; fi
    click 0.1
    move_to 35 34 0.05
    click 0.3
done >"$TMP/fill"
# The pencil, then one stroke of short segments, a scribble over the sky of page 1.
{ move_to 835 611 0.05; click 0.3; } >"$TMP/pencil"
{
    move_to 60 60 0.05
    echo mousedown; echo 1
    for i in $(seq 0 $((MOVES - 1))); do move_to $((60 + (i % 50) * 4)) $((60 + (i / 50) * 12 + (i % 2) * 5)); done
    echo mouseup; echo 1
} >"$TMP/stroke"

xdotool mousemove $(to_screen 400 300)
sleep 0.5
measure "$TMP/unchanged" $MOVES "pointer move (nothing changes)"
measure "$TMP/hover" $MOVES "pointer move lighting or putting out a button"
send "$TMP/bucket"
measure "$TMP/fill" $FILLS "swatch click + large fill"
send "$TMP/pencil"
measure "$TMP/stroke" $MOVES "pencil stroke segment"

# Resident set by mapping: anonymous memory, the heap, each file mapped (libraries, fonts,
# the soundfont), summed from smaps. Prints the total and the largest entries: sed keeps the first
# lines but reads on to the end, where head would stop reading, and sort, still writing, would end
# on a broken pipe that pipefail makes the whole script's failure.
memory() {
    local label=$1
    echo "== $label: $(grep VmRSS "/proc/$PROGRAM/status" | awk '{ printf "%.1f MB resident", $2 / 1024 }')"
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; for (i = 7; i <= NF; i++) name = name " " $i; next }
        /^Rss:/ { rss[name] += $2 }
        /^Private_Dirty:/ { dirty[name] += $2 }
        END {
            for (n in rss) if (rss[n] > 0) printf "%8.1f MB  %8.1f MB private dirty  %s\n", rss[n] / 1024, dirty[n] / 1024, n
        }' "/proc/$PROGRAM/smaps" | sort -rn | sed -n '1,14p'
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { kind = (NF < 6) ? "anonymous" : ($6 ~ /^\[/ ? $6 : ($6 ~ /\.so/ ? "shared libraries" : "other files")); next }
        /^Rss:/ { rss[kind] += $2 }
        END { for (k in rss) printf "  %-18s %7.1f MB\n", k, rss[k] / 1024 }' "/proc/$PROGRAM/smaps" | sort
}

[ -n "${MEASURE_NO_MEMORY:-}" ] && exit 0
xdotool mousemove $(to_screen 800 442)
sleep 1
memory "idle"
xdotool mousemove $(to_screen 958 524) click 1 mousemove $(to_screen 800 442)
sleep 3
memory "music on"
