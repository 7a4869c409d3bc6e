#!/usr/bin/python3
"""Renders the music and the effects into assets/audio.

    art/audio/render.py            everything
    art/audio/render.py s3 sbum    only these

Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm, vorbis-tools and
python3-numpy. Each file is decoded and measured first; one that fails is not installed.
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

import dsp
import effects
import music

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets" / "audio"

# Name: (gain in play, gain in the editor, seconds of reverb). The gains are the game's own.
TRACKS = {
    "s1": (0.85, 0.85, 2.0),
    "s2": (0.2, 0.2, 2.6),
    "s3": (0.5, 0.5, 1.7),
    "s4": (1.0, 0.9, 1.9),
    "s5": (0.25, 0.3, 1.8),
    "s6": (0.4, 0.3, 3.4),
    "s7": (0.6, 0.6, 3.8),
    "s8": (0.4, 0.4, 3.0),
}

# Name: (recipe, dB above the music). What is heard most often is softest.
EFFECTS = {
    "sach": (effects.award, 10),
    "suns": (effects.crumble, 8),
    "sbri": (effects.bridge, 8.5),
    "sdoo": (effects.door, 8.5),
    "spor3": (effects.portal, 8.5),
    "oneu": (effects.harden, 8),
    "sres": (effects.restart, 9),
    "sbum": (effects.bump, 7.5),
}

# LUFS at the game's gains: about the most that s2, played at 0.2, reaches without being squashed.
MUSIC_LOUDNESS = -28
TOLERANCE = 1.5  # dB either way
SHORTEST_TRACK = 75  # seconds
LARGEST_KINK = 0.0005  # at the join of a loop, as played: 66 dB under full scale
FILE_PEAK = 0.97
# The music and four effects may peak together and still fit.
MUSIC_PEAK = 0.22
EFFECT_PEAK = 0.19
CODEC_MARGIN = 0.93  # Vorbis overshoots a little


def require(condition, fault):
    if not condition:
        raise ValueError(fault)


def master(sound, measure, loudness, ceiling, reach):
    """Brings a sound to a loudness under a ceiling. Limiting costs loudness, hence the passes."""
    gain = dsp.from_db(loudness - measure(sound))
    for _ in range(3):
        mastered = dsp.limit(sound * gain, ceiling * CODEC_MARGIN, reach)
        gain *= dsp.from_db(loudness - measure(mastered))
    return mastered


def encode(sound, path, quality):
    """Writes the file and returns what the game will decode from it."""
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number makes the same sound give the same bytes.
    command = ["oggenc", "-Q", "--raw", "-R", str(dsp.RATE), "-q", str(quality), "--serial", "1"]
    subprocess.run(command + ["-o", path, "-"], input=samples, check=True)
    raw = subprocess.check_output(["oggdec", "-Q", "--raw", "-o", "-", path])
    return np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768


def joins_cleanly(loop, gain):
    """Whether the wave bends at the join too little to hear, or no more than it did just before."""
    bends = np.diff(np.concatenate([loop[-200:], loop[:2]]), 2, axis=0)
    return dsp.peak(bends[-2:]) <= max(LARGEST_KINK / gain, dsp.peak(bends[:-2]))


def encode_loop(loop, path, gain):
    """Vorbis rounds a file's two ends differently, so this tries cuts until they meet."""
    for shift in range(0, dsp.frames(0.02), 23):
        decoded = encode(np.roll(loop, shift, axis=0), path, quality=4)
        if joins_cleanly(decoded, gain):
            return decoded
    raise ValueError("clicks where it loops")


def render_track(name, path):
    *gains, reverb_seconds = TRACKS[name]
    loop = music.mix(HERE / "scores" / f"{name}.abc", reverb_seconds, path.parent)
    # Where play and the editor differ, each is off by half the difference.
    target = MUSIC_LOUDNESS - 20 * np.log10(gains).mean()
    ceiling = min(FILE_PEAK, MUSIC_PEAK / max(gains))
    loop = master(loop, dsp.loudness, target, ceiling, reach=1024)
    decoded = encode_loop(loop, path, max(gains))

    seconds, peak = len(decoded) / dsp.RATE, dsp.peak(decoded)
    heard = dsp.loudness(decoded) + 20 * np.log10(gains)
    require(len(decoded) == len(loop), "changed length in encoding")
    require(seconds >= SHORTEST_TRACK, f"lasts only {seconds:.1f} s")
    require(peak <= ceiling, f"peaks at {peak:.3f}, over {ceiling:.3f}")
    require(np.abs(heard - MUSIC_LOUDNESS).max() <= TOLERANCE, f"is heard at {heard} LUFS")
    quieter_end = min(decoded[: dsp.frames(0.02)].std(), decoded[-dsp.frames(0.02) :].std())
    require(quieter_end > decoded.std() * dsp.from_db(-24), "has a gap where it loops")
    return seconds, peak * gains[0], heard[0]


def render_effect(name, path):
    recipe, lift = EFFECTS[name]
    target = MUSIC_LOUDNESS + lift
    sound = master(recipe(), dsp.burst_loudness, target, EFFECT_PEAK, reach=256)
    decoded = encode(sound, path, quality=6)

    peak, heard = dsp.peak(decoded), dsp.burst_loudness(decoded)
    require(peak <= EFFECT_PEAK, f"peaks at {peak:.3f}, over {EFFECT_PEAK}")
    require(abs(heard - target) <= TOLERANCE, f"is heard at {heard:.1f} LUFS")
    return len(decoded) / dsp.RATE, peak, heard


def main(names):
    ASSETS.mkdir(parents=True, exist_ok=True)
    for name in names or [*EFFECTS, *TRACKS]:
        with tempfile.TemporaryDirectory() as scratch:
            path = Path(scratch) / f"{name}.ogg"
            try:
                require(name in TRACKS or name in EFFECTS, "is no track or effect")
                render = render_track if name in TRACKS else render_effect
                seconds, peak, heard = render(name, path)
            except ValueError as fault:
                sys.exit(f"{name}: {fault}")
            shutil.copyfile(path, ASSETS / path.name)
        print(f"{name:6}{seconds:7.2f} s   in play: peak {peak:.3f}, {heard:.1f} LUFS", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
