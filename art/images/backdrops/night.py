"""Northern lights and a crescent moon over summits in a sea of cloud."""

import math
import random

from svg import between, blur, circle, downward, faded, group, line, path, place, rect, through

from .scenery import HEIGHT, WIDTH, Ridge, band, cloud_bank, glow, peak, stars, vignette


def aurora(chance, ridge, height, colour, strength):
    """A curtain of upright rays whose hem follows the ridge."""
    ray = downward(faded("#c060e0", 0), (0.4, faded("#8a7ae0", 0.3)), (0.88, colour),
                   faded(colour, 0))
    phase, rays = chance.uniform(0, math.tau), ""
    for x in range(-20, WIDTH + 20, 6):
        tall = height * (0.8 + 0.2 * math.sin(x / 70 + phase) + chance.uniform(-0.1, 0.1))
        brightness = 0.65 + 0.2 * math.sin(x / 190 + phase) + chance.uniform(-0.15, 0.15)
        rays += rect(x, ridge.at(x) - tall, 12, tall, ray, opacity=strength * brightness)
    return group(rays, filter=blur(5))


def moon(x, y):
    return place(x, y, circle(0, 0, 69, "#453c7a"), glow(0, 0, 380, "#ffeec2", 0.3),
                 path("M0 -70A70 70 0 1 1 -60 36A62 62 0 0 0 0 -70Z", "#fff0c8"))


def constellation(points):
    return (
        line(through(points), "#d9d0ff", 1.4, opacity=0.25)
        + "".join(glow(x, y, 18, "#ffffff", 0.5) + circle(x, y, 3, "#fff6e0") for x, y in points))


def draw():
    chance = random.Random(9)
    summit = ("#4c4488", "#352f6b", ("#b3a8dc", "#766db4"))
    return group(
        band(0, HEIGHT, "#2a2556", (0.3, "#3e3574"), (0.62, "#5e4894")),
        stars(chance, 620, 700, "#fff6e0"),
        aurora(chance, Ridge(470, 400, 440, 380, 300, 330, 250), 260, "#3fe0a0", 0.25),
        aurora(chance, Ridge(330, 470, 500, 450, 480, 430, 470), 170, "#3fd9c0", 0.13),
        moon(1805, 290),
        constellation([(50, 130), (105, 165), (130, 225), (200, 250), (185, 315), (110, 295),
                       (130, 225)]),
        line("M1660 480l130 -48", between((1660, 480), (1790, 432), "#fff6e0", faded("#fff6e0", 0)),
             2.5),
        cloud_bank(chance, Ridge(640, 660, 680, 685, 675, 660, 630), 34, "#725ca6", "#54448a"),
        peak(chance, 290, 800, 190, 215, *summit), peak(chance, 110, 820, 280, 350, *summit),
        peak(chance, 1810, 820, 260, 290, *summit),
        cloud_bank(chance, Ridge(760, 775, 790, 800, 790, 770, 750), 52, "#67549c", "#483b7e"),
        cloud_bank(chance, Ridge(850, 890, 925, 930, 915, 890, 840), 72, "#5e4d95", "#3b316e"),
        cloud_bank(chance, Ridge(960, 1020, 1060, 1070, 1060, 1010, 950), 96, "#54468b", "#302a60"),
        vignette("#17153d", 0.3))
