"""Just enough MIDI to read what abc2midi writes and to hand one instrument to FluidSynth."""

import struct
from dataclasses import dataclass, field

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xE0
META, TEMPO, METRE = 0xFF, 0x51, 0x58
EXPRESSION = 11


@dataclass
class Note:
    start: float  # seconds
    end: float
    pitch: int
    velocity: float


@dataclass
class Track:
    notes: list = field(default_factory=list)
    channel: int = 0
    program: int = 0
    seconds: float = 0


def _read_number(stream):
    number = 0
    for byte in stream:
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            break
    return number


def _write_number(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def _events(chunk):
    """Yields (tick, status, data). abc2midi gives every event its own status byte."""
    stream, tick = iter(chunk), 0
    while True:
        tick += _read_number(stream)
        status = next(stream, None)
        if status is None:
            return
        data = [next(stream)]
        if status == META:
            data += [next(stream) for _ in range(_read_number(stream))]
        elif status & 0xF0 not in (PROGRAM, PRESSURE):
            data.append(next(stream))
        yield tick, status, data


def read(data):
    """Returns the tracks that have notes, and the seconds in a bar. The tempo must not change."""
    (ticks_per_quarter,) = struct.unpack_from(">H", data, 12)
    tracks, offset = [], 14
    while offset < len(data):
        (size,) = struct.unpack_from(">I", data, offset + 4)
        track, sounding = Track(), {}
        for tick, status, values in _events(data[offset + 8 : offset + 8 + size]):
            if status == META and values[0] == TEMPO:
                quarter = int.from_bytes(values[1:], "big") / 1e6
            elif status == META and values[0] == METRE:
                quarters_per_bar = 4 * values[1] / 2 ** values[2]
            track.seconds = tick and tick / ticks_per_quarter * quarter
            if status & 0xF0 == PROGRAM:
                track.program = values[0]
            elif status & 0xF0 == NOTE_ON:
                track.channel = status & 0x0F
                sounding[values[0]] = Note(track.seconds, track.seconds, *values)
                track.notes.append(sounding[values[0]])
            elif status & 0xF0 == NOTE_OFF:
                sounding[values[0]].end = track.seconds
        if track.notes:
            tracks.append(track)
        offset += 8 + size
    return tracks, quarters_per_bar * quarter


def write(track, cents, expression):
    """A file of one track. `expression` lists (seconds, 0 to 127) for swells within notes."""
    events = [(0, PROGRAM, track.program), (track.seconds, CONTROL, EXPRESSION, 0)]
    events.append((0, BEND, 0, 64 + round(64 * cents / 200)))
    events += [(time, CONTROL, EXPRESSION, round(value)) for time, value in expression]
    for note in track.notes:
        events.append((note.start, NOTE_ON, note.pitch, round(note.velocity)))
        events.append((note.end, NOTE_OFF, note.pitch, 0))
    body, now = bytearray(), 0
    for time, kind, *values in sorted(events):
        tick = round(time * 1000)
        body += _write_number(tick - now) + bytes([kind | track.channel, *values])
        now = tick
    body += b"\x00\xff\x2f\x00"  # end of track
    # At MIDI's default tempo, 500 ticks to the quarter make a tick one millisecond.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(body)) + body
