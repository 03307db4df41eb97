#!/bin/sh
# The twelve swatch sounds and the undo sound. Each colour gets its own note of
# a C major pentatonic scale on a plucked string with a soft bell an octave
# above; light blue doubles as the fill sound (a rising "bloop") and violet as
# the wipe sound (a swoosh); undo is a soft falling "whoop".
# sox -R keeps the noise and dither the same on every run.
set -eu
out="$1/SOUND"
tmp="${CG_ASSET_WORK:-/tmp/cg-assets-work}/sound"
mkdir -p "$out" "$tmp"
SOX="sox -R -D -V1"
FMT="-r 44100 -b 16 -c 1"

note() { # name note
    $SOX -n $FMT "$tmp/a.wav" synth 0.75 pluck "$2" fade q 0.004 0.75 0.5
    $SOX -n $FMT "$tmp/b.wav" synth 0.75 sine "$2" vol 0.25 pitch 1200 fade q 0.004 0.75 0.6
    $SOX -m "$tmp/a.wav" "$tmp/b.wav" $FMT "$tmp/c.wav"
    $SOX "$tmp/c.wav" $FMT "$out/$1.WAV" pad 0 0.05 reverb 20 50 60 trim 0 0.8 fade q 0.004 0.8 0.25 norm -3
}

note CRVENA C5
note ZELENA D5
note ZUTA E5
note ORANZ G5
note SIVA A4
note TAMNOZUTA C6
note BRAON G4
note PLAVA A5
note CRNA E4
note PINK D6

# fill: a drop falling into paint, then a little bubble
$SOX -n $FMT "$tmp/d.wav" synth 0.22 sine 320-1100 fade q 0.003 0.22 0.12
$SOX -n $FMT "$tmp/e.wav" synth 0.18 sine 600-1500 fade q 0.003 0.18 0.1 pad 0.16
$SOX -m "$tmp/d.wav" "$tmp/e.wav" $FMT "$tmp/f.wav"
$SOX "$tmp/f.wav" $FMT "$out/SVPLAVA.WAV" pad 0 0.16 reverb 25 50 40 trim 0 0.5 fade q 0.003 0.5 0.15 norm -3

# wipe: a soft swoosh sweeping across
$SOX -n $FMT "$tmp/g.wav" synth 0.6 pinknoise band -n 1500 1200 fade h 0.15 0.6 0.35
$SOX "$tmp/g.wav" $FMT "$out/LJUBICASTA.WAV" tremolo 3 30 fade q 0.01 0.6 0.3 norm -4
# undo: a soft "whoop" sliding down from A5 to about C4, with a quiet octave above
$SOX -n $FMT "$tmp/h.wav" synth 0.28 sine 880:260 fade q 0.01 0.28 0.14
$SOX -n $FMT "$tmp/i.wav" synth 0.28 sine 1760:520 vol 0.2 fade q 0.01 0.28 0.12
$SOX -m "$tmp/h.wav" "$tmp/i.wav" $FMT "$tmp/j.wav"
$SOX "$tmp/j.wav" $FMT "$out/UNDO.WAV" pad 0 0.08 reverb 20 50 40 trim 0 0.35 fade q 0.005 0.35 0.1 norm -6
rm -f "$tmp"/*.wav
