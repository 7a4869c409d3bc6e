"""A volcano, streams of lava and basalt columns beneath a smoky sky."""

import random

from svg import between, blur, circle, group, line, mix, path, place, polygon

from .scenery import Ridge, band, cloud, glow, mist, peak, sideways, vignette


def lava(outline):
    return (path(outline, "#ff5a1f", filter=blur(16), opacity=0.9)
            + path(outline, "#ffb43a", stroke="#f9661f", stroke_width=3.5, stroke_linejoin="round"))


def volcano(x, y):
    smoke = "".join(
        circle(a, b, r, mix("#b4483a", "#5f2a3c", -b / 480 - 0.1))
        for a, b, r in ((150, -440, 88), (50, -420, 66), (100, -370, 58), (20, -345, 46),
                        (44, -305, 36), (-4, -286, 30), (8, -256, 26)))
    return place(
        x, y, smoke, glow(0, -240, 260, "#ff8a2b", 0.75),
        path("M-400 20Q-130 -70 -50 -240L-20 -232L14 -238L48 -244Q130 -70 400 20Z",
             between((0, -240), (0, 20), "#6c2a34", "#57243a")),
        path("M14 -238L48 -244Q130 -70 400 20H90L60 -70L44 -120Z", "#451e35", opacity=0.7),
        lava("M-48 -240L-20 -232L14 -238L46 -243L40 -226L22 -218"
             "Q24 -170 52 -130Q14 -160 6 -212L-12 -212Q-14 -150 -44 -110"
             "Q-62 -70 -40 10Q-82 -64 -56 -118Q-30 -160 -32 -218Z"))


def column(x, y, width, height):
    half, rise = width / 2, width * 0.15
    top = [(-half, 0), (-half / 2, -rise), (half / 2, -rise), (half, 0), (half / 2, rise),
           (-half / 2, rise)]
    faces = ""
    for corner, colour in ((0, "#3a1b2e"), (5, "#4a2133"), (4, "#6b2a34")):
        a, b = top[corner], top[corner - 1]
        fill = between((0, 0), (0, height), colour, mix(colour, "#b8402a", 0.45))
        faces += polygon([a, b, (b[0], b[1] + height), (a[0], a[1] + height)], fill)
    return place(x, y - height, faces, polygon(top, "#874044"))


def columns(chance, mirror):
    drawing = ""
    for y, tallest, count in ((1010, 270, 3), (1070, 210, 4), (1130, 160, 5)):
        for i in range(count):
            drawing += column(i * 74 + y % 40, y, 76,
                              tallest * (1 - i / (count + 0.6)) + chance.uniform(0, 44))
    return place(1920 if mirror else 0, 0, drawing, mirror=mirror)


def draw():
    chance = random.Random(6)
    drawing = (band(0, 480, "#47213f", (0.45, "#8a3340"), (0.78, "#c9522c"), "#a03c30")
               + cloud(120, 190, 1.3, "#652a42", "#a03f3f", opacity=0.7)
               + cloud(720, 290, 1.0, "#8f3640", "#b84d38", True, 0.45)
               + cloud(1230, 250, 1.2, "#7d3041", "#a9453b", opacity=0.4))
    for x, height in ((60, 190), (300, 140), (560, 90), (830, 70), (1090, 95), (1340, 115)):
        drawing += peak(chance, x, 470, 230, height, "#963a39", "#80323c")
    drawing += (
        mist(470, 70, "#b0452e", 0.3) + volcano(1755, 492)
        + Ridge(455, 480, 470, 490, 475, 488, 478, 492).fill("#743039", "#863435", 130)
        + Ridge(590, 550, 590, 615, 600, 575, 600, 560).fill("#672a38", "#7a2f35", 200)
        + lava("M250 556Q150 590 210 630Q270 680 -10 745V700Q220 668 180 636Q126 586 250 556Z")
        + Ridge(735, 750, 790, 810, 795, 765, 760).fill("#582537", "#6e2a33", 300)
        + lava("M1714 484Q1655 510 1735 530Q1830 560 1745 612Q1630 700 1930 830V745"
               "Q1700 690 1785 622Q1870 552 1750 524Q1690 508 1720 484Z")
        + glow(960, 1180, 1100, "#f0561f", 0.45, 0.3))
    for crack in ("M170 850l70 14l40 -12l60 26M240 864l20 34l-36 26",
                  "M1780 880l-64 10l-30 26l-70 4M1716 890l-34 -26"):
        drawing += line(crack, "#ff5a1f", 10, opacity=0.15) + line(crack, "#e85a26", 3, opacity=0.7)
    drawing += columns(chance, False) + columns(chance, True)
    for _ in range(70):
        x, y, size = sideways(chance, 340), chance.uniform(200, 1040), chance.uniform(1.2, 3.2)
        drawing += group(glow(x, y, size * 7, "#ff8a2b", 0.6), circle(x, y, size, "#ffcf6b"),
                         opacity=chance.uniform(0.4, 1))
    return drawing + vignette("#260f26", 0.3)
