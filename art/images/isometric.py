"""Boxes seen from a corner and dressed in the board's textures, for the logo and the menu."""

import math

import board
from svg import group, rect

_ACROSS = math.cos(math.radians(30))


def project(x, y, z):
    """x runs to the lower right, y to the lower left and z up."""
    return (x - y) * _ACROSS, (x + y) / 2 - z


def _face(texture, centre, u, v, shade, darkness):
    axes = [value / board.SIDE for axis in (u, v) for value in project(*axis)]
    matrix = " ".join(f"{value:.4f}" for value in (*axes, *project(*centre)))
    return group(texture, rect(-50, -50, 100, 100, shade, opacity=darkness),
                 transform=f"matrix({matrix})")


def box(centre, size, texture, shade, sides=None):
    """The three faces in view. `shade` darkens the two upright ones, which may have `sides`."""
    (x, y, z), (long, wide, high) = centre, size
    sides = sides or texture
    return (_face(sides, (x, y + wide / 2, z), (long, 0, 0), (0, 0, -high), shade, 0.2)
            + _face(sides, (x + long / 2, y, z), (0, -wide, 0),
                    (0, 0, -high), shade, 0.45) + _face(texture, (x, y, z + high / 2), (long, 0, 0),
                                                        (0, wide, 0), shade, 0))


def panelled_cube(centre, edge, body, panel, panel_share, shade):
    """A cube with a raised panel on each face."""
    x, y, z = centre
    wide, proud = edge * panel_share, edge * 0.05
    out = (edge + proud) / 2
    return (box(centre, (edge, edge, edge), body, shade) + box(
        (x, y + out, z), (wide, proud, wide), panel, shade) + box(
            (x + out, y, z), (proud, wide, wide), panel, shade) + box(
                (x, y, z + out), (wide, wide, proud), panel, shade))
