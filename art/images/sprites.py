"""The icons, buttons, stars and panels, measured in units of the 1366 x 768 screen."""

import colorsys
import random
from dataclasses import dataclass

import logo
from palette import AMBER, BLACK, CORAL, CREAM, GOLD, GREEN, PLUM, VIOLET, WHITE
from svg import (around, blur, circle, downward, faded, group, line, mix, outward, path, place,
                 plump, rect, ring, star_outline)


@dataclass
class Shadow:
    """A frame that is another drawing's silhouette in black."""

    of: str


@dataclass
class Sprite:
    width: int
    height: int
    frames: list
    pixels_per_unit: int = 3


# Glyphs fill a square from about -50 to 50.


def play(colour=WHITE):
    return plump("M-21 -35L39 0L-21 35Z", colour, 10)


def plus(colour=WHITE):
    return line("M-40 0H40M0 -40V40", colour, 21)


def tick(colour=WHITE):
    return line("M-36 3L-11 28L37 -26", colour, 21)


def chevron(colour=WHITE):
    return line("M-17 -38L19 0L-17 38", colour, 21)


def back_arrow():
    return line("M38 0H-36M-4 -34L-38 0L-4 34", WHITE, 18)


def replay(colour=WHITE):
    return (line("M-36 15A38 38 0 1 0 -25 -26", colour, 17)
            + plump("M-43 -41L-44 -9L-12 -12Z", colour, 5))


def save(colour=WHITE):
    return (line("M-40 16V30Q-40 40 -30 40H30Q40 40 40 30V16M0 -42V0", colour, 15)
            + plump("M-20 -9H20L0 14Z", colour, 5))


def trophy(colour=WHITE):
    cup = "M-30 -44H30Q33 -44 33 -40V-14C33 6 18 18 0 18C-18 18 -33 6 -33 -14V-40Q-33 -44 -30 -44Z"
    handle = line("M30 -31H47V-22C47 -8 38 -1 25 1", colour, 8)
    return (path(cup, colour) + handle + place(0, 0, handle, mirror=True)
            + rect(-7, 14, 14, 24, colour) + rect(-26, 34, 52, 14, colour, 6)
            + place(0, -15, plump(star_outline(15, 7), AMBER, 2)))


def cube(colour=WHITE):
    return "".join(plump(logo.cube_face(side, 54, 0.69), colour, 4.5) for side in range(3))


def gear():
    return around(8, plump("M-8 -32L-5 -46H5L8 -32Z", WHITE, 4)) + ring(0, 0, 26.5, WHITE, 21)


def padlock():
    body = ("M-26 -8H26Q38 -8 38 4V36Q38 48 26 48H-26Q-38 48 -38 36V4Q-38 -8 -26 -8Z"
            "M-5 21V34H5V21A10 10 0 1 0 -5 21Z")
    return line("M-21 -6V-20A21 21 0 0 1 21 -20V-6", WHITE, 12) + path(
        body, WHITE, fill_rule="evenodd")


def outside_link():
    return line(
        "M-10 -32H-28Q-40 -32 -40 -20V28Q-40 40 -28 40H20Q32 40 32 28V10"
        "M-4 4L40 -40M14 -42H42V-14", WHITE, 12)


def checkbox(ticked):
    box = rect(-42, -42, 84, 84, GREEN if ticked else "none", 22, stroke=WHITE, stroke_width=11)
    return box + (place(0, 0, tick(), scale=0.6) if ticked else "")


_STAR = star_outline(43, 22.5)


def earned_star():
    facets = around(5, path("M0 0V-43L13.2 -18.2Z", AMBER, opacity=0.3))
    return place(0, 4, plump(_STAR, CREAM, 8), plump(_STAR, downward("#ffe566", "#ffb21e"), 4),
                 facets)


def empty_star():
    return place(0, 4, plump(_STAR, mix(CREAM, PLUM, 0.2), 8), plump(_STAR, mix(PLUM, WHITE, 0.1),
                                                                     4))


def button(glyph, colour):
    """Shaded alike on all sides, because the game draws some of the buttons turned."""
    dark = mix(colour, PLUM, 0.28)
    dome = outward(mix(colour, WHITE, 0.22), (0.72, colour), (0.94, mix(colour, dark, 0.4)), dark)
    return (circle(0, 0, 50, outward((0.9, CREAM), (0.95, WHITE), CREAM)) + circle(0, 0, 45, dome)
            + place(0, 0, group(glyph(dark), filter=blur(4)), glyph(), scale=0.53))


def centred(width, height, drawing, size):
    """Draws a glyph `size` units across in the middle of a canvas."""
    return place(width / 2, height / 2, drawing, scale=size / 100)


def shadowed(side, size, *drawings):
    """A square sprite with two frames for each drawing: its shadow, then its face."""
    faces = [centred(side, side, drawing, size) for drawing in drawings]
    return Sprite(side, side, [frame for face in faces for frame in (Shadow(face), face)])


def arrows(width, height, size, with_greyed):

    def pair(colour):
        return [
            centred(width, height, place(0, 0, chevron(colour), mirror=left), size)
            for left in (False, True)
        ]

    right, left = pair(WHITE)
    frames = [right, Shadow(right), left, Shadow(left)]
    return Sprite(width, height, frames + (pair("#808080") if with_greyed else []))


def award_card(emblem):
    return (rect(3, 5, 474, 105, BLACK, 24, opacity=0.3)
            + rect(3.5, 3.5, 473, 102, downward(WHITE, CREAM), 23, stroke=GOLD, stroke_width=3)
            + place(59, 54.5, emblem, scale=0.86))


def panel(x, y, width, height, opacity=0.96):
    return (rect(x + 2, y + 2, width - 4, height - 4, downward(mix(PLUM, VIOLET, 0.14), "#271c3e"),
                 28, opacity=opacity)
            + rect(x + 4, y + 4, width - 8, height - 8, "none", 26, stroke=CREAM, stroke_width=4))


def list_band():
    """Opaque beneath a list's title, then easing out so that rows dissolve into it."""
    solid = 72 / 128
    stops = [(solid + (1 - solid) * i / 8, faded(PLUM, 1 - (i / 8)**2 * (3 - i / 4)))
             for i in range(9)]
    return rect(0, 0, 1366, 128, downward(*stops))


def drifting_boxes():
    chance = random.Random(33)
    for _ in range(33):
        hue = chance.uniform(0.75, 1.45) % 1  # every hue but the cube's blue
        colour = "#" + bytes(round(255 * c) for c in colorsys.hsv_to_rgb(hue, 0.45, 1)).hex()
        side = chance.uniform(16, 42)
        yield rect(24 - side / 2, 24 - side / 2, side, side, colour, side / 4, fill_opacity=0.35,
                   stroke=colour, stroke_opacity=0.6, stroke_width=1.5)


def sprites():
    add = centred(44, 44, plus(), 36)
    emblems = ("", button(trophy, AMBER), button(cube, VIOLET))
    return {
        "menu_gametitle": Sprite(720, 220, [logo.title()]),
        "menu_playgame": shadowed(200, 196, button(play, GREEN)),
        "menu_achievement": shadowed(200, 172, button(trophy, AMBER)),
        "menu_cube2": shadowed(200, 172, button(cube, VIOLET)),
        "menu_settings": shadowed(150, 96, gear()),
        "mainmenu_close": shadowed(96, 62, place(0, 0, plus(), turn=45)),
        "menu_backarrow": shadowed(96, 60, back_arrow()),
        "menu_cube": shadowed(96, 58, cube()),
        "spr_arrow": arrows(80, 120, 100, with_greyed=True),
        "menu_locked": shadowed(52, 42, padlock()),
        "menu_playlevel": shadowed(52, 42, play()),
        "menu_ministars": shadowed(40, 36, earned_star(), empty_star()),
        "pausemenu_stars": shadowed(136, 132, earned_star(), empty_star()),
        "menu_checkboxes": shadowed(44, 41, checkbox(False), checkbox(True)),
        "openexternal": shadowed(40, 34, outside_link()),
        "menu_add": Sprite(44, 44, [add, Shadow(add)]),
        "menu_choose": arrows(36, 44, 38, with_greyed=False),
        "menu_rateup": shadowed(180, 172, button(tick, GREEN)),
        "menu_ratedown": shadowed(180, 172, button(plus, CORAL)),
        "pausemenu_play": shadowed(160, 156, button(play, GREEN)),
        "pausemenu_exit": shadowed(160, 140, button(plus, CORAL)),
        "pausemenu_save": shadowed(160, 140, button(save, AMBER)),
        "pausemenu_replay": shadowed(160, 140, button(replay, AMBER)),
        "pausemenu_cube": shadowed(160, 140, button(cube, VIOLET)),
        "gui_ach_icons": Sprite(480, 112, [award_card(emblem) for emblem in emblems]),
        "gui_skipprompt": Sprite(620, 310, [panel(0, 0, 620, 310)], 2),
        # The list stands whole in the window and hides the level's title behind it, yet leaves
        # the counters beside it clear on a 4:3 window.
        "gui_blocklist":
        Sprite(620, 704, [panel(110, 6, 400, 694, opacity=1), panel(0, 225, 620, 310)], 1.5),
        "achtopfade": Sprite(1366, 128, [list_band()], 1),
        "spr_title_slides": Sprite(520, 160, [logo.plain_title()]),
        "spr_title_boxeseffect": Sprite(48, 48, list(drifting_boxes()), 2),
    }
