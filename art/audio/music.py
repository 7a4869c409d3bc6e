"""Plays an ABC score and mixes it into a loop.

Each voice of a score has a comment that places it in the mix:

    % mix ripple: level=-5 pan=-0.2 room=0.4 tone=3000 touch=pedal

level  loudness in dB against the other voices, whatever the instrument's own volume
pan    -1 (left) to 1 (right)
room   how much of it reaches the reverb
tone   the frequency above which it is softened
cents  retunes an instrument that the sound font has sharp or flat
touch  plain; breath (long notes swell and taper); held (repeated notes are tied over);
       or pedal (notes ring until the voice named "bass" plays its next)
"""

import re
import subprocess
from dataclasses import dataclass, replace

import numpy as np

import dsp
import midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LEAD_IN = 0.04  # seconds before the first beat, so that the loop does not join on an attack
RING_OUT = 6  # seconds that an instrument is given to die away
BARS_PER_PHRASE = 4


@dataclass
class Voice:
    name: str
    track: midi.Track
    level: float
    room: float
    tone: float
    pan: float = 0
    cents: float = 0
    touch: str = "plain"


def read_score(score, scratch):
    """Returns the voices, the seconds in a bar and the number of bars."""
    path = scratch / "score.mid"
    log = subprocess.run(
        ["abc2midi", score, "-o", path], check=True, capture_output=True, text=True
    ).stdout
    if re.search("Warning|Error", log):
        raise ValueError(f"{score.name}:\n{log}")
    tracks, bar = midi.read(path.read_bytes())
    mixes = re.findall(r"^% mix (\w+): (.*)$", score.read_text(), re.MULTILINE)
    voices = []
    for track, (name, text) in zip(tracks, mixes, strict=True):
        pairs = (setting.split("=") for setting in text.split())
        voices.append(Voice(name, track, **{k: v if k == "touch" else float(v) for k, v in pairs}))
    lengths = {round(track.seconds / bar) for track in tracks}
    if len(lengths) != 1:
        raise ValueError(f"{score.name}: voices of {sorted(lengths)} bars")
    return voices, bar, lengths.pop()


def tie_repeats(notes):
    tied, latest = [], {}
    for note in notes:
        before = latest.get(note.pitch)
        # A sample held for very long starts to sound like a machine, so it is bowed again.
        if before and note.start - before.end < 0.05 and note.end - before.start < 9:
            before.end = note.end
        else:
            latest[note.pitch] = replace(note)
            tied.append(latest[note.pitch])
    return tied


def pedal(notes, bass):
    lifts = [note.start for note in bass] + [bass[-1].end]
    return [replace(n, end=min(t for t in lifts if t > n.end - 0.05)) for n in notes]


def humanise(notes, bar, random):
    """Leans into each phrase and towards its high notes, never quite evenly."""
    middle = np.mean([note.pitch for note in notes])
    played = []
    for note in notes:
        arch = np.sin(np.pi * (note.start / bar / BARS_PER_PHRASE % 1) ** 1.2)
        # abc2midi's accents and dynamics are too steep for quiet music.
        velocity = 66 + 0.4 * (note.velocity - 66) + 8 * (arch - 0.6)
        velocity += 0.3 * (note.pitch - middle) + random.normal(0, 2)
        delay = LEAD_IN + np.clip(random.normal(0, 0.006), -0.015, 0.015)
        played.append(midi.Note(note.start + delay, note.end + delay, note.pitch, velocity))
    # A late release must not silence the next stroke of the same key.
    next_start = {}
    for note in reversed(played):
        note.end = min(note.end, next_start.get(note.pitch, np.inf) - 0.004)
        next_start[note.pitch] = note.start
    return played


def breathe(notes):
    """An expression curve in which every long note blooms and then tapers."""
    times, values = [0], [112]
    for note in notes:
        length = note.end - note.start
        depth = min(length / 1.5, 1)
        times += [note.start + length * part for part in (0.05, 0.4, 0.9)]
        values += [112 - 4 * depth, 112 + 8 * depth, 112 - 16 * depth]
    steps = np.arange(0, times[-1], 0.02)
    return zip(steps, np.interp(steps, times, values))


def perform(voice, bass, bar, random):
    """Returns the MIDI file of one voice as a player would phrase it."""
    notes = voice.track.notes
    if voice.touch == "held":
        notes = tie_repeats(notes)
    elif voice.touch == "pedal":
        notes = pedal(notes, bass)
    notes = humanise(notes, bar, random)
    track = replace(voice.track, notes=notes, seconds=voice.track.seconds + RING_OUT)
    return midi.write(track, voice.cents, breathe(notes) if voice.touch == "breath" else [])


def synthesise(performance, scratch):
    source, output = scratch / "voice.mid", scratch / "voice.raw"
    source.write_bytes(performance)
    command = ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", str(dsp.RATE)]
    command += ["-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float"]
    subprocess.run(command + ["-F", output, SOUND_FONT, source], check=True, capture_output=True)
    return np.fromfile(output, np.float32).reshape(-1, 2).astype(float)


def stems(score, scratch):
    """Yields each voice with its dry loop, at its level and place."""
    voices, bar, bars = read_score(score, scratch)
    length = dsp.frames(bar * bars)
    bass = next(voice.track.notes for voice in voices if voice.name == "bass")
    random = np.random.default_rng(1)
    for voice in voices:
        sound = dsp.fold(synthesise(perform(voice, bass, bar, random), scratch), length)
        sound = dsp.band(sound, 45 if voice.name == "bass" else 90, voice.tone)
        sound = dsp.even_out(sound)
        # The sound font leans some instruments to one side; the mix decides that here.
        sound *= dsp.pan(voice.pan) / sound.std(axis=0)
        yield voice, sound * dsp.from_db(voice.level - dsp.loudness(sound))


def mix(score, reverb_seconds, scratch):
    dry = send = 0
    for voice, sound in stems(score, scratch):
        dry = dry + sound
        send = send + sound * voice.room
    return dry + dsp.reverb(send, reverb_seconds)
