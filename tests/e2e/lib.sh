# Shared helpers of the end-to-end tests: an X server when none is there, the real program in
# it, screenshots and pixel checks. Source it; each test is a bash script run by ctest with the
# program's directory as its first argument.
set -euo pipefail

E2E_BIN=${1:?usage: $0 BIN_DIR}
E2E_TMP=$(mktemp -d /tmp/crayon-e2e.XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display at 1024 x 768 unless a display is already there; with a size
# (WIDTHxHEIGHT), always starts one of that size. It must not reset when its last client leaves:
# between two tests that is often the case, and a program that connects while the server resets
# finds no display at all.
e2e_display() {
    local size=${1:-}
    if [ -z "$size" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return; fi
    local n
    for n in $(seq 90 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${size:-1024x768}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        export DISPLAY=":$n"
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    done
    e2e_fail "no X server could be started"
}

# Starts a window manager, for tests of what a desktop would do.
e2e_window_manager() {
    openbox >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
}

# Starts the program from a directory (the build's bin by default) and remembers its pid. The
# pointer is parked over the top band first, so no button starts lit by where an earlier test
# left it.
e2e_start() {
    local dir=${1:-$E2E_BIN}
    xdotool mousemove 512 8 2>/dev/null || true
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    "$dir/crayon-garden" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM=$!
    E2E_PIDS+=("$E2E_PROGRAM")
}

e2e_running() { kill -0 "$E2E_PROGRAM" 2>/dev/null; }

# The id of the program's visible window, empty while there is none.
e2e_window() { xdotool search --onlyvisible --pid "$E2E_PROGRAM" 2>/dev/null | head -n 1 || true; }

# Waits (up to $2 seconds) until the program's window is on screen and start-up is over.
e2e_wait_started() {
    local limit=${1:-60}
    for _ in $(seq $((limit * 10))); do
        [ -n "$(e2e_window)" ] && break
        sleep 0.1
    done
    if [ -z "$(e2e_window)" ]; then
        e2e_running && state="still running" || state="ended"
        e2e_fail "the window never showed (the program has $state; its output: $(cat "$E2E_TMP/program.log"))"
    fi
    sleep 4  # the second pause of start-up
    e2e_running || e2e_fail "the program ended during start-up: $(cat "$E2E_TMP/program.log")"
}

e2e_shot() {
    import -window root "$1"
}

# Prints the colour of a pixel of a picture as "r,g,b".
e2e_pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# How many pixels of a WxH+X+Y region of the screenshot differ from a picture file (beyond a
# small tolerance for decoders that round differently).
e2e_region_differs() {
    local shot=$1 geometry=$2 picture=$3
    convert "$shot" -crop "$geometry" +repage "$E2E_TMP/region.png"
    local size=${geometry%%+*}
    convert "$picture" -crop "$size+0+0" +repage "$E2E_TMP/expected.png"
    compare -metric AE -fuzz 6% "$E2E_TMP/region.png" "$E2E_TMP/expected.png" null: 2>&1 || true
}
