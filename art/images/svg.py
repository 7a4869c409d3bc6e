"""A small vocabulary for writing SVG. Every function returns markup or an attribute's value.

Keyword arguments become attributes, with `_` for `-`. A gradient, blur or clip can be given
directly as an attribute's value: its definition travels with the element that uses it.
"""

import hashlib
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Definition:
    """Something that SVG wants declared under an id and referred to by that id."""

    tag: str
    attributes: str
    content: str

    @property
    def id(self):
        return "d" + hashlib.sha1(repr(self).encode()).hexdigest()[:12]

    def markup(self):
        return f'<{self.tag} id="{self.id}" {self.attributes}>{self.content}</{self.tag}>'


def element(tag, content="", **attributes):
    definitions, written = "", ""
    for name, value in attributes.items():
        if isinstance(value, Definition):
            definitions += f"<defs>{value.markup()}</defs>"
            value = f"url(#{value.id})"
        elif isinstance(value, float):
            value = f"{value:.3f}"
        written += f' {name.replace("_", "-")}="{value}"'
    return f"{definitions}<{tag}{written}>{content}</{tag}>"


def document(width, height, body):
    return element("svg", body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}")


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def place(x, y, *parts, scale=1, turn=0, mirror=False, **attributes):
    """Puts parts that were drawn around the origin at (x, y); `turn` is in degrees, clockwise."""
    across = -scale if mirror else scale
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.4f} {scale:.4f})"
    return group(*parts, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, across, down, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, fill="none", **attributes):
    """A stroke with round ends and corners."""
    return path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def plump(outline, colour, radius, **attributes):
    """A filled shape, grown by `radius` so that its corners are round."""
    return line(outline, colour, 2 * radius, fill=colour, **attributes)


def polygon(points, fill, **attributes):
    return path(through(points) + "Z", fill, **attributes)


def through(points):
    """The outline that joins the points with straight lines."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def curve_points(points, steps=16):
    """A smooth (Catmull-Rom) curve through the points, as many more points."""
    padded = [points[0], *points, points[-1]]
    result = []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            result.append(
                tuple(
                    b
                    + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*corners)))
    return result + [points[-1]]


def star_outline(outer, inner, tips=5):
    corners = []
    for i in range(2 * tips):
        radius, angle = inner if i % 2 else outer, math.pi * i / tips
        corners.append((radius * math.sin(angle), -radius * math.cos(angle)))
    return through(corners) + "Z"


def around(count, *parts):
    """Copies of the parts, turned evenly about the origin."""
    return "".join(place(0, 0, *parts, turn=360 * i / count) for i in range(count))


def _stops(stops):
    """A stop is a colour ("#rrggbb" or "#rrggbbaa"), spaced evenly, or (offset, colour)."""
    markup = ""
    for i, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop)
        opacity = int(colour[7:] or "ff", 16) / 255
        markup += element("stop", offset=offset, stop_color=colour[:7], stop_opacity=opacity)
    return markup


def downward(*stops):
    """A gradient from the top of a shape to its bottom."""
    return Definition("linearGradient", 'x2="0" y2="1"', _stops(stops))


def between(start, end, *stops):
    """A gradient between two points of the drawing."""
    span = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
    return Definition("linearGradient", f'gradientUnits="userSpaceOnUse" {span}', _stops(stops))


def outward(*stops):
    """A gradient from the middle of a shape to its edge."""
    return Definition("radialGradient", "", _stops(stops))


def blur(radius):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return Definition("filter", region, element("feGaussianBlur", stdDeviation=radius))


def inside(outline):
    """A value for `clip_path`."""
    return Definition("clipPath", "", path(outline, "#000000"))


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:7]), bytes.fromhex(second[1:7]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def faded(colour, opacity):
    return f"{colour[:7]}{round(255 * opacity):02x}"
