#!/usr/bin/env bash
# What the real program costs on an X server without a graphics card: CPU time per pointer move
# that changes nothing on screen, per move that lights or puts out a button, and its resident
# memory idle and with music on, with the resident set split by mapping.
#   bench/measure-program.sh BIN_DIR [ROUNDS]
# Starts its own Xvfb (1024 x 768, so Mesa's software renderer draws), the program from BIN_DIR,
# and sends the moves with xdotool at a real mouse's pace (one every 8 ms), so each is handled on
# its own. CPU time is the process's, all threads, read from /proc before and after each round.
# Prints figures; it asserts nothing and is not part of the tests.
set -euo pipefail

BIN=${1:?usage: $0 BIN_DIR [ROUNDS]}
ROUNDS=${2:-3}
MOVES=200
TMP=$(mktemp -d /tmp/crayon-measure.XXXXXX)
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$TMP"
}
trap cleanup EXIT

for n in $(seq 140 180); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    PIDS+=($!)
    export DISPLAY=":$n"
    break
done
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

xdotool mousemove 512 8
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$BIN/crayon-garden" >"$TMP/program.log" 2>&1 &
PROGRAM=$!
PIDS+=("$PROGRAM")
for _ in $(seq 300); do
    [ -n "$(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null | head -n 1)" ] && break
    sleep 0.1
done
sleep 5  # the second pause of start-up
kill -0 "$PROGRAM" 2>/dev/null || { echo "the program ended: $(cat "$TMP/program.log")" >&2; exit 1; }
echo "renderer: $(grep -m1 -o 'llvmpipe[^)]*)' /proc/$PROGRAM/maps 2>/dev/null || true)$(grep -c swrast_dri /proc/$PROGRAM/maps 2>/dev/null | sed 's/^0$/no Mesa driver mapped/;s/^[1-9].*$/Mesa software driver mapped/')"

# CPU time of the whole process (every thread, living or ended), in milliseconds.
cpu_ms() {
    local ticks
    ticks=$(awk '{ print $14 + $15 }' "/proc/$PROGRAM/stat")
    echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

# Sends the moves of a file ("x y" per line) in one xdotool run, one every 8 ms.
send_moves() {
    local args=()
    while read -r x y; do args+=(mousemove "$x" "$y" sleep 0.008); done <"$1"
    xdotool "${args[@]}"
    sleep 0.5  # let the last ones be handled
}

# Prints the CPU milliseconds per move of a list of moves, over ROUNDS rounds.
measure_moves() {
    local file=$1 label=$2 round before after
    local figures=()
    for round in $(seq "$ROUNDS"); do
        before=$(cpu_ms)
        send_moves "$file"
        after=$(cpu_ms)
        figures+=("$(awk -v d=$((after - before)) -v n="$MOVES" 'BEGIN { printf "%.2f", d / n }')")
    done
    # The same time with no moves, to tell what the program spends anyway (timers, audio).
    before=$(cpu_ms)
    sleep "$(awk -v n="$MOVES" 'BEGIN { printf "%.2f", n * 0.008 + 0.5 }')"
    after=$(cpu_ms)
    printf '%-46s %s ms per move (rounds: %s; idle over the same time: %d ms)\n' "$label" "${figures[0]}" "${figures[*]}" $((after - before))
}

# Across page 1 with the bucket: nothing on screen changes.
for i in $(seq 0 $((MOVES - 1))); do echo "$((100 + i * 3)) $((300 + i % 2))"; done >"$TMP/unchanged"
# Between the eraser button and the bare background beside it: each move lights it or puts it out.
for i in $(seq 0 $((MOVES - 1))); do
    if [ $((i % 2)) = 0 ]; then echo "$((870 + i % 7)) 442"; else echo "$((800 + i % 7)) 442"; fi
done >"$TMP/hover"

xdotool mousemove 400 300
sleep 0.5
measure_moves "$TMP/unchanged" "pointer move over the canvas (nothing changes)"
measure_moves "$TMP/hover" "pointer move lighting or putting out a button"

# Resident set by mapping: anonymous memory, the heap, each file mapped (libraries, fonts,
# the soundfont), summed from smaps. Prints the total and the largest entries.
memory() {
    local label=$1
    echo "== $label: $(grep VmRSS "/proc/$PROGRAM/status" | awk '{ printf "%.1f MB resident", $2 / 1024 }')"
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; for (i = 7; i <= NF; i++) name = name " " $i; next }
        /^Rss:/ { rss[name] += $2 }
        /^Private_Dirty:/ { dirty[name] += $2 }
        END {
            for (n in rss) if (rss[n] > 0) printf "%8.1f MB  %8.1f MB private dirty  %s\n", rss[n] / 1024, dirty[n] / 1024, n
        }' "/proc/$PROGRAM/smaps" | sort -rn | head -n 14
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { kind = (NF < 6) ? "anonymous" : ($6 ~ /^\[/ ? $6 : ($6 ~ /\.so/ ? "shared libraries" : "other files")); next }
        /^Rss:/ { rss[kind] += $2 }
        END { for (k in rss) printf "  %-18s %7.1f MB\n", k, rss[k] / 1024 }' "/proc/$PROGRAM/smaps" | sort
}

xdotool mousemove 800 442
sleep 1
memory "idle"
xdotool mousemove 958 524 click 1 mousemove 800 442
sleep 3
memory "music on"
