#!/usr/bin/env python3
"""Writes the game's music as extended tracker modules of twelve channels whose order lists start
again from the top:
  data/sounds/music_menu.xm  the title: a calm loop in C major of twenty bars (five patterns of four
                             bars, about 53 s at 90 beats a minute)
  data/sounds/music_map.xm   the world map: a lighter, marching loop in G major of twenty bars at
                             108 beats a minute, its theme carried by the pluck over bell answers
  data/sounds/music_minigame.xm  the minigames' search: a curious, tiptoeing loop in A minor of
                             sixteen bars at 96 beats a minute
  data/sounds/music_level.xm  the levels' play: a brisk loop in G major of twelve bars at 120 beats
                             a minute

Every instrument is synthesised here, 16-bit:
  1 bell   the lead: harmonic partials plus fast-fading inharmonic ones, a looped steady tail
  2 pluck  the arpeggios: a bright attack dulling to a near sine
  3 bass   a round tone with a short bright onset
  4 pad    three voices a hertz apart (a slow chorus) in a one-second loop
  5 shaker high-passed noise with a quick decay
  6 kick   a soft falling sine
The looped tails hold a whole number of periods, so the loops have no seam; the volume
envelopes give each note its shape. The channels: melody, its echo (three rows later, quieter,
on the other side), arpeggio, bass, two groups of three pad voices that take turns chord by chord
(one releases while the other rises), shaker, kick.

Only the standard library: the same bytes on every run and every machine. Run through
tools/make_music.
"""
import math
import os
import random
import struct

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")

SPEED = 6  # ticks a row; with four rows a beat, the module's BPM is the beats a minute
ROWS = 64  # four bars of sixteen rows
CHANNELS = 12
MIDDLE_C = 261.6256  # the pitch note C-4 plays at
XM_BASE_RATE = 8363  # the rate a sample plays at on C-4 with no relative note

MELODY, ECHO, ARP, BASS, PAD_A, PAD_B, SHAKER, KICK = 0, 1, 2, 3, 4, 7, 10, 11
BELL, PLUCK, BASS_I, PAD, SHAKER_I, KICK_I = 1, 2, 3, 4, 5, 6
KEY_OFF = 97
SET_PANNING = 0x08

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """"C4" -> the module's note number (C-0 is 1); a "#" or "b" after the letter moves a semitone."""
    semitone = NAMES[name[0]] + (1 if "#" in name else -1 if "b" in name[1:] else 0)
    return 1 + 12 * int(name[-1]) + semitone


# --- Instruments -------------------------------------------------------------------------------

class Sample:
    def __init__(self, name, rate, data, loop_start=0, loop_length=0, pitch=None):
        self.name = name
        self.rate = rate
        self.data = data
        self.loop_start = loop_start
        self.loop_length = loop_length
        # Relative note and finetune that make C-4 sound at middle C (pitched) or play the
        # sample at its own rate (unpitched).
        target = MIDDLE_C * rate / (XM_BASE_RATE * pitch) if pitch else rate / XM_BASE_RATE
        semis = 12 * math.log2(target)
        self.relative = round(semis)
        self.finetune = max(-128, min(127, round((semis - self.relative) * 128)))


def normalised(data, peak=0.92):
    top = max(abs(v) for v in data)
    return [v / top * peak for v in data]


def harmonic_tone(rate, period, attack_periods, loop_periods, partials, extra=(), fade_in=0.002):
    """Harmonic partials (k, start, end) whose amplitudes glide from start to end over the attack,
    plus inharmonic partials (ratio, amplitude, decay s) gone by its end; afterwards the tone
    repeats every period samples, and loop_periods of it form the loop."""
    attack = period * attack_periods
    n = attack + period * loop_periods
    rise = max(1, int(fade_in * rate))
    out = []
    for i in range(n):
        u = min(1.0, i / attack)
        glide = (1 - u) ** 2
        x = 2 * math.pi * i / period
        s = sum((end + (start - end) * glide) * math.sin(k * x) for k, start, end in partials)
        t = i / rate
        s += sum(a * math.exp(-t / d) * glide * math.sin(r * x) for r, a, d in extra)
        out.append(s * min(1.0, i / rise))
    return normalised(out), attack, period * loop_periods


def bell():
    rate, period = 22050, 42  # 525 Hz, near C-5
    data, loop_start, loop_length = harmonic_tone(
        rate, period, 130, 8,
        partials=((1, 1.0, 0.9), (2, 0.45, 0.16), (3, 0.2, 0.04), (4, 0.1, 0.0), (5, 0.05, 0.0)),
        extra=((2.76, 0.35, 0.09), (5.40, 0.14, 0.04), (8.93, 0.05, 0.02)))
    return Sample("bell", rate, data, loop_start, loop_length, pitch=rate / period)


def pluck():
    rate, period = 22050, 84  # 262.5 Hz, near C-4
    data, loop_start, loop_length = harmonic_tone(
        rate, period, 32, 4,
        partials=((1, 1.0, 1.0), (2, 0.55, 0.12), (3, 0.35, 0.04), (4, 0.22, 0.0), (5, 0.12, 0.0), (6, 0.06, 0.0)),
        fade_in=0.001)
    return Sample("pluck", rate, data, loop_start, loop_length, pitch=rate / period)


def bass():
    rate, period = 22050, 168  # 131.25 Hz, near C-3
    data, loop_start, loop_length = harmonic_tone(
        rate, period, 26, 1,
        partials=((1, 1.0, 1.0), (2, 0.5, 0.28), (3, 0.25, 0.07), (4, 0.12, 0.02)),
        fade_in=0.003)
    return Sample("bass", rate, data, loop_start, loop_length, pitch=rate / period)


def pad():
    # One second at 11025 Hz: every voice makes a whole number of cycles, so the loop is seamless.
    rate = 11025
    rng = random.Random(20)
    voices = (261, 262, 263)
    partials = [(v, k, 1 / k ** 1.6, rng.random() * 2 * math.pi) for v in voices for k in range(1, 9)]
    out = []
    for i in range(rate):
        t = i / rate
        out.append(sum(a * math.sin(2 * math.pi * v * k * t + p) for v, k, a, p in partials))
    return Sample("pad", rate, normalised(out), 0, rate, pitch=262.0)


def shaker():
    rate = 22050
    rng = random.Random(5)
    n = int(0.1 * rate)
    out = []
    last = 0.0
    low = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        high, last = x - last, x  # keeps the hiss, drops the thump
        low += 0.55 * (high - low)  # and takes the edge off the hiss
        t = i / rate
        env = min(1.0, t / 0.004) * math.exp(-t / 0.022) * (1 - i / n)
        out.append(low * env)
    return Sample("shaker", rate, normalised(out))


def kick():
    rate = 11025
    n = int(0.3 * rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        phase += 2 * math.pi * (46 + 64 * math.exp(-t / 0.03)) / rate
        env = min(1.0, t / 0.002) * math.exp(-t / 0.08) * (1 - i / n)
        out.append(math.sin(phase) * env)
    return Sample("kick", rate, normalised(out, 0.8))


class Instrument:
    def __init__(self, sample, volume, panning, envelope=(), sustain=None, fadeout=0, vibrato=(0, 0, 0, 0)):
        self.sample = sample
        self.volume = volume  # 0..64
        self.panning = panning  # 0 left .. 255 right
        self.envelope = envelope  # (tick, level 0..64) points
        self.sustain = sustain  # index of the point held until key-off
        self.fadeout = fadeout
        self.vibrato = vibrato  # type, sweep, depth, rate


def instruments():
    return [
        Instrument(bell(), 60, 150, ((0, 0), (1, 64), (6, 50), (20, 34), (60, 16), (130, 5), (220, 0)),
                   fadeout=512, vibrato=(0, 40, 2, 6)),
        Instrument(pluck(), 56, 100, ((0, 0), (1, 64), (8, 38), (30, 14), (70, 0)), fadeout=1024),
        Instrument(bass(), 64, 128, ((0, 0), (1, 64), (12, 50), (48, 36), (96, 18), (160, 0)), fadeout=1024),
        Instrument(pad(), 48, 128, ((0, 0), (18, 40), (40, 60), (100, 0)), sustain=2, fadeout=512),
        Instrument(shaker(), 40, 170),
        Instrument(kick(), 56, 128),
    ]


# --- The tune ----------------------------------------------------------------------------------

# Pad voicing (between the bass and the tune), bass root and fifth.
CHORDS = {
    "Cmaj7": (("G3", "B3", "E4"), "C3", "G2"),
    "Am7": (("G3", "C4", "E4"), "A2", "E2"),
    "Fmaj7": (("A3", "C4", "E4"), "F2", "C3"),
    "F": (("A3", "C4", "F4"), "F2", "C3"),
    "G": (("G3", "B3", "D4"), "G2", "D3"),
    "Em7": (("G3", "B3", "D4"), "E2", "B2"),
    "Dm7": (("A3", "C4", "F4"), "D3", "A2"),
    "C": (("G3", "C4", "E4"), "C3", "G2"),
    "D": (("F#3", "A3", "D4"), "D3", "A2"),
    "Em": (("G3", "B3", "E4"), "E2", "B2"),
    "Bm7": (("A3", "D4", "F#4"), "B2", "F#3"),
}

# Each bar: its chords ("Em7 Am7" splits the bar in halves), its tune as "row:note" and the
# percussion it carries.
MENU_SECTIONS = [
    # A: the theme, with a shaker only.
    [("Cmaj7", "0:G5 6:E5 8:D5 10:E5 12:G5", "light"),
     ("Am7", "0:A5 6:C6 8:A5 12:G5", "light"),
     ("Fmaj7", "0:A5 4:G5 6:E5 8:C5 12:D5", "light"),
     ("G", "0:D5 6:E5 8:G5", "light")],
    # B: it rises.
    [("F", "0:C6 4:A5 6:G5 8:A5 12:C6", "full"),
     ("G", "0:D6 4:C6 6:A5 8:G5", "full"),
     ("Em7", "0:E5 6:G5 8:A5 10:G5 12:E5", "full"),
     ("Am7", "0:A5 6:G5 8:E5 12:D5", "full")],
    # A again, answered higher.
    [("Cmaj7", "0:G5 6:E5 8:G5 12:C6", "full"),
     ("Am7", "0:A5 4:G5 8:E5 12:G5", "full"),
     ("Fmaj7", "0:A5 4:C6 8:D6 12:C6", "full"),
     ("G", "0:D6 6:C6 8:A5 12:G5", "full")],
    # Bridge: quieter, no kick.
    [("Dm7", "0:A5 6:C6 8:D6 12:C6", "sparse"),
     ("Em7", "0:B5 6:G5 8:E5", "sparse"),
     ("Fmaj7", "0:A5 4:C6 6:A5 8:G5 12:E5", "sparse"),
     ("G", "0:D5 6:E5 8:G5 12:B5", "sparse")],
    # Close, and lead back to the top.
    [("Fmaj7", "0:C6 4:A5 6:G5 8:A5 12:C6", "full"),
     ("G", "0:D6 6:C6 8:B5 12:G5", "full"),
     ("Em7 Am7", "0:G5 4:E5 8:A5 12:C6", "full"),
     ("Dm7 G", "0:A5 4:C6 8:B5 10:G5 12:D5", "light")],
]

# The world map's march in G: a rising call, its answer, the call again, a lighter bridge, and
# a close that leads back to the top.
MAP_SECTIONS = [
    [("G", "0:D5 4:G5 6:A5 8:B5 12:A5", "light"),
     ("C", "0:G5 4:E5 8:C5 12:E5", "light"),
     ("D", "0:F#5 4:A5 8:D6 12:C6", "light"),
     ("G", "0:B5 6:A5 8:G5", "light")],
    [("Em", "0:E5 4:G5 8:B5 12:G5", "full"),
     ("C", "0:C6 4:B5 8:A5 12:G5", "full"),
     ("Am7", "0:A5 4:C6 8:E6 12:D6", "full"),
     ("D", "0:D6 6:C6 8:A5 12:F#5", "full")],
    [("G", "0:G5 4:B5 6:D6 8:B5 12:G5", "full"),
     ("C", "0:E5 4:G5 8:C6 12:B5", "full"),
     ("D", "0:A5 4:F#5 8:D5 12:A5", "full"),
     ("G", "0:G5 8:D5 12:G5", "full")],
    [("Em", "0:B5 6:A5 8:G5", "sparse"),
     ("Bm7", "0:F#5 6:A5 8:D6", "sparse"),
     ("C", "0:E6 4:D6 8:C6 12:B5", "sparse"),
     ("D", "0:A5 4:B5 8:C6 12:D6", "sparse")],
    [("C", "0:E6 4:D6 6:C6 8:B5 12:G5", "full"),
     ("D", "0:F#5 4:A5 8:D6 12:C6", "full"),
     ("Em C", "0:B5 4:G5 8:E5 12:G5", "full"),
     ("Am7 D", "0:A5 4:C6 8:B5 10:A5 12:F#5", "light")],
]

# The minigames' search in A minor: a question that turns, its searching answer, a brighter
# find, and a close that leads back to the top.
MINIGAME_SECTIONS = [
    [("Am7", "0:E5 4:A5 6:C6 8:B5 12:A5", "light"),
     ("Fmaj7", "0:A5 6:G5 8:E5", "light"),
     ("Dm7", "0:F#5 4:A5 8:D6 10:C6 12:A5", "sparse"),
     ("Em", "0:B5 6:G5 8:E5 12:G5", "light")],
    [("Am7", "0:C6 4:B5 6:A5 8:E5 12:A5", "full"),
     ("F", "0:C6 4:A5 8:F5 12:A5", "full"),
     ("G", "0:B5 4:D6 8:G5 12:B5", "full"),
     ("Em7", "0:E6 6:D6 8:B5", "full")],
    [("C", "0:G5 4:C6 6:E6 8:D6 12:C6", "full"),
     ("G", "0:B5 4:D6 8:G6 12:D6", "full"),
     ("Am7", "0:C6 4:E6 8:A5 12:C6", "full"),
     ("Em", "0:B5 6:G5 8:E5", "light")],
    [("Dm7", "0:F5 4:A5 8:D6 12:C6", "sparse"),
     ("Em7", "0:B5 4:G5 8:E5 12:G5", "sparse"),
     ("Fmaj7 G", "0:A5 4:C6 8:B5 12:D6", "light"),
     ("Am7 Em", "0:E5 6:A5 8:C6 12:B5", "light")],
]

# The levels' play: a brisk, busy loop in G major with a driving kick under the chains.
LEVEL_SECTIONS = [
    [("G", "0:G5 2:B5 4:D6 6:B5 8:G5 12:D5", "full"),
     ("Em", "0:E5 2:G5 4:B5 8:G5 12:B5", "full"),
     ("C", "0:C6 4:E6 6:D6 8:C6 12:G5", "full"),
     ("D", "0:F#5 2:A5 4:D6 8:A5 12:F#5", "full")],
    [("Bm7", "0:D6 4:B5 8:F#5 12:A5", "light"),
     ("Em7", "0:G5 4:B5 8:E6 12:D6", "light"),
     ("Am7", "0:C6 2:B5 4:A5 8:E5 12:A5", "full"),
     ("D", "0:A5 4:B5 6:C6 8:D6 12:F#5", "full")],
    [("C", "0:E6 4:D6 8:C6 10:B5 12:G5", "full"),
     ("G", "0:B5 4:D6 8:G6 12:D6", "full"),
     ("D", "0:A5 4:C6 8:B5 10:A5 12:F#5", "full"),
     ("G", "0:G5 4:D5 8:G5", "sparse")],
]

PERCUSSION = {
    # row: (shaker volume, kick volume)
    "light": {2: (22, 0), 6: (18, 0), 10: (22, 0), 14: (18, 0)},
    "full": {0: (0, 44), 2: (24, 0), 6: (20, 0), 8: (0, 34), 10: (24, 0), 14: (20, 0), 15: (10, 0)},
    "sparse": {6: (16, 0), 14: (16, 0)},
}

ARPEGGIO = (0, 1, 2, 3, 2, 1, 2, 1)  # steps through the voicing and its octave, one per eighth


class Song:
    def __init__(self, rows):
        self.cells = [[None] * CHANNELS for _ in range(rows)]

    def put(self, row, channel, pitch=None, instrument=None, volume=None, effect=None, param=None):
        if row < len(self.cells):
            self.cells[row][channel] = (pitch, instrument, volume, effect, param)


def compose(sections):
    bars = [bar for section in sections for bar in section]
    song = Song(16 * len(bars))
    chord_count = 0
    for b, (chords, tune, percussion) in enumerate(bars):
        base = 16 * b
        names = chords.split()
        for c, name in enumerate(names):
            start = base + c * 16 // len(names)
            span = 16 // len(names)
            voicing, root, fifth = CHORDS[name]
            # The pad groups take turns: the new chord rises while the last one releases.
            rising, releasing = (PAD_A, PAD_B) if chord_count % 2 == 0 else (PAD_B, PAD_A)
            for v, pitch in enumerate(voicing):
                song.put(start, rising + v, note(pitch), PAD, 0x10 + 34, SET_PANNING, (70, 128, 186)[v])
                song.put(start, releasing + v, KEY_OFF)
            chord_count += 1
            song.put(start, BASS, note(root), BASS_I, 0x10 + 56)
            if span == 16:
                song.put(start + 8, BASS, note(fifth), BASS_I, 0x10 + 42)
            tones = [note(p) + 12 for p in voicing] + [note(voicing[0]) + 24]
            for step in range(span // 2):
                volume = 20 if step % 4 == 0 else 14
                song.put(start + 2 * step, ARP, tones[ARPEGGIO[(c * span // 2 + step) % 8]], PLUCK, 0x10 + volume)
        for i, item in enumerate(tune.split()):
            row, pitch = item.split(":")
            row = int(row)
            volume = 52 if row % 8 == 0 else 44
            song.put(base + row, MELODY, note(pitch), BELL, 0x10 + volume)
            song.put(base + row + 3, ECHO, note(pitch), BELL, 0x10 + 16, SET_PANNING, 60)
        for row, (shake, kick_volume) in PERCUSSION[percussion].items():
            if shake:
                song.put(base + row, SHAKER, note("C4"), SHAKER_I, 0x10 + shake)
            if kick_volume:
                song.put(base + row, KICK, note("C4"), KICK_I, 0x10 + kick_volume)
    # An odd count would restart a pad group on itself at the loop.
    assert chord_count % 2 == 0
    return song


# --- The module file ---------------------------------------------------------------------------

def text(s, size):
    return s.encode("ascii").ljust(size, b"\0")[:size]


def pack_pattern(rows):
    data = bytearray()
    for row in rows:
        for cell in row:
            if cell is None:
                data.append(0x80)
                continue
            fields = [(1, cell[0]), (2, cell[1]), (4, cell[2]), (8, cell[3]), (16, cell[4])]
            flags = 0x80
            for bit, value in fields:
                if value is not None:
                    flags |= bit
            data.append(flags)
            data.extend(value for bit, value in fields if value is not None)
    return struct.pack("<IBHH", 9, 0, len(rows), len(data)) + bytes(data)


def pack_instrument(inst):
    s = inst.sample
    head = struct.pack("<I", 263) + text(s.name, 22) + b"\0" + struct.pack("<H", 1)
    head += struct.pack("<I", 40) + bytes(96)
    points = b"".join(struct.pack("<HH", x, y) for x, y in inst.envelope)
    head += points.ljust(48, b"\0") + bytes(48)
    vol_type = (1 if inst.envelope else 0) | (2 if inst.sustain is not None else 0)
    head += bytes([len(inst.envelope), 0, inst.sustain or 0, 0, 0, 0, 0, 0, vol_type, 0])
    head += bytes(inst.vibrato) + struct.pack("<H", inst.fadeout) + bytes(22)
    assert len(head) == 263

    values = [max(-32768, min(32767, round(v * 32767))) for v in s.data]
    delta = bytearray()
    last = 0
    for v in values:
        delta += struct.pack("<h", ((v - last + 32768) & 0xFFFF) - 32768)
        last = v
    loop = 1 if s.loop_length else 0
    header = struct.pack("<IIIBbBBbB", 2 * len(values), 2 * s.loop_start, 2 * s.loop_length, inst.volume,
                         s.finetune, 0x10 | loop, inst.panning, s.relative, 0) + text(s.name, 22)
    return head + header + bytes(delta)


def module(title, sections, bpm):
    song = compose(sections)
    patterns = [song.cells[p:p + ROWS] for p in range(0, len(song.cells), ROWS)]
    orders = list(range(len(patterns)))
    inst = instruments()
    out = b"Extended Module: " + text(title, 20) + b"\x1a" + text("make_music.py", 20)
    out += struct.pack("<HIHHHHHHHH", 0x0104, 276, len(orders), 0, CHANNELS, len(patterns), len(inst),
                       1, SPEED, bpm)  # flags 1: linear frequencies
    out += bytes(orders).ljust(256, b"\0")
    out += b"".join(pack_pattern(p) for p in patterns)
    out += b"".join(pack_instrument(i) for i in inst)
    return out


PIECES = [("music_menu.xm", "Title music", MENU_SECTIONS, 90), ("music_map.xm", "World map music", MAP_SECTIONS, 108),
          ("music_minigame.xm", "Minigame music", MINIGAME_SECTIONS, 96), ("music_level.xm", "Level music", LEVEL_SECTIONS, 120)]


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for file, title, sections, bpm in PIECES:
        data = module(title, sections, bpm)
        path = os.path.join(OUT_DIR, file)
        with open(path, "wb") as f:
            f.write(data)
        print(os.path.relpath(path), len(data), "bytes")


if __name__ == "__main__":
    main()
