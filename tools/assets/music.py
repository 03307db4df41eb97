"""MUSIC/001.MID: a cheerful tune in C major, written as a standard MIDI file.

32 bars at 132 beats per minute (about 58 s): a theme (A), a bridge (B),
the theme again and the bridge once more, whose last bar walks down to the
dominant so that the piece flows back into its first bar when it repeats.
Marimba and glockenspiel carry the tune, an electric piano plays off-beat
chords, a fingered bass plays root and fifth, and a soft kit keeps time.
"""
import os
import struct
import sys

import common

TPQ = 480
TEMPO_BPM = 132

# melody as (MIDI note or None for a rest, length in beats), one list per bar
A = [
    [(76, 1), (79, 1), (84, 1), (79, 1)],
    [(83, 1.5), (81, 0.5), (79, 2)],
    [(81, 1), (84, 1), (81, 1), (76, 1)],
    [(77, 1), (76, 1), (74, 2)],
    [(76, 1), (79, 1), (84, 1), (86, 1)],
    [(84, 1), (81, 1), (77, 2)],
    [(79, 1), (83, 1), (86, 1), (83, 1)],
    [(84, 3), (None, 1)],
]
B = [
    [(81, 0.5), (81, 0.5), (81, 1), (84, 1), (81, 1)],
    [(79, 1), (76, 1), (72, 2)],
    [(74, 1), (79, 1), (83, 1), (79, 1)],
    [(76, 3), (None, 1)],
    [(76, 1), (81, 1), (84, 1), (81, 1)],
    [(79, 1), (83, 1), (79, 1), (76, 1)],
    [(77, 1), (81, 1), (84, 1), (81, 1)],
    [(79, 2), (74, 1), (71, 1)],
]
B_END = B[:7] + [[(79, 1), (77, 1), (74, 1), (71, 1)]]
MELODY = A + B + A + B_END

# chord per bar: root pitch class and quality
CH_A = ["C", "G", "Am", "F", "C", "F", "G", "C"]
CH_B = ["F", "C", "G", "C", "Am", "Em", "F", "G"]
CHORDS = CH_A + CH_B + CH_A + CH_B
ROOT = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def chord_notes(name):
    root = ROOT[name[0]]
    third = 3 if name.endswith("m") else 4
    return root, [60 + (root + i) % 12 for i in (0, third, 7)]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self):
        self.events = []   # (tick, order, bytes)

    def add(self, tick, data, order=1):
        self.events.append((int(round(tick)), order, data))

    def note(self, ch, tick, beats, pitch, vel):
        self.add(tick, bytes([0x90 | ch, pitch, vel]), 2)
        self.add(tick + beats * TPQ - 10, bytes([0x80 | ch, pitch, 0]), 0)

    def encode(self, end_tick):
        evs = sorted(self.events, key=lambda e: (e[0], e[1]))
        out, last = b"", 0
        for tick, _, data in evs:
            out += vlq(tick - last) + data
            last = tick
        out += vlq(end_tick - last) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + out


def setup(track, ch, program, volume, pan, reverb=40):
    track.add(0, bytes([0xC0 | ch, program]), 0)
    track.add(0, bytes([0xB0 | ch, 7, volume]), 0)
    track.add(0, bytes([0xB0 | ch, 10, pan]), 0)
    track.add(0, bytes([0xB0 | ch, 91, reverb]), 0)


def build():
    bar = 4 * TPQ
    end = bar * len(MELODY)
    tempo = Track()
    tempo.add(0, b"\xff\x03\x0dCrayon Garden", 0)
    tempo.add(0, b"\xff\x51\x03" + struct.pack(">I", 60000000 // TEMPO_BPM)[1:], 0)
    tempo.add(0, b"\xff\x58\x04\x04\x02\x18\x08", 0)

    mel, glock, keys, bass, drums = Track(), Track(), Track(), Track(), Track()
    setup(mel, 0, 12, 110, 54)       # marimba
    setup(glock, 1, 9, 70, 80)       # glockenspiel
    setup(keys, 2, 4, 80, 40)        # electric piano
    setup(bass, 3, 33, 100, 64, 20)  # fingered bass
    drums.add(0, bytes([0xB9, 7, 85]), 0)
    drums.add(0, bytes([0xB9, 91, 30]), 0)

    for b, (notes, chord) in enumerate(zip(MELODY, CHORDS)):
        t0 = b * bar
        in_theme = (b // 8) % 2 == 0
        t = t0
        for i, (pitch, beats) in enumerate(notes):
            if pitch is not None:
                accent = 100 if i == 0 else 88
                mel.note(0, t, beats, pitch, accent)
                if in_theme:
                    glock.note(1, t, min(beats, 1), pitch, 60)
            t += beats * TPQ
        root, triad = chord_notes(chord)
        for beat in (1, 3):
            for p in triad:
                keys.note(2, t0 + beat * TPQ, 0.9, p, 62)
        low = 36 + root
        bass.note(3, t0, 1.9, low, 96)
        bass.note(3, t0 + 2 * TPQ, 1.9, low + 7 if low + 7 <= 47 else low - 5, 88)
        for eighth in range(8):
            tt = t0 + eighth * TPQ // 2
            drums.note(9, tt, 0.25, 42, 56 if eighth % 2 == 0 else 40)   # closed hi-hat
        drums.note(9, t0, 0.5, 36, 100)
        drums.note(9, t0 + 2 * TPQ, 0.5, 36, 90)
        drums.note(9, t0 + TPQ, 0.5, 38, 70)
        drums.note(9, t0 + 3 * TPQ, 0.5, 38, 74)
        if b % 8 == 7:                                                 # a little fill into the next phrase
            drums.note(9, t0 + 3.5 * TPQ, 0.25, 38, 60)

    tracks = [tempo, mel, glock, keys, bass, drums]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    return header + b"".join(tr.encode(end) for tr in tracks), end / TPQ * 60 / TEMPO_BPM


def main():
    common.ensure_dirs()
    data, seconds = build()
    if not 40 <= seconds <= 90:
        common.fail("the tune lasts %.1f s" % seconds)
    common.save_bytes(os.path.join(common.MUSIC, "001.MID"), data)
    print("001.MID %d bytes, %.1f s" % (len(data), seconds))


if __name__ == "__main__":
    main()
