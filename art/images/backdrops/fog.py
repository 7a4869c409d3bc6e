"""Pine ridges lost in fog, and lanterns that mark a path."""

import random

from svg import blur, circle, ellipse, group, line, mix, place, plump, rect

from .scenery import HEIGHT, WIDTH, Ridge, band, glow, grass, pine, vignette

_FOG = "#9db8b0"
_DARK = "#17343b"


def lantern(x, y, scale, colour, mirror=False):
    return place(x, y, glow(52, -178, 190, "#ffcf7a", 0.6), glow(52, 0, 130, "#ffcf7a", 0.2, 0.2),
                 line("M0 0V-232M-8 -222H58M0 -192L30 -222", colour, 8),
                 line("M52 -222V-204", colour, 3),
                 rect(39, -196, 26, 36, "#ffe3a1", 4, stroke=colour, stroke_width=4),
                 plump("M35 -196L52 -208L69 -196Z", colour, 2), scale=scale, mirror=mirror)


def wisps(chance, y, strength):
    return group(
        *(ellipse(chance.uniform(0, WIDTH), y + chance.uniform(-30, 30), chance.uniform(180, 380),
                  chance.uniform(12, 24), _FOG) for _ in range(5)),
        rect(0, y - 90, WIDTH, 180, "none"), filter=blur(16), opacity=strength)


def draw():
    chance = random.Random(12)
    drawing = (band(0, HEIGHT, "#6f9a9c", (0.16, "#8fafab"),
                    (0.32, "#a6bdb2")) + glow(1790, 170, 460, "#f4efd0", 0.45)
               + circle(1790, 170, 52, "#f0eed6", opacity=0.6, filter=blur(3)))
    layers = ((Ridge(250, 290, 335, 315, 340, 305,
                     270), 34, 0.12, 0.8), (Ridge(345, 335, 375, 385, 372, 365,
                                                  335), 50, 0.36, 0.4),
              (Ridge(410, 415, 405, 420, 412, 418,
                     400), 70, 0.82, 0.13), (Ridge(590, 600, 615, 635, 620, 605, 580), 120, 0.93,
                                             0.12), (Ridge(760, 790, 835, 850, 840, 800,
                                                           750), 170, 1.0, 0.14))
    for ridge, height, nearness, thickness in layers:
        colour = mix(_FOG, "#1f4b50", nearness)
        x = 0
        while x < WIDTH:
            outwards = abs(2 * x / WIDTH - 1)
            if outwards > nearness * 0.8 - 0.3:
                tall = height * chance.uniform(0.6, 1.1) * 1.6 * (outwards - nearness * 0.8 + 0.55)
                drawing += pine(x, ridge.at(x) + tall * 0.16, tall, colour)
            x += height * chance.uniform(0.2, 0.5)
        drawing += (ridge.fill(colour, mix(colour, _FOG, thickness), 240)
                    + wisps(chance,
                            ridge.at(WIDTH / 2) + 20, 0.08 + thickness / 3))
    bank = Ridge(880, 930, 1000, 1030, 1005, 940, 890)
    drawing += (lantern(1740, 830, 0.6, "#1b3d43", True) + pine(0, 990, 600, "#1a3c42")
                + pine(1930, 990, 540, "#1a3c42") + bank.fill("#1e4448", _DARK)
                + lantern(170, 970, 1.15, "#122b31"))
    for x in (90, 170, 215, 330, 1590, 1680, 1790, 1850):
        drawing += grass(chance, x,
                         bank.at(x) + chance.uniform(20, 70), chance.uniform(50, 80), "#2a5556")
    return drawing + wisps(chance, 960, 0.14) + vignette(_DARK, 0.25)
