"""The textures of the board, each on a square from -50 to 50.

Every kind of cell has its own pattern and its own lightness as well as its own hue, so that they
can be told apart without colour. Patterns are bold and mostly four-fold symmetric, because the
camera circles the board and sees far cells at a few dozen pixels.
"""

from palette import DEEP_BLUE, PALE_BLUE, WHITE
from svg import around, circle, line, outward, place, plump, rect, ring, star_outline

SIDE = 100

WOOD, DARK_WOOD = "#dc9445", "#7a431c"
JADE, DARK_JADE, PALE_JADE = "#1fa871", "#0b5c43", "#d6ffe6"
PINK, DARK_PINK = "#f76fa3", "#d9588a"


def square(half, fill, radius=0):
    return rect(-half, -half, 2 * half, 2 * half, fill, radius)


def floor():
    return (square(50, "#9a8a74") + square(47.5, "#e6dac1", 9)
            + square(43.5, outward("#dccfb3", "#d5c6a8"), 6))


def unstable_floor():
    """Loose shards with dark gaps between them."""
    shards = (
        ("M-43 -43H-13L-6 -27L-15 -11L-28 -8L-43 -17Z", "#c2a478"),
        ("M-4 -43H43V-34L26 -24L17 -5L1 -2L-7 -8L3 -27Z", "#b69668"),
        ("M43 -25V18L31 12L25 -2L32 -19Z", "#c6a97e"),
        ("M-43 -8L-29 0L-13 -3L-5 4L-10 16L-26 24L-31 43H-43Z", "#b39263"),
        ("M4 6L17 3L25 18L43 27V43H24L16 27L-1 18Z", "#bf9f72"),
        ("M-7 24L10 32L15 43H-23L-19 30Z", "#a98859"),
    )
    return square(50, "#46311f") + "".join(
        plump(outline, colour, 1.8) for outline, colour in shards)


def planks(half, count):
    pitch = 2 * half / count
    shades = (WOOD, "#e8a658")
    return "".join(
        rect(-half, -half + i * pitch + 1.6, 2 * half, pitch - 3.2, shades[i % 2], 3)
        for i in range(count))


def bridge():
    nails = "".join(circle(x, y, 2.8, DARK_WOOD) for x in (-37, 37) for y in (-36, -12, 12, 36))
    return square(50, DARK_WOOD) + planks(47.5, 4) + nails


def button(dark, light):
    """The round mark that both activators carry: something to press."""
    return circle(0, 0, 29, dark) + circle(0, 0, 23.5, light)


def bridge_activator_top():
    return (square(50, DARK_WOOD) + planks(46, 4) + button(DARK_WOOD, "#fff1d0")
            + circle(0, 0, 13, WOOD))


def door_closed():
    bars = around(4, line("M0 0L44 44", DARK_JADE, 9))
    return (square(50, DARK_JADE) + square(44, outward("#35c78b", JADE), 5) + bars
            + button(DARK_JADE, PALE_JADE) + plump(star_outline(13, 13 / 2**0.5, 4), DARK_JADE, 2))


def block_panel():
    return square(50, "#96909a") + square(44, outward("#8b858f", "#817b86"), 6)


def portal_panel():
    return (square(50, "#9346cf") + circle(0, 0, 38, outward("#260a45", "#7a2fb8"))
            + ring(0, 0, 36, "#f7d9ff", 9) + ring(0, 0, 18, "#e27bff", 8))


def oneuse_frame():
    """Far darker than a door's frame, which is the other open frame on the board, so that the
    two differ also without colour: the bars are too thin for a pattern to show."""
    return square(50, "#b5386f") + square(30, "#c94a80")


def oneuse_solid():
    studs = around(4, rect(3, 3, 42, 42, "#ffa9c5", 7), rect(12, 12, 24, 24, "#ffc6d9", 5))
    return square(50, DARK_PINK) + studs


def restart_panel():
    burst = place(0, 0, plump(star_outline(45, 31, 8), "#380a12", 1), turn=22.5)
    return (square(50, outward("#ff4b38", "#d92626")) + burst
            + line("M-14 -14L14 14M14 -14L-14 14", "#ffe3d0", 11))


def finish():
    """Drawn unlit, so the dark rim is all that shows its edges."""
    return (square(50, "#c96f06") + square(46, "#ffe680", 7)
            + square(41, outward("#ffe14d", "#ffb814"), 5)
            + plump(star_outline(32, 11, 4), "#e88c0a", 5)
            + plump(star_outline(31, 10, 4), WHITE, 2))


def cube():
    """Drawn unlit, so the dark rim is all that shows its edges."""
    return square(50, DEEP_BLUE) + square(46.5, "#146cff", 7) + square(35, "#0f55e0", 4)


def cube_trim():
    """Far lighter than the body, so that the cube reads as a dark cube with bright faces even
    in greyscale, unlike the solid block's grey on grey."""
    return square(50, "#d2eeff") + square(42, outward("#f4fbff", "#86cdff"), 8)


def cursor():
    return square(50, WHITE) + square(42, "#2b2140", 4) + square(38, "#fff3b0", 3)


def textures():
    return {
        "floor": floor(),
        "unstable_floor": unstable_floor(),
        "bridge": bridge(),
        "bridge_activator_top": bridge_activator_top(),
        "bridge_activator_side": square(50, "#a5622a"),
        "door_frame": square(50, "#22b47c") + square(32, "#a6f7d2"),
        "door_closed": door_closed(),
        "door_activator_side": square(50, "#12855c"),
        "block_frame": square(50, "#5a5462"),
        "block_panel": block_panel(),
        "portal_core": square(50, "#d9a6f7"),
        "portal_panel": portal_panel(),
        "oneuse_frame": oneuse_frame(),
        "oneuse_solid": oneuse_solid(),
        "restart_core": square(50, "#4a0e16"),
        "restart_panel": restart_panel(),
        "finish": finish(),
        "cube": cube(),
        "cube_trim": cube_trim(),
        "cursor": cursor(),
    }
