"""The game's name, with the blue cube for its "o", and the window's icon."""

from isometric import project
from palette import BLACK, BLUE, CREAM, DEEP_BLUE, PALE_BLUE, PLUM, WHITE
from svg import between, blur, group, line, mix, place, plump, ring, through

# The letters are single strokes on a baseline at y = 0.
_LETTERS = ("M0 0V-124L58 -44L116 -124V0"
            "M299 0V-82M299 -42C299 -72 319 -86 345 -82"
            "M385 -82L420 0L455 -82"
            "M496 -41L576 -49C574 -73 558 -87 536 -87C510 -87 493 -67 493 -42C493 -13 513 3 538 3"
            "C548 3 557 2 565 -1"
            "M621 -128V-24C621 -8 628 0 642 0")
_WORD_WIDTH = 642
_O_CENTRE = (207, -46)


def hexagon(edge):
    h = edge / 2
    corners = [(-h, -h, h), (h, -h, h), (h, -h, -h), (h, h, -h), (-h, h, -h), (-h, h, h)]
    return through([project(*corner) for corner in corners]) + "Z"


def cube_face(side, edge, share=1.0, lift=0.0):
    """The outline of the top (0), left (1) or right (2) face, or of a smaller panel on it."""
    out, h = edge / 2 + lift, edge * share / 2
    corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
    solids = [((a, b, out), (a, out, b), (out, a, b))[side] for a, b in corners]
    return through([project(*corner) for corner in solids]) + "Z"


def blue_cube(edge):
    """The player's cube as a toy with rounded edges, around the origin."""
    faces = (("#4aabff", "#c9ecff"), (BLUE, PALE_BLUE), ("#1259dd", "#55a5fb"))
    drawing = plump(hexagon(edge * 0.95), DEEP_BLUE, edge * 0.09)
    for side, (body, panel) in enumerate(faces):
        drawing += plump(cube_face(side, edge, 0.84), body, edge * 0.06)
        drawing += plump(cube_face(side, edge, 0.45), mix(body, DEEP_BLUE, 0.55), edge * 0.05)
        drawing += plump(cube_face(side, edge, 0.45, edge * 0.045), panel, edge * 0.05)
    return drawing


def title():
    """For a canvas of 720 x 220."""
    stroke, edge, depth = 26, 61, 8

    def silhouette(colour, grow=0):
        return (line(_LETTERS, colour, stroke + 2 * grow)
                + place(*_O_CENTRE, plump(hexagon(edge), colour, 8 + grow)))

    def extruded(drawing):
        return "".join(place(0, down, drawing) for down in range(depth + 1))

    return place((720 - _WORD_WIDTH) / 2, 166,
                 place(0, depth + 6, silhouette(BLACK, 5), opacity=0.35, filter=blur(4)),
                 extruded(silhouette(PLUM, 5)), extruded(silhouette("#e9a877")),
                 silhouette(between((0, -110), (0, 14), WHITE, WHITE, mix(CREAM, "#ffd9a0", 0.4))),
                 place(*_O_CENTRE, blue_cube(edge)))


def plain_title():
    """For a canvas of 520 x 160."""

    def word(colour):
        return line(_LETTERS, colour, 22) + ring(_O_CENTRE[0], -41, 44, colour, 22)

    return place(29, 126, place(4, 4, word(BLACK)), word(WHITE), scale=0.72)


def icon():
    """For a canvas of 256 x 256."""
    return place(128, 128, group(plump(hexagon(110), WHITE, 16), blue_cube(110)))
