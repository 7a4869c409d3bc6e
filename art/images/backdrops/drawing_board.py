"""A draughtsman's desk: a green gridded mat that recedes from the viewer, with tools about it."""

import math

from svg import blur, downward, group, line, path, through

from .scenery import HEIGHT, WIDTH, band, glow, vignette

_CHALK = "#c8f0dc"


def seen(x, y, height=0):
    """Where a point of the desk shows; x runs across from the middle, y away from the viewer."""
    scale = 2300 / (2300 + y)
    return WIDTH / 2 + x * scale, HEIGHT - (y * 0.94 + height) * scale


def on_desk(points, height=0):
    return through([seen(x, y, height) for x, y in points])


def box(left, near, right, far):
    return [(left, near), (right, near), (right, far), (left, far)]


def arc(x, y, radius, start=0, end=360):
    angles = (math.radians(angle) for angle in range(start, end + 1, 3))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


class Tool:
    """Something that lies on the desk, drawn in coordinates of its own."""

    def __init__(self, x, y, turn, thickness):
        self.origin, self.turn, self.thickness = (x, y), math.radians(turn), thickness

    def outline(self, points, height):
        cos, sin = math.cos(self.turn), math.sin(self.turn)
        x, y = self.origin
        return on_desk([(x + a * cos - b * sin, y + a * sin + b * cos) for a, b in points], height)

    def body(self, top, side, *contours):

        def level(height, colour, **attributes):
            outline = "".join(self.outline(contour, height) + "Z" for contour in contours)
            return path(outline, colour, fill_rule="evenodd", **attributes)

        return (level(-7, "#082a26", opacity=0.5, filter=blur(6))
                + "".join(level(height, side)
                          for height in range(self.thickness)) + level(self.thickness, top))

    def paint(self, points, colour):
        return path(self.outline(points, self.thickness) + "Z", colour)

    def mark(self, points, colour, width=2):
        return line(self.outline(points, self.thickness), colour, width)

    def scale(self, start, end, colour):
        return "".join(
            self.mark([(x, 0), (x, 30 if i % 5 == 0 else 16)], colour)
            for i, x in enumerate(range(start, end, 18)))


def ruler(*position):
    tool = Tool(*position, 9)
    return tool.body("#e6b873", "#a87638", box(0, 0, 690, 92), arc(645, 58, 11)) + tool.scale(
        22, 680, "#6e4722")


def set_square(*position):
    tool = Tool(*position, 7)
    return (tool.body("#ef8568", "#ad4c3e", [(0, 0), (540, 0), (0, 330)], [(62, 62), (318, 62),
                                                                           (62, 218)])
            + tool.scale(24, 470, "#8c362e"))


def protractor(*position):
    tool = Tool(*position, 6)
    rays = "".join(
        tool.mark([arc(0, 0, radius, angle, angle)[0] for radius in (188, 162)], "#3f8572")
        for angle in range(10, 180, 10))
    return tool.body("#a9dcc4", "#5da58c", arc(0, 0, 190, 0, 180), arc(0, 38, 96, 0, 180)) + rays


def pencil(x, y, turn, light, dark):
    tool = Tool(x, y, turn, 14)
    return (tool.body("#efd3a4", dark, [(0, 0), (70, -18), (520, -18), (520, 18), (70, 18)])
            + tool.paint(box(70, -18, 460, 18), light) + tool.paint(box(70, -18, 460, -6), dark)
            + tool.paint(box(460, -18, 486, 18), "#d5d8d2")
            + tool.paint(box(486, -18, 520, 18), "#f29aa0") + tool.paint([(0, 0), (26, -7),
                                                                          (26, 7)], "#39323f"))


def note(*position):
    """A scrap of paper with a route worked out on it."""
    tool = Tool(*position, 2)
    grid = "".join(
        tool.mark([(i, 30), (i, 270)], "#c9bd9c") + tool.mark([(30, i), (270, i)], "#c9bd9c")
        for i in range(30, 271, 60))
    return (tool.body("#eee2c2", "#b8aa88", box(0, 0, 300, 300)) + grid
            + tool.mark([(60, 60), (180, 60), (180, 180), (240, 180),
                         (240, 240)], "#d9564a", 5) + tool.paint(arc(60, 60, 14), "#d9564a")
            + tool.paint(box(224, 224, 256, 256), "#eea52a"))


def mat():
    half, near, far = 1320, -60, 1860
    drawing = Tool(0, 0, 0, 0).body(downward("#175649", "#1a6153"), "",
                                    box(-half - 40, near, half + 40, far + 40))
    rules = ([[(x, near), (x, far)] for x in range(-half, half + 1, 60)],
             [[(-half, y), (half, y)] for y in range(far, near - 1, -60)])
    for family in rules:
        for i, rule in enumerate(family):
            bold = i % 4 == 0
            drawing += line(on_desk(rule), _CHALK, 2 if bold else 1.3,
                            opacity=0.15 if bold else 0.07)
    sketches = (arc(-1080, 1020, 200), arc(-1080, 1020, 120), arc(1320, -60, 560,
                                                                  90, 180), [(-1320, 780),
                                                                             (-720, 1380)])
    return drawing + "".join(
        line(on_desk(sketch), _CHALK, 2.2, opacity=0.22) for sketch in sketches)


def desk():
    seams = (line(on_desk([(x, 0), (x, 2400)]), "#4a2c1e", 2.5, opacity=0.4)
             for x in range(-2100, 2101, 280))
    return band(0, HEIGHT, "#6b422b", (0.4, "#8f5c36")) + "".join(seams)


def draw():
    return group(desk(), mat(), glow(700, 420, 1100, "#e8f0a0", 0.1, 0.6),
                 protractor(-1200, 1120, 14), ruler(-745, -40, 109), note(1060, 900, 10),
                 set_square(1010, 40, 80), pencil(1080, 1290, 24, "#ffc531", "#d9921a"),
                 pencil(-700, 20, 160, "#e8605a", "#b03f42"), vignette("#0c2624", 0.4))
