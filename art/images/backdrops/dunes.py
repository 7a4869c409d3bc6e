"""Red dunes, far mesas and cacti under a low sun."""

import random

from svg import between, ellipse, faded, group, inside, line, path, place, plump

from .scenery import Ridge, band, bird, cloud, grass, mist, sun, vignette


def mesa(x, y, scale, light, shade):
    return place(x, y, plump("M-150 0L-92 -52L-80 -124H-20L-14 -108H52L64 -50L140 0Z", shade, 4),
                 plump("M-10 0L20 -52L16 -108H52L64 -50L140 0Z", light, 4), scale=scale)


def dune(ridge, crests, light, foot, shade):
    """A lit ridge with a shaded slip face that winds down to the left of each crest."""
    faces = ""
    for x, size in crests:
        y = ridge.at(x)
        outline = ("M0 -20V0C-30 22 70 44 30 78C-10 112 -150 130 -330 190"
                   "C-420 160 -520 120 -560 -20Z")
        fill = between((20, 0), (-430, 90), shade, faded(shade, 0.7), faded(shade, 0))
        faces += place(x, y, path(outline, fill), scale=size)
    return ridge.fill(light, foot, 300) + group(faces, clip_path=inside(ridge.outline))


def cactus(x, y, scale, mirror=False):
    limbs = (("M0 0V-190", 36), ("M0 -70H-28Q-50 -70 -50 -94V-134", 24),
             ("M0 -100H28Q48 -100 48 -122V-156", 23))
    plant = "".join(line(limb, "#35604f", width) for limb, width in limbs)
    lights = line("M7 -4V-192M-46 -98V-135M52 -122V-157", "#5b8a5c", 8)
    return place(x, y, ellipse(-60, 14, 110, 11, "#5c2238", opacity=0.35),
                 place(0, 0, plant, lights, mirror=mirror), scale=scale)


def wind_ripples(chance, x, y):
    return "".join(
        line(f"M{x + chance.uniform(-40, 40) + i * 14:.0f} {y + i * 20}q60 -16 120 -4t130 2",
             "#f0925c", 3, opacity=0.16) for i in range(6))


def draw():
    chance = random.Random(3)
    return group(
        band(0, 440, "#3f9a9c", (0.36, "#aab28e"), (0.66, "#eeb070"), "#f29a5e"),
        sun(1790, 275, 62, "#fff1c4"), cloud(110, 170, 0.8, "#f7dcae", "#e9bf8a", opacity=0.55),
        mesa(560, 385, 0.55, "#eda06c", "#e0926b"), mesa(1380, 380, 0.42, "#eda06c", "#e0926b"),
        mesa(150, 395, 1.25, "#e58755", "#c26a58"), bird(1830, 180, 0.8, "#8a5648"),
        bird(1785, 150, 0.55, "#8a5648"), mist(385, 60, "#f7b273", 0.5),
        dune(Ridge(395, 372, 390, 368, 352, 380, 372, 352, 385),
             ((210, 0.5), (940, 0.55), (1700, 0.6)), "#ee9c58", "#dc7a45", "#cd7350"),
        dune(Ridge(470, 412, 420, 428, 408, 398, 432, 450), ((250, 0.8), (1350, 0.9)), "#ab4a31",
             "#80322f", "#7a3237"), cactus(1700, 545, 0.42, True),
        dune(Ridge(600, 650, 610, 655, 690, 640, 570, 600), ((540, 1.1), (1700, 1.4)), "#a5452e",
             "#772e30", "#6c2b36"), wind_ripples(chance, 1660, 680),
        dune(Ridge(830, 780, 850, 930, 950, 900, 860), ((280, 1.5), ), "#9a3f2d", "#682830",
             "#5c2536"), wind_ripples(chance, 330, 900), cactus(150, 985, 1.45),
        cactus(1815, 985, 0.95, True),
        plump("M1660 1030L1682 1000L1720 994L1748 1030Z", "#632a37", 8),
        grass(chance, 245, 1010, 62, "#c98a4e", 7), grass(chance, 1880, 1030, 70, "#c98a4e", 7),
        vignette("#4a1c35", 0.28))
