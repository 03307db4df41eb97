#!/usr/bin/env bash
# ctest: LABELS desktop COST 17
# The music button on a real X server with SDL's disk audio driver: the device is closed while
# the idle program is quiet, the piece sounds soon after the switch-on click and nothing sounds
# after the switch-off click. (The disk driver starts its file afresh each time the device opens.)
source "$(dirname "$0")/lib.sh"
e2e_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw"
e2e_start
e2e_wait_started
size() { stat -c %s "$SDL_DISKAUDIOFILE"; }

rss_before=$(awk '/VmRSS/ {print $2}' /proc/$E2E_PROGRAM/status)
idle=$(size)
sleep 1
[ "$(size)" = "$idle" ] || e2e_fail "the idle program keeps the audio device busy ($idle bytes, then $(size))"
on=$(size)
xdotool mousemove 958 524 click 1
sleep 3
rss=$(awk '/VmRSS/ {print $2}' /proc/$E2E_PROGRAM/status)
echo "music: resident memory of the program: $((rss_before / 1024)) MB before the music, $((rss / 1024)) MB with music on"
off=$(size)
xdotool mousemove 958 524 click 1
sleep 2
end=$(size)
e2e_running || e2e_fail "the program ended with the music: $(cat "$E2E_TMP/program.log")"

# 16-bit stereo at 44.1 kHz: the first sound after the switch-on click, the level while on, and
# the level from a quarter second after the switch-off click.
python3 - "$SDL_DISKAUDIOFILE" "$on" "$off" "$end" <<'PY'
import array, math, sys
path, on, off, end = sys.argv[1], *map(int, sys.argv[2:])
data = array.array('h', open(path, 'rb').read())
if off < on: on = 0  # the device opened again for the piece
on, off, end = on // 2, off // 2, end // 2
first = next((i for i in range(on, off) if data[i] != 0), None)
if first is None: sys.exit("FAIL: no sound after the switch-on click")
rms = lambda a, b: math.sqrt(sum(s * s for s in data[a:b]) / max(1, b - a))
quiet_from = off + 44100 // 2
print(f"music: first sound {(first - on) / 88200 * 1000:.0f} ms after the click (within the device's buffering), "
      f"level {rms(first, off):.0f} RMS while on, {rms(quiet_from, end):.1f} after the switch-off")
if rms(first, off) < 300: sys.exit("FAIL: the music is (nearly) silent")
if any(data[quiet_from:end]): sys.exit("FAIL: something still sounds after the switch-off click")
PY
echo "music: the piece sounds after the first click and stops after the second"
