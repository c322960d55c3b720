#!/usr/bin/env python3
"""Synthesises the interface sounds as data/sounds/*.wav (44100 Hz, 16-bit mono): short tones with
attack and release envelopes, normalised 6 dB below full scale, silent at both ends. Deterministic;
add a sound by adding a function to SOUNDS. Needs python3-numpy (tools/install-art-deps)."""
import os
import wave

import numpy as np

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS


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


def write(path, samples):
    samples = samples / np.max(np.abs(samples)) * PEAK
    pcm = np.round(samples * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")
    os.makedirs(root, exist_ok=True)
    for name, make in SOUNDS.items():
        write(os.path.join(root, name + ".wav"), make())


if __name__ == "__main__":
    main()
