# For the measuring scripts of this folder: their own Xvfb, and everything they start ended and
# their temporary folder removed when they end.
#   source bench/xvfb.sh; bench_start NAME WIDTH HEIGHT
# sets TMP (a new folder), PIDS (what to end; add to it), XSERVER and DISPLAY, and waits until the
# X server answers.
bench_start() {
    TMP=$(mktemp -d "/tmp/crayon-$1.XXXXXX")
    PIDS=()
    trap bench_cleanup EXIT
    local n
    for n in $(seq 140 180); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${2}x${3}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
        XSERVER=$!
        PIDS+=("$XSERVER")
        export DISPLAY=":$n"
        break
    done
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

bench_cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$TMP"
}
