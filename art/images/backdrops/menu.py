"""Scraps of board adrift above the clouds at dusk."""

import random

import board
from isometric import box, panelled_cube, project
from palette import PLUM
from svg import group, place

from .scenery import HEIGHT, WIDTH, Ridge, band, cloud, cloud_bank, glow, stars, vignette

_SHADE = "#4a2a66"
_CELL = 12


def island(rows):
    """`.` floor, `u` unstable floor, `=` bridge, `#` block, `o` portal, `*` finish cube."""
    textures = board.textures()
    grounds = {"u": board.unstable_floor(), "=": board.bridge()}
    cells = [(x, y, kind) for y, row in enumerate(rows) for x, kind in enumerate(row)
             if kind != " "]
    ground = pieces = ""
    for x, y, kind in sorted(cells, key=lambda cell: cell[0] + cell[1]):
        x, y = x * _CELL, y * _CELL
        depth = 1.5 if kind == "=" else 4
        sides = board.square(50, "#a5622a" if kind == "=" else "#c9a595")
        ground += box((x, y, -depth / 2), (_CELL, _CELL, depth), grounds.get(kind, board.floor()),
                      _SHADE, sides)
        if kind == "#":
            pieces += panelled_cube((x, y, 5), 9.5, textures["block_frame"], board.block_panel(),
                                    0.8, _SHADE)
        elif kind == "o":
            pieces += panelled_cube((x, y, 5), 9, textures["portal_core"], board.portal_panel(),
                                    0.78, _SHADE)
        elif kind == "*":
            pieces += (glow(*project(x, y, 6), 22, "#ffd76a", 0.7) + box(
                (x, y, 6), (7.5, 7.5, 7.5), board.finish(), "#d9640a"))
    return ground + pieces


def draw():
    chance = random.Random(4)
    return group(
        band(0, HEIGHT, (0.06, PLUM), (0.35, "#4d3070"), (0.6, "#73397a"), (0.8, "#98436f")),
        glow(960, 930, 1100, "#ff7a6b", 0.12, 0.35),
        stars(chance, 260, 640, "#ffe9d0"),
        cloud(90, 400, 1.2, "#7d4486", "#5f3577", opacity=0.6),
        cloud(1820, 345, 1.0, "#74407f", "#563273", True, 0.6),
        cloud_bank(chance, Ridge(640, 760, 860, 890, 860, 770, 630), 46, "#bf5a7e", "#8c3f76"),
        cloud_bank(chance, Ridge(790, 850, 930, 960, 940, 860, 770), 66, "#a24c7e", "#70366f"),
        glow(0, 720, 520, "#ff9a7a", 0.45, 0.5),
        glow(WIDTH, 710, 520, "#ff9a7a", 0.45, 0.5),
        cloud_bank(chance, Ridge(910, 980, 1030, 1050, 1030, 970, 890), 92, "#7e4079", "#4e2c63"),
        # Low in the corners, where no screen has text, also in a window wider than the picture.
        place(150, 850, island(["#.u", "..", "o"]), scale=3.8),
        place(1765, 800, island(["*.", "=", "..#"]), scale=4),
        # Two shades keep grey text legible on the clouds.
        glow(WIDTH / 2, 900, 1050, "#2f1d4d", 0.8, 0.62),
        glow(WIDTH / 2 - 150, 760, 900, "#2f1d4d", 0.5, 0.8),
        vignette(PLUM, 0.35))
