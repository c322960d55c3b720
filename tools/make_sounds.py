#!/usr/bin/env python3
"""Synthesises the game's sounds as data/sounds/*.wav (44100 Hz, 16-bit mono): short tones and
noises with attack and release envelopes, normalised 6 dB below full scale, silent at both ends.
Deterministic. The interface sounds (SOUNDS) are named by hand in data/z_engine.lua; the playing
field's (FIELD_SOUNDS), the in-level panels' (PANEL_SOUNDS) and the heroes' and battles' (HERO_SOUNDS) get their blocks of data/z_engine.lua written here. Add a sound by adding a
function to one of the tables. Needs python3-numpy (tools/install-art-deps)."""
import os
import wave

import numpy as np

from data_block import replace_block

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def envelope(n, attack, release):
    env = np.ones(n, dtype=np.float64)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env[:a] = np.linspace(0.0, 1.0, a) ** 2
    env[n - r:] *= np.linspace(1.0, 0.0, r) ** 2
    return env


def tone(seconds, start_hz, end_hz, harmonics=((1, 1.0),)):
    n = int(seconds * RATE)
    freq = np.linspace(start_hz, end_hz, n)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    return sum(w * np.sin(k * phase) for k, w in harmonics)


def menu_cover():
    """The pointer comes onto a button: a light rising blip."""
    s = tone(0.07, 900, 1400, ((1, 1.0), (2, 0.25)))
    return s * envelope(len(s), 0.004, 0.05)


def menu_click():
    """A button is pressed: a short, rounder knock with a touch of noise at the start."""
    s = tone(0.11, 520, 380, ((1, 1.0), (2, 0.4), (3, 0.15)))
    noise = np.random.default_rng(7).standard_normal(len(s)) * np.exp(-np.arange(len(s)) / (0.006 * RATE))
    return (s + 0.3 * noise) * envelope(len(s), 0.002, 0.08)


SOUNDS = {"menu_cover": menu_cover, "menu_click": menu_click}


# ---------------------------------------------------------------------------------------------
# The playing field.

def seconds(s):
    return np.arange(int(s * RATE)) / RATE


def decay(t, tau):
    return np.exp(-t / tau)


def bell(hz, length, tau, partials=((1, 1.0), (2.0, 0.35), (3.0, 0.12))):
    """A struck note: partials at ratios of hz, each dying away (higher ones sooner)."""
    t = seconds(length)
    return sum(w * np.sin(2 * np.pi * hz * r * t) * decay(t, tau / (1 + 0.6 * (r - 1))) for r, w in partials)


def noise(length, seed):
    return np.random.default_rng(seed).standard_normal(int(length * RATE))


def band(x, lo, hi):
    """x through a soft band-pass of lo..hi Hz (by its spectrum)."""
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    gain = 1 / (1 + (lo / np.maximum(f, 1)) ** 4) / (1 + (f / hi) ** 4)
    return np.fft.irfft(spectrum * gain, len(x))


def place(total, parts):
    """Mixes (start seconds, samples) parts into one track of total seconds."""
    out = np.zeros(int(total * RATE))
    for start, s in parts:
        i = int(start * RATE)
        n = min(len(s), len(out) - i)
        out[i:i + n] += s[:n]
    return out


def echo(x, delay, gain, times=3):
    out = np.copy(x)
    for k in range(1, times + 1):
        d = int(delay * k * RATE)
        out[d:] += x[:len(x) - d] * gain ** k
    return out


def finish(x, attack=0.002, release=0.05):
    return x * envelope(len(x), attack, release)


PENTATONIC = [523.25, 587.33, 659.26, 783.99, 880.0, 1046.5, 1174.7, 1318.5]


def select(k):
    """A piece joins the chain: a soft round pluck, one of eight notes of a scale."""
    def make():
        hz = PENTATONIC[k]
        t = seconds(0.16)
        bend = 1 + 0.04 * decay(t, 0.01)  # the pluck settles onto its note
        phase = 2 * np.pi * np.cumsum(hz * bend) / RATE
        s = (np.sin(phase) + 0.3 * np.sin(2 * phase)) * decay(t, 0.045)
        return finish(s, 0.002, 0.04)
    return make


def chain(k):
    """A chain is taken: a quick bright arpeggio up in one of five keys, ringing out."""
    def make():
        root = [523.25, 587.33, 659.26, 698.46, 783.99][k]
        notes = [1.0, 1.26, 1.5, 2.0, 2.52]
        parts = [(0.045 * i, bell(root * r, 0.7, 0.22, ((1, 1.0), (2, 0.3), (4, 0.08)))) for i, r in enumerate(notes)]
        shimmer = band(noise(0.5, 40 + k), 5000, 12000) * decay(seconds(0.5), 0.12) * 0.25
        return finish(echo(place(0.9, parts + [(0.18, shimmer)]), 0.09, 0.3), 0.002, 0.2)
    return make


def coin_app():
    """A coin appears: two bright metallic dings."""
    partials = ((1, 1.0), (2.76, 0.4), (5.4, 0.18))
    return finish(place(0.6, [(0, bell(1568, 0.5, 0.12, partials)), (0.07, bell(2093, 0.5, 0.16, partials))]), 0.001, 0.1)


def lock_destroy():
    """A rope snaps: a dry crack and a short falling twang."""
    crack = band(noise(0.05, 3), 1500, 8000) * decay(seconds(0.05), 0.008)
    twang = tone(0.3, 330, 140, ((1, 1.0), (2, 0.5), (3, 0.25))) * decay(seconds(0.3), 0.07)
    return finish(place(0.35, [(0, crack), (0.005, twang * 0.6)]), 0.001, 0.08)


def cloud_destroy():
    """A cloud blows away: a soft airy puff."""
    puff = band(noise(0.5, 5), 300, 2500) * envelope(int(0.5 * RATE), 0.04, 0.4)
    return finish(puff, 0.01, 0.2)


def grains(length, count, seed, lo, hi, tau):
    """Short noise grains scattered over the length: crumbling stuff."""
    rng = np.random.default_rng(seed)
    parts = []
    for _ in range(count):
        g = band(noise(0.06, int(rng.integers(1, 1 << 30))), lo, hi) * decay(seconds(0.06), tau)
        parts.append((rng.uniform(0, length * 0.7) ** 1.4 / (length * 0.7) ** 0.4, g * rng.uniform(0.3, 1.0)))
    return place(length, parts)


def stone_destroy():
    """A firestone crumbles: a knock and falling grit."""
    knock = tone(0.12, 180, 90) * decay(seconds(0.12), 0.03)
    return finish(place(0.5, [(0, knock)]) + grains(0.5, 18, 7, 400, 4000, 0.012) * 0.6, 0.001, 0.1)


def black_chip_destroy():
    """A black chip's shell shatters: a sharp click and glassy ringing shards."""
    click = band(noise(0.02, 9), 2000, 12000) * decay(seconds(0.02), 0.003)
    ring = sum(bell(hz, 0.4, 0.05, ((1, 1.0),)) * w for hz, w in [(3100, 0.5), (4270, 0.35), (5530, 0.25)])
    return finish(place(0.45, [(0, click), (0.003, ring)]) + grains(0.45, 10, 11, 3000, 12000, 0.006) * 0.4,
                  0.001, 0.1)


def etile_expl():
    """A slate tile breaks: a crack, a thump and a small chime."""
    crack = band(noise(0.04, 13), 1200, 7000) * decay(seconds(0.04), 0.006)
    thump = tone(0.15, 160, 80) * decay(seconds(0.15), 0.04)
    chime = bell(1760, 0.4, 0.1)
    return finish(place(0.45, [(0, crack), (0, thump * 0.8), (0.03, chime * 0.35)]), 0.001, 0.1)


def crash(length, seed, low, tau):
    """Stone breaking: a crack, a low thud and rumbling debris."""
    crack = band(noise(0.05, seed), 1000, 9000) * decay(seconds(0.05), 0.01)
    thud = tone(0.3, low * 2, low) * decay(seconds(0.3), 0.08)
    rumble = band(noise(length, seed + 1), 40, 700) * decay(seconds(length), tau)
    return place(length, [(0, crack), (0, thud * 0.9), (0.01, rumble * 0.8)]) + grains(length, 14, seed + 2, 500, 5000, 0.015) * 0.4


def megamonolith_destroy():
    """A sealed monolith falls apart: a long deep crash."""
    return finish(crash(1.0, 17, 55, 0.3), 0.001, 0.3)


def meduza_destroy():
    """The medusa monolith breaks: a crash and a fading hiss."""
    hiss = band(noise(0.8, 19), 3000, 10000) * envelope(int(0.8 * RATE), 0.1, 0.5) * 0.35
    return finish(crash(0.9, 21, 70, 0.2) + place(0.9, [(0.1, hiss)]), 0.001, 0.25)


def monolith_1_destroy():
    """A monolith's last hit: it breaks."""
    return finish(crash(0.7, 23, 80, 0.15), 0.001, 0.2)


def monolith_2_destroy():
    """A monolith cracks: a hard knock."""
    knock = tone(0.2, 220, 120, ((1, 1.0), (2, 0.4))) * decay(seconds(0.2), 0.04)
    crack = band(noise(0.04, 25), 1500, 8000) * decay(seconds(0.04), 0.006)
    return finish(place(0.3, [(0, crack), (0, knock)]) + grains(0.3, 6, 27, 800, 5000, 0.01) * 0.4, 0.001, 0.08)


def mon23_expl():
    """A monolith bursts and throws what it held: a pop and a rising whoosh."""
    pop = band(noise(0.08, 29), 200, 3000) * decay(seconds(0.08), 0.02)
    t = seconds(0.35)
    whoosh = band(noise(0.35, 31), 600, 6000) * np.sin(np.pi * t / 0.35) ** 2 * 0.6
    return finish(place(0.4, [(0, pop), (0.03, whoosh)]), 0.001, 0.1)


def crystal_light():
    """A crystal lights up: a sparkling chime."""
    parts = [(0.03 * i, bell(hz, 0.6, 0.15, ((1, 1.0), (3.0, 0.1)))) for i, hz in enumerate([2637, 3136, 3951, 3136])]
    return finish(echo(place(0.8, parts), 0.07, 0.35), 0.001, 0.2)


def eye():
    """An eye opens: a mystic rising sweep with a slow tremolo."""
    t = seconds(0.7)
    sweep = tone(0.7, 420, 880, ((1, 1.0), (1.5, 0.3))) * (0.7 + 0.3 * np.sin(2 * np.pi * 7 * t))
    return finish(echo(sweep * envelope(len(sweep), 0.08, 0.4), 0.11, 0.3), 0.01, 0.2)


def trigger_cell_action():
    """A cell is changed by magic: a quick shimmering run up."""
    parts = [(0.035 * i, bell(hz, 0.4, 0.09)) for i, hz in enumerate([1047, 1319, 1568, 2093, 2637])]
    sparkle = band(noise(0.4, 33), 6000, 14000) * decay(seconds(0.4), 0.1) * 0.3
    return finish(place(0.6, parts + [(0.1, sparkle)]), 0.001, 0.15)


def fall():
    """A piece lands in its cell: a soft wooden tock with a little bounce."""
    tock = tone(0.09, 420, 300, ((1, 1.0), (2.7, 0.25))) * decay(seconds(0.09), 0.018)
    tap = band(noise(0.02, 35), 1500, 6000) * decay(seconds(0.02), 0.003) * 0.4
    bounce = tone(0.06, 460, 380) * decay(seconds(0.06), 0.012) * 0.35
    return finish(place(0.18, [(0, tock), (0, tap), (0.075, bounce)]), 0.001, 0.04)


def stone_down():
    """A firestone hits the ground far below: a dull thump and a scatter of grit."""
    thump = tone(0.35, 110, 55, ((1, 1.0), (1.5, 0.3))) * decay(seconds(0.35), 0.09)
    return finish(place(0.6, [(0, thump)]) + grains(0.6, 12, 37, 300, 3000, 0.02) * 0.45, 0.002, 0.15)


FIELD_SOUNDS = {"g_select_%d" % (k + 1): select(k) for k in range(8)}
FIELD_SOUNDS.update({"g_chain_%d" % (k + 1): chain(k) for k in range(5)})
FIELD_SOUNDS.update({
    "g_coin_app": coin_app, "g_lock_destroy": lock_destroy, "g_cloud_destroy": cloud_destroy,
    "g_stone_destroy": stone_destroy, "g_black_chip_destroy": black_chip_destroy, "g_etile_expl": etile_expl,
    "g_megamonolith_destroy": megamonolith_destroy, "g_meduza_destroy": meduza_destroy,
    "g_monolith_1_destroy": monolith_1_destroy, "g_monolith_2_destroy": monolith_2_destroy,
    "g_mon23_expl": mon23_expl, "g_crystal_light": crystal_light, "g_eye": eye,
    "g_trigger_cell_action": trigger_cell_action, "g_fall": fall, "g_stone_down": stone_down,
})


# ---------------------------------------------------------------------------------------------
# The in-level panels.

def combo(k):
    """A long chain: a rising run, longer and brighter for longer chains."""
    def make():
        root = 523.25
        steps = [1.0, 1.26, 1.5, 2.0, 2.52, 3.0, 4.0][:3 + 2 * k]
        parts = [(0.06 * i, bell(root * r, 0.6, 0.2, ((1, 1.0), (2, 0.35), (3, 0.1)))) for i, r in enumerate(steps)]
        sparkle = band(noise(0.6, 60 + k), 6000, 14000) * decay(seconds(0.6), 0.15) * 0.2
        return finish(echo(place(0.5 + 0.06 * len(steps), parts + [(0.06 * (len(steps) - 1), sparkle)]), 0.08, 0.3), 0.002, 0.2)
    return make


def whoosh(rising):
    """The panels slide away (falling) or back (rising): filtered air with a soft tone."""
    def make():
        t = seconds(0.45)
        air = band(noise(0.45, 71 if rising else 72), 500, 3000) * np.sin(np.pi * t / 0.45) ** 2
        s = tone(0.45, 300 if rising else 600, 600 if rising else 300) * 0.25 * np.sin(np.pi * t / 0.45)
        return finish(air * 0.6 + s, 0.01, 0.1)
    return make


def task_complete():
    """The task is done: a bright major fanfare of bells with a ringing chord."""
    notes = [(0.0, 523.25), (0.12, 659.26), (0.24, 783.99), (0.4, 1046.5)]
    parts = [(t, bell(hz, 1.3, 0.45)) for t, hz in notes]
    chord = sum(bell(hz, 1.4, 0.6) for hz in (523.25, 659.26, 783.99)) * 0.5
    return finish(echo(place(2.0, parts + [(0.4, chord)]), 0.11, 0.28), 0.002, 0.3)


def timer_warning():
    """Little time left: a double tick of a small clock bell."""
    partials = ((1, 1.0), (2.4, 0.5), (4.1, 0.2))
    return finish(place(0.45, [(0.0, bell(1568, 0.18, 0.04, partials)), (0.2, bell(1175, 0.2, 0.05, partials))]))


def gold_lost():
    """The gold time is over: a falling pair of soft chimes."""
    return finish(echo(place(1.0, [(0.0, bell(1046.5, 0.6, 0.2)), (0.16, bell(784, 0.7, 0.25))]), 0.1, 0.25), 0.002, 0.2)


def collect(hz, seed):
    """A piece leaves the board for the panel: a quick glassy sparkle."""
    def make():
        partials = ((1, 1.0), (2.0, 0.4), (3.0, 0.2))
        sparkle = band(noise(0.3, seed), 5000, 12000) * decay(seconds(0.3), 0.05) * 0.3
        return finish(place(0.4, [(0.0, bell(hz, 0.3, 0.07, partials)), (0.05, bell(hz * 1.5, 0.3, 0.08, partials)),
                                  (0.0, sparkle)]))
    return make


def chest_prize():
    """A chest's gold: a cascade of coins."""
    partials = ((1, 1.0), (2.76, 0.4), (5.4, 0.18))
    parts = [(0.035 * i, bell(1800 + 180 * ((i * 7) % 5), 0.25, 0.05, partials) * (1 - i / 14)) for i in range(12)]
    return finish(place(0.8, parts))


def weapon_found():
    """A hidden heart comes out: a warm low rise with a glint on top."""
    s = tone(0.5, 220, 440, ((1, 1.0), (2, 0.4), (3, 0.15))) * np.sin(np.pi * seconds(0.5) / 0.5)
    return finish(place(0.7, [(0.0, s * 0.6), (0.35, bell(1318.5, 0.35, 0.1))]), 0.01, 0.1)


def card_tap(hz):
    def make():
        return finish(bell(hz, 0.15, 0.03, ((1, 1.0), (2.0, 0.3))))
    return make


PANEL_SOUNDS = {
    "g_combo_1": combo(0), "g_combo_2": combo(1), "g_combo_3": combo(2),
    "g_view_hide": whoosh(False), "g_view_show": whoosh(True),
    "g_task_complete": task_complete, "g_int_timer_warning": timer_warning, "g_timer_gold_dis": gold_lost,
    "g_tile_collect": collect(1318.5, 81), "g_gem_collect": collect(1568, 82), "g_phoenix_collect": collect(1046.5, 83),
    "g_chest_prize": chest_prize, "g_weapon_found": weapon_found,
    "g_task_close": card_tap(660), "g_task_cover": card_tap(990),
}


# ---------------------------------------------------------------------------------------------
# The board's special pieces and the hero powers.

def magic_sweep(lo, hi, length, seed, sparkle=0.3):
    """A magic rise or fall: a swept tone with shimmering noise."""
    def make():
        body = tone(length, lo, hi, ((1, 1.0), (1.5, 0.35), (2, 0.2))) * envelope(int(length * RATE), 0.04, length * 0.5)
        air = band(noise(length, seed), 5000, 13000) * decay(seconds(length), length / 3) * sparkle
        return finish(echo(body + air, 0.09, 0.25), 0.01, length * 0.3)
    return make


def zap(hz, length, seed):
    """A bolt leaves: a bright snap and a falling buzz."""
    def make():
        snap = band(noise(0.04, seed), 2000, 12000) * decay(seconds(0.04), 0.008)
        buzz = tone(length, hz, hz / 3, ((1, 1.0), (2, 0.5), (3, 0.3))) * decay(seconds(length), length / 3)
        return finish(place(length + 0.05, [(0, snap), (0.01, buzz * 0.7)]), 0.001, length / 3)
    return make


def blast(low, seed, size):
    """A bolt lands: a boom with a crackle, bigger with size."""
    def make():
        length = 0.4 + 0.15 * size
        boom = tone(length, low * 2, low) * decay(seconds(length), 0.1 + 0.04 * size)
        crack = band(noise(length, seed), 800, 8000) * decay(seconds(length), 0.05 + 0.02 * size)
        return finish(boom + crack * 0.6 + grains(length, 6 + 4 * size, seed + 1, 400, 4000, 0.02) * 0.3, 0.001, 0.12)
    return make


def chime_run(notes, gap, tau, seed):
    """A run of bells with a little sparkle."""
    def make():
        parts = [(gap * i, bell(hz, 0.6, tau)) for i, hz in enumerate(notes)]
        sparkle = band(noise(0.5, seed), 6000, 14000) * decay(seconds(0.5), 0.12) * 0.25
        return finish(place(gap * len(notes) + 0.6, parts + [(0.05, sparkle)]), 0.001, 0.2)
    return make


def door_open():
    """A stone door grinds open and thumps against its frame."""
    grind = band(noise(0.6, 91), 150, 1200) * envelope(int(0.6 * RATE), 0.05, 0.2) * 0.6
    thump = tone(0.3, 160, 70) * decay(seconds(0.3), 0.07)
    return finish(place(0.9, [(0, grind), (0.55, thump)]), 0.01, 0.15)


def chest_show():
    """The chest shows itself: a warm rising chord."""
    parts = [(0.05 * i, bell(hz, 0.8, 0.25)) for i, hz in enumerate([392, 494, 587, 784])]
    return finish(place(1.0, parts), 0.002, 0.25)


def chest_dis():
    """The empty chest fades: a soft falling pair."""
    return finish(place(0.6, [(0, bell(784, 0.5, 0.12)), (0.12, bell(523, 0.5, 0.15))]), 0.002, 0.2)


def black_chip_app():
    """A cover settles on a piece: a dull clap and a short hum."""
    clap = band(noise(0.05, 95), 300, 3000) * decay(seconds(0.05), 0.012)
    hum = tone(0.25, 180, 140, ((1, 1.0), (2, 0.3))) * decay(seconds(0.25), 0.07)
    return finish(place(0.35, [(0, clap), (0.01, hum * 0.6)]), 0.001, 0.1)


def coin_fly():
    """A coin spins off: a bright ringing flutter."""
    t = seconds(0.35)
    ring = bell(1760, 0.35, 0.12) * (0.6 + 0.4 * np.sin(2 * np.pi * 22 * t))
    return finish(ring, 0.002, 0.1)


SPECIAL_SOUNDS = {
    "g_h01_fire_1": magic_sweep(300, 900, 0.9, 101), "g_h01_fire_2": magic_sweep(260, 1040, 1.1, 102),
    "g_h01_fire_3": magic_sweep(220, 1200, 1.3, 103),
    "g_h02_fire_1": zap(900, 0.3, 104), "g_h02_fire_2": zap(800, 0.35, 105), "g_h02_fire_3": zap(700, 0.4, 106),
    "g_h02_expl_1": blast(70, 107, 1), "g_h02_expl_2": blast(60, 108, 2), "g_h02_expl_3": blast(50, 109, 3),
    "g_h03_fire": zap(1100, 0.3, 110), "g_coin_fly": coin_fly, "g_h05_fire": magic_sweep(600, 1500, 0.4, 111, 0.6),
    "g_h06_fire": zap(600, 0.35, 112), "g_h07_fire": zap(500, 0.35, 113),
    "g_h05_expl": magic_sweep(1500, 500, 0.5, 114, 0.8), "g_h06_expl": blast(65, 115, 1), "g_h07_expl": blast(55, 116, 2),
    "g_door_open": door_open, "g_sign_dis_end": blast(80, 117, 2),
    "g_meduza_dis_end_1": zap(1300, 0.5, 118), "g_meduza_dis_end_2": blast(60, 119, 2),
    "g_eye_2": magic_sweep(700, 1000, 0.6, 120, 0.4),
    "g_chest_show": chest_show, "g_chest_dis": chest_dis, "g_black_chip_app": black_chip_app,
    "g_trigger_activate": chime_run([523, 659, 784, 1047, 1319, 1568], 0.06, 0.2, 121),
    "g_trans_dis_0": magic_sweep(400, 600, 0.5, 122, 0.2), "g_trans_dis_1": magic_sweep(600, 200, 1.2, 123, 0.5),
    "g_trans_dis_2": magic_sweep(250, 900, 1.0, 124, 0.5),
}


# Heroes and battles.

def chip_fly():
    """Chips fly to a hero: a soft upward swish with a glint."""
    t = seconds(0.35)
    air = band(noise(0.35, 91), 1500, 6000) * np.sin(np.pi * t / 0.35) ** 2 * 0.5
    return finish(air + tone(0.35, 700, 1400) * 0.2 * np.sin(np.pi * t / 0.35) + place(0.35, [(0.2, bell(1760, 0.15, 0.05) * 0.5)]))


def rank_up(notes):
    """A hero climbs a rank: a rising run of bells, longer for the higher ranks."""
    def make():
        parts = [(0.09 * i, bell(hz, 0.9, 0.3)) for i, hz in enumerate(notes)]
        return finish(echo(place(0.5 + 0.09 * len(notes), parts), 0.09, 0.3), 0.002, 0.2)
    return make


def battle_fire():
    """The monster fires: a roaring swell of low noise and a falling hiss."""
    t = seconds(0.9)
    roar = band(noise(0.9, 93), 80, 900) * np.sin(np.pi * t / 0.9) ** 0.7
    hiss = band(noise(0.9, 94), 2000, 7000) * decay(t, 0.3) * 0.4
    return finish(roar + hiss + tone(0.9, 160, 70) * 0.3 * decay(t, 0.4), 0.02, 0.2)


def fire_element():
    """A shot of the monster leaves: a short whistle falling in pitch."""
    return finish(tone(0.3, 1800, 500, ((1, 1.0), (2, 0.2))) * decay(seconds(0.3), 0.15), 0.005, 0.08)


def strike():
    """The monster is struck: a thud with a crack."""
    t = seconds(0.4)
    thud = tone(0.4, 140, 60) * decay(t, 0.08)
    crack = band(noise(0.4, 95), 1500, 8000) * decay(t, 0.03) * 0.6
    return finish(thud + crack)


def hiss(seconds_long, seed, low, high):
    """The sorceress: a serpent's hiss over a low hum."""
    def make():
        t = seconds(seconds_long)
        h = band(noise(seconds_long, seed), 3000, 9000) * np.sin(np.pi * t / seconds_long) * 0.6
        hum = tone(seconds_long, low, high, ((1, 1.0), (1.5, 0.4))) * 0.4 * np.sin(np.pi * t / seconds_long)
        return finish(h + hum, 0.02, 0.15)
    return make


def card_slide(rising):
    """The battle card slides: a deep whoosh with a drum."""
    def make():
        t = seconds(0.8)
        air = band(noise(0.8, 97 if rising else 98), 200, 1800) * np.sin(np.pi * t / 0.8) ** 2
        drum = place(0.8, [(0.45 if rising else 0.05, tone(0.3, 110, 55) * decay(seconds(0.3), 0.08))])
        return finish(air * 0.6 + drum, 0.01, 0.12)
    return make


HERO_SOUNDS = {
    "g_hero_chip_fly": chip_fly,
    "g_hero_rank_1": rank_up([659.26, 783.99]),
    "g_hero_rank_23": rank_up([659.26, 783.99, 1046.5]),
    "g_hero_rank_3": rank_up([523.25, 659.26, 783.99, 1046.5, 1318.5]),
    "g_battle_fire": battle_fire, "g_battle_fire_element": fire_element,
    "m02_med_strike": strike, "m02_med_fire": hiss(0.7, 96, 110, 90), "m02_med_fail": hiss(1.2, 99, 140, 60),
    "m02_med_startlevel_app": hiss(0.9, 100, 90, 130), "m02_med_startlevel_dis": hiss(0.6, 101, 130, 90),
    "a35_battle_monster_app": card_slide(True), "a35_battle_monster_dis": card_slide(False),
}


def arpeggio(notes, step, length, tau):
    """Bell notes one after another, each ringing on."""
    return finish(place(step * len(notes) + length, [(step * i, bell(hz, length, tau)) for i, hz in enumerate(notes)]), 0.004, 0.15)


def drum_roll():
    """The level's start: a soft roll of low taps swelling into a held note."""
    taps = [(0.045 * i, band(noise(0.08, 90 + i), 80, 400) * decay(seconds(0.08), 0.03) * (0.3 + i / 16)) for i in range(14)]
    hold = tone(0.5, 196, 196, ((1, 1.0), (2, 0.3), (3, 0.1))) * np.sin(np.pi * seconds(0.5) / 0.5) * 0.5
    return finish(place(1.2, taps + [(0.62, hold)]), 0.01, 0.1)


LEVEL_SOUNDS = {
    "g_start_start": drum_roll,
    "g_start_go": lambda: arpeggio((523.3, 659.3, 784.0, 1046.5), 0.07, 0.6, 0.25),
    "g_level_win": lambda: arpeggio((392.0, 523.3, 659.3, 784.0, 1046.5), 0.09, 0.8, 0.3),
    "g_level_win_music": lambda: arpeggio((523.3, 659.3, 784.0, 659.3, 784.0, 1046.5, 1318.5), 0.16, 1.0, 0.4),
    "g_level_failed": lambda: arpeggio((440.0, 392.0, 349.2, 293.7), 0.18, 0.8, 0.35),
    "g_levelwin_fly2": whoosh(False),
    "g_levelwin_inc": card_tap(1760),
    "g_levelwin_place": lambda: arpeggio((784.0, 1046.5, 1318.5), 0.03, 0.7, 0.25),
}


def write(path, samples):
    samples = samples / np.max(np.abs(samples)) * PEAK
    pcm = np.round(samples * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main():
    folder = os.path.join(ROOT, "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for table in (SOUNDS, FIELD_SOUNDS, PANEL_SOUNDS, HERO_SOUNDS, LEVEL_SOUNDS):
        for name, make in table.items():
            write(os.path.join(folder, name + ".wav"), make())
    lines = ["-- Field sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in FIELD_SOUNDS]
    lines.append("-- End of the field sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")
    for name, make in SPECIAL_SOUNDS.items():
        write(os.path.join(folder, name + ".wav"), make())
    lines = ["-- Special field sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in SPECIAL_SOUNDS]
    lines.append("-- End of the special field sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")
    lines = ["-- Panel sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in PANEL_SOUNDS]
    lines.append("-- End of the panel sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")
    lines = ["-- Level sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in LEVEL_SOUNDS]
    lines.append("-- End of the level sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")

    lines = ["-- Hero and battle sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in HERO_SOUNDS]
    lines.append("-- End of the hero and battle sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


# Blasts on the board: bombs, lightnings, the hint, the no-moves re-deal and monolith bursts.

def bomb_expl(length, seed, low):
    """A bomb goes off: a sharp crack, a deep boom and a hiss of sparks."""
    crack = band(noise(0.06, seed), 800, 9000) * decay(seconds(0.06), 0.012)
    boom = tone(length, low * 2.2, low, ((1, 1.0), (1.5, 0.4), (2, 0.2))) * decay(seconds(length), length / 4)
    roar = band(noise(length, seed + 1), 60, 1800) * decay(seconds(length), length / 3.5)
    hiss = band(noise(length, seed + 2), 3000, 11000) * decay(seconds(length), length / 6) * 0.3
    return finish(place(length, [(0, crack), (0, boom), (0.005, roar * 0.9), (0.02, hiss)]), 0.001, length / 3)


def lightning():
    """A lightning fires: an electric zap falling in pitch over a crackle."""
    t = seconds(0.45)
    zap = tone(0.45, 2400, 300, ((1, 1.0), (3, 0.3))) * (0.6 + 0.4 * np.sign(np.sin(2 * np.pi * 55 * t))) * decay(t, 0.12)
    crackle = grains(0.45, 30, 201, 2000, 9000, 0.004) * 0.6
    return finish(zap * 0.6 + crackle, 0.001, 0.12)


def lightning_delete():
    """A ball strikes a cell: a short electric snap."""
    snap = band(noise(0.12, 203), 1500, 10000) * decay(seconds(0.12), 0.02)
    buzz = tone(0.12, 900, 500, ((1, 1.0), (2, 0.5))) * decay(seconds(0.12), 0.03) * 0.5
    return finish(snap + buzz, 0.001, 0.04)


def hint():
    """A hint shows: two soft rising chimes."""
    parts = [(0.0, bell(880, 0.7, 0.25, ((1, 1.0), (2, 0.2)))), (0.12, bell(1318.5, 0.7, 0.25, ((1, 1.0), (2, 0.2))))]
    return finish(echo(place(0.9, parts), 0.1, 0.25), 0.002, 0.25)


def no_moves():
    """No move is left: a falling minor phrase of three notes."""
    parts = [(0.16 * i, bell(hz, 0.6, 0.2, ((1, 1.0), (2, 0.3), (3, 0.1)))) for i, hz in enumerate([659.26, 587.33, 493.88])]
    return finish(place(1.0, parts), 0.002, 0.3)


def shellnew_fly():
    """New pieces pop onto the board: a bright swirl rising."""
    t = seconds(0.5)
    swirl = tone(0.5, 500, 1600, ((1, 1.0), (2, 0.25))) * np.sin(np.pi * t / 0.5) * (0.75 + 0.25 * np.sin(2 * np.pi * 18 * t))
    sparkle = band(noise(0.5, 205), 5000, 13000) * np.sin(np.pi * t / 0.5) ** 2 * 0.3
    return finish(swirl * 0.7 + sparkle, 0.005, 0.15)


def mon45_expl():
    """A large monolith bursts: a deep crash opening into a shimmering chord."""
    chord = place(1.2, [(0.05 * i, bell(hz, 1.1, 0.35, ((1, 1.0), (2, 0.25)))) for i, hz in enumerate([523.25, 659.26, 783.99, 1046.5])])
    return finish(crash(1.2, 207, 60, 0.25) + chord * 0.35, 0.001, 0.35)


def levelwin_fly1():
    """A spark flies off: a quick airy whoosh rising."""
    t = seconds(0.4)
    whoosh = band(noise(0.4, 209), 900, 7000) * np.sin(np.pi * t / 0.4) ** 2
    glide = tone(0.4, 700, 1500) * np.sin(np.pi * t / 0.4) ** 2 * 0.25
    return finish(whoosh * 0.7 + glide, 0.005, 0.1)


def flyel_boom():
    """A spark lands: a soft pop with a twinkle."""
    pop = band(noise(0.1, 211), 150, 2500) * decay(seconds(0.1), 0.025)
    twinkle = bell(2093, 0.35, 0.08, ((1, 1.0), (2.5, 0.2))) * 0.35
    return finish(place(0.4, [(0, pop), (0.01, twinkle)]), 0.001, 0.1)


BLAST_SOUNDS = {
    "g_bomb_expl": lambda: bomb_expl(0.9, 213, 55), "g_megabomb_expl": lambda: bomb_expl(1.4, 215, 40),
    "g_lightning": lightning, "g_lightning_delete": lightning_delete, "g_hint": hint, "g_no_moves": no_moves,
    "a6_shellnew_fly": shellnew_fly, "g_mon45_expl": mon45_expl, "g_levelwin_fly1": levelwin_fly1,
    "g_am_flyel_boom": flyel_boom,
}


def write_blast_sounds():
    folder = os.path.join(ROOT, "data", "sounds")
    for name, make in BLAST_SOUNDS.items():
        write(os.path.join(folder, name + ".wav"), make())
    lines = ["-- Field blast sounds: made by tools/make_sounds; do not edit by hand."]
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in BLAST_SOUNDS]
    lines.append("-- End of the field blast sounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
    write_blast_sounds()
