#!/usr/bin/env python3
"""Measures every sound under a folder as the game will decode it, and fails on clipping, clicks or uneven loudness."""

import array
import math
import subprocess
import sys
from pathlib import Path

RATE = 44100
HIGHEST_PEAK = -1.0  # dBFS
EFFECT_LEVELS = (-16.0, -9.0)  # dBFS RMS of the loudest 50 ms
MUSIC_LEVELS = (-21.0, -19.0)  # dBFS RMS of the whole track
LOUDEST_EDGE = 0.03  # the first and last samples of a sound that does not loop
LOOPING_EFFECTS = {"ToxicSpray"}


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def level(samples):
    return decibels(math.sqrt(math.fsum(sample * sample for sample in samples) / len(samples)))


def measure(path):
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-", "remix", "1"], capture_output=True, check=True).stdout
    samples = array.array("f", raw)
    is_music = path.parent.name == "music"
    window = RATE // 20
    peak = decibels(max(map(abs, samples)))
    starts = range(0, max(1, len(samples) - window), window // 4)
    loudness = level(samples) if is_music else max(level(samples[at : at + window]) for at in starts)
    quietest, loudest = MUSIC_LEVELS if is_music else EFFECT_LEVELS

    if is_music or path.stem in LOOPING_EFFECTS:
        # A seam is inaudible when its step is no bigger than the steps around it.
        edge = abs(samples[0] - samples[-1])
        near = (samples[:window], samples[-window:])
        allowed = max(abs(a - b) for side in near for a, b in zip(side, side[1:]))
    else:
        edge, allowed = max(abs(samples[0]), abs(samples[-1])), LOUDEST_EDGE

    checks = {"CLIPS": peak > HIGHEST_PEAK, "CLICKS": edge > allowed, "UNEVEN": not quietest <= loudness <= loudest}
    faults = [name for name, failed in checks.items() if failed]
    print(f"{path.stem:20} {len(samples) / RATE:6.2f} s  peak {peak:5.1f}  level {loudness:5.1f}  edge {edge:.4f}", *faults)
    return not faults


if __name__ == "__main__":
    sys.exit(0 if all([measure(path) for path in sorted(Path(sys.argv[1]).rglob("*.ogg"))]) else 1)
