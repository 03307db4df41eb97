#!/usr/bin/env bash
# ctest: PROCESSORS 2 COST 73
# Over a minute: twenty starts of the program, each waiting out its start-up and the five seconds
# until its sound device falls quiet, four at a time.
# "Yes" always ends the program, even at the moment its sound device falls quiet. Twenty times the
# program starts, a click on a swatch plays its sound (which wakes the device: its quiet timer falls
# due five seconds later, AudioDevice::kQuietMs), Ctrl+X shows the exit prompt, and "yes" is
# clicked as the quiet timer falls due: from 200 ms before it to 180 ms after, 20 ms apart, so the
# clicks straddle the moment whatever the delays of the day. Each time the program must be gone
# within a second of the click, with status 0. Four X servers take the runs side by side.
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"

RUNS=20 SERVERS=4 QUIET_MS=5000
displays=()
for _ in $(seq $SERVERS); do
    e2e_display 1024x768
    displays+=("$DISPLAY")
done

now_ms() { date +%s%3N; }

# One run on the X server $DISPLAY, "yes" $1 ms after the quiet timer's moment.
one_run() {
    local offset=$1 woke at now status
    e2e_start
    e2e_wait_started
    xdotool mousemove 135 717 click 1  # the green swatch: its sound wakes the device
    woke=$(now_ms)
    xdotool mousemove 512 15 key ctrl+x
    sleep 1
    e2e_shot "$E2E_TMP/prompt.png"
    [ "$(e2e_region_differs "$E2E_TMP/prompt.png" 400x140+312+259 "$E2E_BIN/PICTURE/CTRLX.JPG")" = 0 ] ||
        e2e_fail "Ctrl+X did not show the exit prompt"
    xdotool mousemove 421 434  # over "yes"
    at=$((woke + QUIET_MS + offset))
    now=$(now_ms)
    [ "$now" -lt "$at" ] || e2e_fail "the run fell $((now - at)) ms behind the moment it was to click yes"
    sleep "$(printf '%d.%03d' $(((at - now) / 1000)) $(((at - now) % 1000)))"
    xdotool click 1
    for _ in $(seq 100); do
        e2e_running || break
        sleep 0.01
    done
    e2e_running && e2e_fail "the program still runs a second after yes ($offset ms from the quiet timer's moment)"
    wait "$E2E_PROGRAM" && status=0 || status=$?
    [ "$status" = 0 ] || e2e_fail "after yes ($offset ms from the quiet timer's moment) the program ended with status $status"
    e2e_expect_no_failure
}

# The runs of one X server, in a subshell with a folder of its own; a program it leaves running
# when a run fails is ended with it.
server_runs() {
    local k=$1 run offset
    export DISPLAY=${displays[$k]}
    E2E_TMP=$E2E_TMP/server$k
    mkdir "$E2E_TMP"
    export SDL_DISKAUDIOFILE=$E2E_TMP/audio.raw  # where SDL's disk driver is the one asked for
    trap 'if [ -n "${E2E_PROGRAM:-}" ]; then kill -KILL "$E2E_PROGRAM" 2>/dev/null || true; fi' EXIT
    for ((run = k; run < RUNS; run += SERVERS)); do
        offset=$((-200 + 20 * run))
        one_run "$offset"
        echo "yes_quiet: run $((run + 1)): yes $offset ms from the quiet timer's moment ended the program"
    done
}

workers=()
for k in $(seq 0 $((SERVERS - 1))); do
    (server_runs "$k") &
    workers+=($!)
    E2E_PIDS+=($!)
done
failed=0
for worker in "${workers[@]}"; do wait "$worker" || failed=1; done
[ $failed = 0 ] || e2e_fail "yes did not always end the program"
echo "yes_quiet: $RUNS times yes at the quiet timer's moment, and the program was gone every time"
