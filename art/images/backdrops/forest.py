"""A clearing among tall trunks, with shafts of light, ferns and fireflies."""

import math
import random

from svg import between, blur, circle, ellipse, faded, group, line, mix, path, place, polygon

from .scenery import HEIGHT, WIDTH, Ridge, band, glow, grass, mist, sideways, vignette

_HAZE = "#2b7059"


def trunk(chance, x, foot, width, colour):
    lean, half = chance.uniform(-26, 26), width / 2
    side, fork = chance.choice((-1, 1)), -foot * chance.uniform(0.5, 0.7)
    body = (f"M{-width} 0Q{-half} 0 {-half} {-width * 1.3}L{lean - half * 0.7} {-foot}"
            f"H{lean + half * 0.7}L{half} {-width * 1.3}Q{half} 0 {width} 0"
            f"Q0 {half * 0.7} {-width} 0Z")
    bough = f"M{lean / 2} {fork}Q{side * width * 1.7} {fork - width} {side * width * 2.2} {-foot}"
    return place(x, foot, path(body, colour), line(bough, colour, width * 0.3))


def canopy(chance, middle, sides, puff, colour):
    """Foliage that hangs to `middle` at the centre and to `sides` at the edges."""
    drawing = ""
    for x in range(0, WIDTH + puff, puff):
        hang = middle + (sides - middle) * (2 * x / WIDTH - 1)**2 + chance.uniform(-0.4, 0.4) * puff
        drawing += line(f"M{x} -100V{hang - puff:.0f}", colour, puff * chance.uniform(1.5, 2.2))
    return drawing


def fern(x, y, length, turn, colour):
    leaves = ""
    for i in range(2, 15):
        t = i / 14
        size = 21 * math.sin(math.pi * (0.18 + 0.76 * t))
        leaf = path(f"M0 0Q{size / 2:.1f} -7 {size:.1f} -3Q{size / 2:.1f} 4 0 1Z", colour)
        leaves += place(30 * t * t, -100 * t, leaf, place(0, 0, leaf, mirror=True), turn=32 * t)
    frond = line("M0 0Q0 -50 30 -100", colour, 1.6) + leaves
    return place(x, y, frond, scale=length / 100, turn=turn, mirror=turn < 0)


def toadstool(x, y, scale):
    spots = "".join(
        ellipse(a, b, r, r * 0.75, "#ffe9cf")
        for a, b, r in ((-17, -52, 6), (6, -62, 7), (22, -48, 4)))
    return place(x, y, glow(0, -40, 110, "#ffb070", 0.25), line("M0 0Q-3 -20 0 -40", "#e8d6b0", 17),
                 path("M-40 -38Q-36 -74 0 -75Q36 -74 40 -38Q0 -28 -40 -38Z", "#e0623f"), spots,
                 scale=scale)


def light_shafts():
    fade = between((0, 0), (0, 900), faded("#eaffa8", 0.26), (0.3, faded("#eaffa8", 0.09)),
                   faded("#eaffa8", 0))
    shafts = (polygon([(x, -20), (x + wide, -20), (x + wide * 2 - 430, 900), (x - 430, 900)], fade)
              for x, wide in ((880, 50), (1040, 110), (1270, 40), (1400, 90)))
    return group(*shafts, filter=blur(7))


def draw():
    chance = random.Random(11)
    drawing = band(0, HEIGHT, "#20604f",
                   (0.35, _HAZE), "#2c7354") + glow(1150, 0, 700, "#b4dd7c", 0.3)
    layers = ((520, 15, 0.16, range(20, WIDTH, 88)), (590, 28, 0.36, (60, 250, 420, 590, 790, 1160,
                                                                      1330, 1490, 1680, 1860)),
              (700, 52, 0.62, (180, 345, 1600, 1760)))
    for foot, width, nearness, columns in layers:
        colour = mix(_HAZE, "#0d3234", nearness)
        ground = Ridge(*(foot + chance.uniform(-60, -14) for _ in range(8)))
        drawing += ground.fill(mix("#2b7050", "#226438", nearness), "#184e3a", 380)
        drawing += "".join(
            trunk(chance, x + chance.uniform(-24, 24), foot
                  + chance.uniform(0, 30), width * chance.uniform(0.75, 1.25), colour)
            for x in columns)
        drawing += (canopy(chance, 170 - 190 * nearness, 260, 30 + width // 2, colour)
                    + mist(foot, 110, _HAZE, 0.3))
    drawing += (light_shafts() + glow(900, 800, 700, "#9ccb5a", 0.12, 0.3)
                + trunk(chance, 40, 930, 130, "#10302f") + trunk(chance, 1890, 950, 140, "#10302f")
                + canopy(chance, -70, 190, 62, "#0f352f")
                + Ridge(890, 960, 1040, 1060, 1040, 970, 900).fill("#154634", "#10362e"))
    for x, y in ((70, 1090), (1860, 1090)):
        for turn, length, colour in ((-42, 250, "#27784a"), (38, 270, "#27784a"),
                                     (-8, 290, "#348c4f"), (66, 220, "#3f9a52"),
                                     (-70, 220, "#3f9a52"), (12, 210, "#52ab58")):
            drawing += fern(x, y, length, turn, colour)
    drawing += (toadstool(235, 1050, 1.05) + toadstool(305, 1062, 0.6) + toadstool(1680, 1056, 0.8)
                + grass(chance, 262, 1076, 46, "#2c7c48")
                + grass(chance, 1700, 1074, 44, "#2c7c48"))
    for _ in range(26):
        x, y = sideways(chance, 290), chance.uniform(300, 860)
        drawing += glow(x, y, 26, "#eaff8c", 0.5) + circle(x, y, chance.uniform(1.8, 3.4),
                                                           "#f6ffb8")
    return drawing + vignette("#0b2b2e", 0.3)
