"""Rolling fields and a windmill on a summer morning."""

import random

from svg import (around, circle, curve_points, ellipse, group, inside, line, mix, path, place,
                 plump, rect, through)

from .scenery import HEIGHT, WIDTH, Ridge, band, bird, cloud, glow, grass, sideways, vignette


def tree(x, y, height, light, dark):
    puffs = ((0, -72, 27), (-20, -50, 22), (21, -51, 23), (0, -46, 22))
    crown = "".join(f"M{a - r} {b}a{r} {r} 0 0 1 {2 * r} 0a{r} {r} 0 0 1 {-2 * r} 0"
                    for a, b, r in puffs)
    lit = group(place(-7, -9, path(crown, light)), clip_path=inside(crown))
    return place(x, y, ellipse(10, 0, 36, 5, "#14452f", opacity=0.25),
                 line("M0 -2V-34", "#5d4632", 7), path(crown, dark), lit, scale=height / 100)


def windmill(x, y, scale):
    sail = line("M0 0V-86", "#7a4b38", 3) + rect(2, -86, 19, 64, "#fff3d9", 2)
    return place(x, y, plump("M-27 8L-17 -92H17L27 8Z", "#efdcb9", 2),
                 plump("M9 8L6 -92H17L27 8Z", "#cdb897", 2),
                 plump("M-22 -92Q-14 -118 0 -122Q14 -118 22 -92Z", "#d4604b", 2),
                 path("M-12 4V-15a7 7 0 0 1 14 0V4Z", "#7a4b38"),
                 place(-2, -96, around(4, sail), circle(0, 0, 5, "#7a4b38"), turn=28), scale=scale)


def flower(chance, x, y, size):
    petals, heart = chance.choice(
        (("#fff6e3", "#ffc531"), ("#ffd75e", "#d9822b"), ("#ff9c96", "#fff0c2")))
    lean = chance.uniform(-16, 16)
    head = around(6, ellipse(0, -9, 5.5, 8, petals)) + circle(0, 0, 5, heart)
    return place(x, y, line(f"M0 0Q0 -30 {lean:.1f} -56", "#1f6642", 3),
                 place(lean, -56, head, turn=chance.uniform(0, 60)), scale=size)


def furrows(ridge, colour):
    """Faint mown stripes that follow the swell of a field."""
    stripes = "".join(
        line(through(curve_points([(x, 380), (x + 260, 560), (x + 380, 820), (x + 400,
                                                                              1100)])), colour, 46)
        for x in range(-500, WIDTH, 130))
    return group(stripes, clip_path=inside(ridge.outline), opacity=0.035)


def draw():
    chance = random.Random(7)
    far = Ridge(325, 290, 330, 350, 335, 305, 335, 305)
    middle = Ridge(362, 375, 392, 372, 384, 372, 356, 375)
    field = Ridge(500, 432, 402, 412, 420, 412, 440)
    slope = Ridge(600, 625, 690, 735, 720, 665, 640)
    near = Ridge(850, 925, 1020, 1060, 1030, 940, 860)
    drawing = (band(0, 420, "#2f9fa6", (0.45, "#6cc2b0"),
                    (0.85, "#b4d39c")) + glow(120, 270, 620, "#ffe9a0", 0.6)
               + cloud(40, 255, 0.85, "#fffbe8", "#cfe6c8", opacity=0.9)
               + cloud(1900, 130, 0.8, "#f4fbea", "#b5e0cf", True, 0.8)
               + cloud(620, 300, 0.6, "#e6f3d5", "#b4d6ae", True, 0.45)
               + cloud(1290, 285, 0.75, "#e6f3d5", "#b4d6ae", opacity=0.4)
               + bird(250, 290, 0.7, "#3c7f78") + bird(296, 270, 0.5, "#3c7f78")
               + far.fill("#78b99a", "#94c596", 120) + middle.fill("#67b070", "#79b86c", 110))
    for x in (40, 75, 215, 250, 280, 1560, 1592, 1880):
        drawing += tree(x, middle.at(x) + 10, chance.uniform(40, 58), "#63ad6c", "#4b9868")
    drawing += (windmill(1805,
                         field.at(1805) + 2, 1.1) + field.fill("#358438", "#1d6240", 170)
                + furrows(field, "#f4ff9c"))
    for x, height in ((1915, 85), (1660, 62), (300, 78)):
        drawing += tree(x, field.at(x) + 34, height, "#56a94e", "#2a7545")
    drawing += (slope.fill("#2f7836", "#1b5d3d", 260) + glow(0, 720, 640, "#a5dc4e", 0.45, 0.55)
                + glow(WIDTH, 640, 640, "#a5dc4e", 0.45, 0.55)
                + tree(105, 700, 300, "#59ad47", "#246e42")
                + tree(245, 672, 140, "#7cc04b", "#37874a"))
    for _ in range(70):
        x = sideways(chance, 290)
        y = chance.uniform(slope.at(x) + 70, 1000)
        drawing += (grass(chance, x, y, (y - 500) / 14, "#3f9040", 3)
                    + circle(x + 30, y - 14, (y - 450) / 130, "#ffe9a3", opacity=0.6))
    drawing += near.fill("#226b3a", "#17533a", 220)
    for _ in range(60):
        x = sideways(chance, 310)
        drawing += grass(chance, x,
                         near.at(x) + chance.uniform(14, 150), chance.uniform(50, 95),
                         mix("#25723f", "#3f9445", chance.random()))
    for x, y in ((40, 960), (110, 1030), (165, 965), (245, 1060), (30, 1075), (1885, 950),
                 (1820, 1020), (1745, 985), (1680, 1070), (1890, 1080)):
        drawing += flower(chance, x, y, 0.8 + 0.6 * (y - 900) / (HEIGHT - 900))
    return drawing + vignette("#0f4a40", 0.25)
