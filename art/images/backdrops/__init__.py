"""The places behind the menus and the board, one module each.

White and grey text, the board and blind mode's black silhouette all stand in front of them. So
the middle stays quiet and clearly lighter or darker than mid grey, what catches the eye stands at
the sides, and nothing is as blue as the cube.
"""

from . import drawing_board, dunes, embers, fog, forest, glacier, meadow, menu, night, sea
from .scenery import HEIGHT, WIDTH

_THEMES = (meadow, sea, dunes, forest, glacier, embers, night, fog, drawing_board)

SCENES = {"menu_0": menu, **{f"theme_{number}": scene for number, scene in enumerate(_THEMES)}}

__all__ = ["HEIGHT", "SCENES", "WIDTH"]
