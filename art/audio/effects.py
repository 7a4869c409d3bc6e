"""The sound effects, built from struck bars, glides and soft noise.

Each has a gesture and a register of its own, so that several at once can still be told apart.
"""

import numpy as np

import dsp

# Partials as (multiple of the pitch, strength, how many times faster it fades).
BELL = [(1, 1, 1), (2, 0.25, 1.6), (3, 0.08, 2.5), (4.2, 0.03, 5)]
WOOD = [(1, 1, 1), (2, 0.15, 2), (3.9, 0.2, 4)]
STONE = [(1, 1, 1), (1.6, 0.45, 1.5), (2.3, 0.3, 2.2), (3.4, 0.15, 3)]
ROUND = [(1, 1, 1), (2, 0.35, 1.2), (3, 0.15, 1.5)]


def timeline(seconds):
    return np.arange(dsp.frames(seconds)) / dsp.RATE


def envelope(time, attack, decay):
    return np.sin(np.minimum(time / attack, 1) * np.pi / 2) ** 2 * np.exp(-time / decay)


def tone(hertz, partials, decay, attack=0.004, glide_to=None, glide=0.1):
    """A struck note, which may slide to another pitch."""
    time = timeline(attack + decay * 8)
    goal = glide_to or hertz
    phase = 2 * np.pi * np.cumsum(goal + (hertz - goal) * np.exp(-time / glide)) / dsp.RATE
    return sum(
        strength * np.sin(multiple * phase) * envelope(time, attack, decay / haste)
        for multiple, strength, haste in partials
    )


def hush(low, high, attack, decay):
    """A puff of noise between two frequencies."""
    time = timeline(attack + decay * 8)
    noise = np.random.default_rng(low).standard_normal((len(time), 1))
    noise = dsp.band(dsp.band(noise, low, high), low, high)[:, 0]
    return noise / noise.std() * envelope(time, attack, decay)


def arrange(seconds, room, parts):
    """Mixes (start, gain, pan, sound) parts in a small room, and fades out by `seconds`."""
    mix = np.zeros((dsp.frames(5), 2))
    for start, gain, position, sound in parts:
        first = dsp.frames(start)
        mix[first : first + len(sound)] += gain * sound[:, None] * dsp.pan(position)
    mix += room * dsp.reverb(mix, 0.9)
    time = timeline(seconds)
    fade = np.sin(np.minimum((seconds - time) / (0.3 * seconds), 1) * np.pi / 2) ** 2
    return mix[: len(time)] * fade[:, None]


def award():
    """Four bells climb to a chord."""
    bells = [(0, 523.3, 0.16), (0.09, 784, 0.16), (0.18, 1046.5, 0.2), (0.3, 1318.5, 0.3)]
    parts = [(at, 1 - at, 2 * at - 0.3, tone(hertz, BELL, decay)) for at, hertz, decay in bells]
    return arrange(1.5, 0.35, parts + [(0.3, 0.5, -0.1, tone(784, BELL, 0.35))])


def crumble():
    """Pebbles break loose and drop away, over before a fallen cube comes back."""
    random = np.random.default_rng(3)
    parts = [(0, 0.22, 0, hush(250, 1500, 0.015, 0.16))]
    parts.append((0.02, 0.55, 0, tone(400, ROUND, 0.22, 0.04, glide_to=110, glide=0.35)))
    for index in range(13):
        start = 0.028 * index**1.15 + random.uniform(0, 0.012)
        pebble = tone(900 * 0.92**index * random.uniform(0.8, 1.2), STONE, 0.016, 0.002)
        parts.append((start, 0.7 * 0.87**index, random.uniform(-0.5, 0.5), pebble))
    return arrange(0.8, 0.15, parts)


def bridge():
    """Three planks drop into line."""
    planks = [(0, 587.3, 0.035), (0.055, 784, 0.035), (0.11, 880, 0.07)]
    parts = [(at, 1, 4 * at - 0.25, tone(hertz, WOOD, decay)) for at, hertz, decay in planks]
    return arrange(0.45, 0.2, parts)


def door():
    """A panel slides and meets its latch."""
    parts = [
        (0, 0.35, -0.15, hush(350, 1300, 0.07, 0.08)),
        (0, 0.9, -0.1, tone(165, ROUND, 0.09, 0.05, glide_to=280)),
        (0.19, 0.9, 0.1, tone(330, WOOD, 0.05)),
        (0.19, 0.25, 0.1, tone(990, STONE, 0.015)),
    ]
    return arrange(0.5, 0.15, parts)


def portal():
    """A shimmering swoop upwards, echoed on the other side."""
    swoop = sum(
        tone(300 * detune, ROUND, 0.11, 0.05, glide_to=1175 * detune, glide=0.13)
        for detune in (1, 1.012)
    )
    return arrange(0.75, 0.35, [(0, 1, -0.45, swoop), (0.14, 0.55, 0.55, swoop)])


def harden():
    """A glassy tick, and the block sets."""
    parts = [
        (0, 0.55, 0, tone(1400, STONE, 0.014, 0.002)),
        (0.045, 1, 0, tone(520, STONE, 0.06, glide_to=440, glide=0.015)),
    ]
    return arrange(0.35, 0.15, parts)


def restart():
    """Two drooping notes: a mistake, kindly pointed out."""
    parts = [
        (0, 1, 0.1, tone(494, ROUND, 0.07, 0.01, glide_to=466)),
        (0.14, 1, -0.1, tone(370, ROUND, 0.13, 0.012, glide_to=311, glide=0.12)),
    ]
    return arrange(0.7, 0.2, parts)


def bump():
    """A padded knock, with enough middle in it for a laptop's speakers."""
    parts = [
        (0, 1, 0, tone(250, ROUND, 0.05, glide_to=150, glide=0.025)),
        (0, 0.4, 0, tone(480, STONE, 0.022)),
    ]
    return arrange(0.2, 0.05, parts)
