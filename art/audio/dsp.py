"""Sound as arrays of stereo frames: filters, reverb, limiting and loudness.

Everything here treats its input as a circle, the last frame followed by the first. A loop
therefore comes out as seamless as it went in; a one-shot sound needs silence at its end.
"""

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def from_db(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return np.abs(sound).max()


def pan(position):
    """Left and right gains of equal power, for a position from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def fold(sound, length):
    """Makes a loop of `length` frames: what rings on past the end is added to the start."""
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def filter_spectrum(sound, response_for, reach):
    """Multiplies the spectrum by `response_for(size)`, a filter that rings for `reach` frames.

    An FFT of an awkward length is many times slower, so the circle is unrolled to a round one.
    """
    extra = reach + -(len(sound) + 2 * reach) % 2**17
    unrolled = np.pad(sound, ((reach, extra), (0, 0)), mode="wrap")
    spectrum = np.fft.rfft(unrolled, axis=0) * response_for(len(unrolled))
    return np.fft.irfft(spectrum, axis=0)[reach : reach + len(sound)]


def convolve(sound, response):
    return filter_spectrum(sound, lambda size: np.fft.rfft(response, size, axis=0), len(response))


def equalise(sound, gain_at):
    """Filters by a function from hertz to gain."""
    return filter_spectrum(
        sound, lambda size: gain_at(np.fft.rfftfreq(size, 1 / RATE))[:, None], frames(0.25)
    )


def band(sound, low, high):
    """Keeps what lies between two frequencies, falling away by 12 dB an octave."""
    return equalise(sound, lambda f: f**2 / np.hypot(f**2, low**2) / np.hypot(1, (f / high) ** 2))


def reverb(sound, seconds):
    """The echo alone of a soft room that dies away in `seconds`, its treble first."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = np.random.default_rng(1).standard_normal((len(time), 2))
    body = band(noise, 180, 1500) * from_db(-60 * time / seconds)
    air = band(noise, 1500, 5000) * from_db(-120 * time / seconds)
    response = (body + 0.5 * air) * np.clip((time - 0.015) / 0.03, 0, 1)
    spectrum = np.abs(np.fft.rfft(response, RATE * 4, axis=0))
    middle = spectrum[300 * 4 : 1200 * 4]  # four bins to the hertz
    return convolve(sound, response / np.sqrt(np.mean(middle**2)))


def moving_mean(values, width):
    """The mean of the `width` values that start at each place."""
    total = np.cumsum(np.concatenate([[0], values, values[: width - 1]]))
    return (total[width:] - total[:-width]) / width


def limit(sound, ceiling, reach=1024):
    """Turns the sound down smoothly around each peak that would pass the ceiling."""
    gain = ceiling / np.maximum(np.abs(sound).max(axis=1), ceiling)
    span = 1
    while span < reach:  # each gain becomes the least of the `reach` gains up to it
        gain = np.minimum(gain, np.roll(gain, span))
        span *= 2
    return sound * moving_mean(gain, span)[:, None]


def heard_power(sound, window):
    """Power in each window of so many seconds, close to the K-weighting of ITU-R BS.1770."""

    def ear(f):
        treble = (f / 1682) ** 4
        return f**2 / (f**2 + 38**2) * np.sqrt((1 + 2.512 * treble) / (1 + treble))

    return moving_mean((equalise(sound, ear) ** 2).sum(axis=1), frames(window))


def lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound):
    """Loudness in LUFS while the sound is playing: its rests do not count."""
    power = heard_power(sound, 0.4)
    power = power[power > power.max() * 1e-5]
    return lufs(power[power > power.mean() / 10].mean())


def burst_loudness(sound):
    """Loudness in LUFS of the loudest tenth of a second, which is how a short sound strikes us."""
    return lufs(heard_power(np.pad(sound, ((0, RATE), (0, 0))), 0.1).max())


def even_out(sound):
    """Halves, in dB, how far a note stands out: some of a sound font's samples are much louder."""
    power = np.roll(heard_power(sound, 0.3), frames(0.15))
    excess = np.maximum(lufs(np.maximum(power, 1e-20)) - loudness(sound), 0)
    gain = np.roll(moving_mean(from_db(-excess / 2), frames(0.1)), frames(0.05))
    return sound * gain[:, None]
