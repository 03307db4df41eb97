#!/usr/bin/env bash
# How long the real program takes to show its first screen, for one or more builds side by side:
#   bench/measure-first-screen.sh RUNS BIN_DIR[:LANGUAGE] ...
# Starts its own Xvfb (1024 x 768; Mesa's software renderer draws) and, RUNS times in turn, each
# program from its BIN_DIR (under LANGUAGE when given), and prints for each how long after the
# start its window covered the screen (the title card's sky: the program's set-up, its words
# included, is done) and the scene showed (the title card's three seconds included), with the
# median of each. Prints figures; asserts nothing and is not part of the tests.
set -euo pipefail
RUNS=${1:?usage: $0 RUNS BIN_DIR[:LANGUAGE] ...}
shift
[ $# -gt 0 ] || { echo "usage: $0 RUNS BIN_DIR[:LANGUAGE] ..." >&2; exit 2; }
source "$(dirname "$0")/xvfb.sh"
bench_start first-screen 1024 768
xdotool mousemove 512 8

# Waits until a pixel below the title card is the start-up cover's colour, then until it is
# neither that nor what was there before the program came; prints both times in seconds since $1.
wait_for_screens() {
    PYTHONPATH="$(dirname "$0")" python3 - "$1" <<'PY'
import sys, time
from screen_pixel import COVER, pixel as screen_pixel
def pixel():
    return screen_pixel(512, 700)
start, cover = float(sys.argv[1]), COVER
bare = pixel()
covered = scene = None
while time.time() - start < 60 and scene is None:
    p = pixel()
    if covered is None and p == cover:
        covered = time.time() - start
    elif covered is not None and p not in (bare, cover):
        scene = time.time() - start
    time.sleep(0.005)
print("%.3f %.3f" % (covered or -1, scene or -1))
PY
}

declare -A covers scenes
for run in $(seq "$RUNS"); do
    for target in "$@"; do
        bin=${target%%:*} language=
        [ "$target" != "$bin" ] && language=${target#*:}
        started=$(date +%s.%N)
        if [ -n "$language" ]; then
            LANGUAGE=$language SDL_AUDIODRIVER=dummy XDG_STATE_HOME=$TMP/state "$bin/crayon-garden" >"$TMP/program.log" 2>&1 &
        else
            env -u LANGUAGE SDL_AUDIODRIVER=dummy XDG_STATE_HOME=$TMP/state "$bin/crayon-garden" >"$TMP/program.log" 2>&1 &
        fi
        program=$!
        read -r covered scene < <(wait_for_screens "$started")
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        rm -rf "$TMP/state"
        printf 'run %d  %-50s cover %.3f s  scene %.3f s\n' "$run" "$target" "$covered" "$scene"
        covers[$target]+="$covered "
        scenes[$target]+="$scene "
        sleep 1
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for target in "$@"; do
    printf 'median  %-50s cover %.3f s  scene %.3f s  (%s runs)\n' "$target" "$(median <<<"${covers[$target]}")" \
        "$(median <<<"${scenes[$target]}")" "$RUNS"
done
