"""Snow peaks and ice cliffs mirrored in a still lagoon at dawn."""

import random

from svg import between, ellipse, faded, group, mix, path, place, polygon

from .scenery import HEIGHT, band, mist, peak, ripples, stars, vignette

_SHORE = 405
_WATER = "#2a5a70"


def mountains():
    chance = random.Random(5)
    far = "".join(
        peak(chance, x, _SHORE, 210, height, "#b3a9c9", "#9e9cc2", ("#d3bdd0", "#aeaacd"))
        for x, height in ((520, 175), (760, 125), (1180, 140), (980, 95), (1420, 185)))
    near = "".join(
        peak(chance, x, _SHORE, half, height, "#8c8db5", "#666f9f", ("#fbe4e2", "#aab4dc"))
        for x, half, height in ((280, 190, 160), (90, 280, 285), (1650, 180, 150), (1840, 280,
                                                                                    270)))
    return far + near + mist(_SHORE - 6, 70, "#b9c3d8", 0.5)


def ice_cliff(chance, reach, height):
    """A wall of ice that runs from the origin towards +x and sinks as it goes."""
    drawing, x = "", 0
    while x < reach:
        wide = chance.uniform(24, 52)
        top = -height * (1 - (x / reach)**2 * 0.8) * chance.uniform(0.88, 1.08)
        face = between((0, top), (0, 0), mix("#c3e6ea", "#86bdd0", chance.random()), "#4f9db0")
        drawing += (polygon([(x, 0), (x, top), (x + wide + 1, top + 7), (x + wide + 1, 0)], face)
                    + polygon([(x, top), (x - 16, top - 13), (x + wide - 12, top - 10),
                               (x + wide + 1, top + 7)], "#eef0f7"))
        x += wide
    return drawing


def mirrored(drawing, opacity):
    """A drawing that stands on y = 0, with its reflection."""
    return group(drawing, transform="scale(1 -0.7)", opacity=opacity) + drawing


def iceberg(x, y, scale, mirror=False):
    facets = (("M-120 0L-92 -58L-52 -74L-18 -150L28 -118L52 -62L96 -44L124 0Z",
               "#8cc0d4"), ("M-120 0L-92 -58L-52 -74L-18 -150L-8 -76L-36 0Z", "#e3eef5"),
              ("M-18 -150L28 -118L-8 -76Z", "#bfdde8"), ("M-8 -76L52 -62L30 0H-36Z", "#a6d2df"),
              ("M52 -62L96 -44L124 0H30Z", "#6fa8c4"), ("M-92 -58L-66 0H-120Z", "#c5e2ea"))
    ice = "".join(path(*facet) for facet in facets)
    return place(x, y, ellipse(0, 2, 160, 11, "#9fdfe0", opacity=0.22), mirrored(ice, 0.16),
                 scale=scale, mirror=mirror)


def floe(chance, x, y, size):
    corners = ((-50, 0), (-30, -11), (14, -13), (52, -3), (34, 10), (-18, 12))
    top = [(a + chance.uniform(-9, 9), b + chance.uniform(-2, 2)) for a, b in corners]
    return place(x, y, *(place(0, down, polygon(top, "#62a3ba")) for down in range(1, 6)),
                 polygon(top, "#bddbe6"), scale=size)


def draw():
    chance = random.Random(8)
    peaks = mountains()
    drawing = (band(0, _SHORE, "#5f62a0", (0.4, "#ad98c2"), (0.8, "#e0adb8"))
               + stars(chance, 70, 200, "#ffffff") + peaks + band(_SHORE, HEIGHT, "#5f88a3", _WATER)
               + group(peaks, transform=f"translate(0 {_SHORE * 1.8}) scale(1 -0.8)", opacity=0.3)
               + band(_SHORE, HEIGHT, faded(_WATER, 0.4), (0.08, faded(_WATER, 0.8)),
                      (0.5, "#265468"), "#1d4459") + ripples(chance, 130, _SHORE, "#b5e3ea", 0.16)
               + place(-10, 462, mirrored(ice_cliff(chance, 290, 96), 0.2))
               + place(1930, 455, mirrored(ice_cliff(chance, 270, 84), 0.2), mirror=True)
               + iceberg(1700, 660, 0.38) + iceberg(135, 850, 1.15)
               + iceberg(1830, 930, 0.95, True))
    for x, y, size in ((250, 590, 0.6), (70, 625, 0.75), (1865, 680, 0.7), (1720, 770, 0.55),
                       (90, 1030, 1.5), (255, 985, 0.7), (1710, 1030, 1.1)):
        drawing += floe(chance, x, y, size)
    return drawing + vignette("#1c2f57", 0.25)
