"""A lighthouse and a sail on a calm sea at sunset."""

import math
import random

from svg import (between, ellipse, group, inside, line, mix, path, place, plump, polygon, rect,
                 through)

from .scenery import HEIGHT, WIDTH, band, bird, cloud, glow, ripples, sun, vignette

_HORIZON = 392


def lighthouse(x, y, scale):
    tower = "M-27 0L-17 -150H17L27 0Z"
    stripes = "".join(rect(-30, top, 60, 30, "#e2564f") for top in (-120, -60))
    return place(
        x, y, glow(0, -168, 120, "#fff0b0", 0.8),
        group(path(tower, "#fff0dc"), stripes, rect(7, -150, 30, 150, "#5c3a62", opacity=0.25),
              clip_path=inside(tower)), rect(-13, -182, 26, 28, "#ffe9a0"),
        line("M-13 -156V-182M13 -156V-182", "#54405e", 3), rect(-25, -157, 50, 8, "#54405e", 3),
        plump("M-18 -183L0 -201L18 -183Z", "#c9484b", 2),
        path("M-11 0V-15a6 6 0 0 1 12 0V0Z", "#54405e"), scale=scale)


def headland(x, y):
    return place(
        x, y, ellipse(20, 4, 260, 15, "#9fe0d0", opacity=0.35),
        path("M-190 6Q-120 70 20 80T260 6Z", "#12505f", opacity=0.25),
        plump("M-185 0L-150 -42L-112 -52L-84 -112L130 -128L230 -90V0Z", "#5a5273", 6),
        plump("M-185 0L-150 -42L-112 -52L-84 -112L-20 -116L-48 -58L-78 -36L-92 0Z", "#a1727d", 5),
        plump("M30 -116L70 -120L52 -60L20 -30L8 0H-14L4 -52Z", "#74607a", 3),
        plump("M-88 -114Q20 -160 230 -122V-92Q120 -118 50 -104Q-20 -112 -88 -114Z", "#4f9a78", 6),
        plump("M-250 8L-234 -14L-212 -8L-204 8Z", "#7b6179", 4))


def sailing_boat(x, y, scale):
    return place(x, y, ellipse(0, 14, 78, 6, "#9fe0d0", opacity=0.35),
                 path("M-44 18H46L4 90Z", "#ffe2c4", opacity=0.08),
                 line("M0 -6V-132", "#54405e", 3), path("M5 -126Q52 -74 58 -18H5Z", "#fff0dc"),
                 path("M-5 -112Q-46 -66 -52 -18H-5Z", "#ffb38f"),
                 plump("M-56 -8H60L42 12H-42Z", "#d4514f", 3), scale=scale)


def swell(chance, y, size, crest, trough):
    length, phase = size * 17, chance.uniform(0, math.tau)
    points = [
        (x, y + size *
         (math.sin(math.tau * x / length + phase) * 0.6 + math.sin(math.tau * x /
                                                                   (length * 2.7) + 2 * phase)))
        for x in range(-10, WIDTH + 20, 10)
    ]
    return (polygon(points + [(WIDTH, HEIGHT),
                              (0, HEIGHT)], between((0, y - size),
                                                    (0, y + size * 5), crest, trough))
            + line(through(points), "#8fe0d0", size / 9, opacity=0.2))


def draw():
    chance = random.Random(2)
    drawing = (band(0, _HORIZON, "#a85f8e",
                    (0.42, "#e3868b"), "#f7b283") + sun(215, 350, 74, "#ffedb8")
               + cloud(50, 215, 0.95, "#f7ad9d", "#ffc9a3", opacity=0.8)
               + cloud(1800, 140, 1.05, "#d98a9c", "#f0a29a", True, 0.75)
               + cloud(760, 330, 0.7, "#f2a294", "#fbbf98", True, 0.55)
               + cloud(1270, 300, 0.85, "#ee9a94", "#f9b898", opacity=0.5)
               + path("M1330 393Q1400 350 1470 366Q1540 330 1640 393Z", "#cf9291")
               + path("M420 393Q480 362 540 376Q580 368 640 393Z", "#dd9d8d")
               + band(_HORIZON, HEIGHT, "#6fb0a6", (0.03, "#23858d"),
                      (0.1, "#126b7a"), "#0b5064") + glow(215, 420, 380, "#ffc890", 0.5, 0.3)
               + ripples(chance, 230, _HORIZON, "#8fe0d0", 0.24))
    for i in range(26):
        drawing += ellipse(215 + chance.uniform(-1, 1) * (12 + i * 2), _HORIZON + 4 + i *
                           (5 + i * 0.22), chance.uniform(28, 78), 1.6 + i * 0.07, "#ffe0a8",
                           opacity=0.85 - i * 0.03)
    drawing += lighthouse(1805, 395, 1.0) + headland(1800, 520) + sailing_boat(190, 765, 1.05)
    for i, (y, size) in enumerate(((830, 12), (905, 17), (1000, 24))):
        drawing += swell(chance, y, size, mix("#106a7a", "#0e6274", i / 2),
                         mix("#0c576b", "#0a4a60", i / 2))
    gulls = ((1650, 300, 0.9), (1702, 275, 0.65), (1890, 265, 0.6))
    return drawing + "".join(bird(*gull, "#fff0dc") for gull in gulls) + vignette("#1d3557", 0.25)
