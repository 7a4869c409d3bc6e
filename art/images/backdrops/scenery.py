"""Skies, hills, clouds and plants that several backdrops share."""

from svg import (between, blur, circle, curve_points, downward, ellipse, faded, group, inside,
                 outward, path, place, plump, polygon, rect, through)

WIDTH, HEIGHT = 1920, 1080


def band(top, bottom, *stops):
    return rect(0, top, WIDTH, bottom - top, downward(*stops))


def glow(x, y, radius, colour, strength, squash=1):
    stops = [faded(colour, strength * (1 - i / 8)**2) for i in range(9)]
    return ellipse(x, y, radius, radius * squash, outward(*stops))


def sun(x, y, radius, colour):
    halos = "".join(circle(x, y, radius * size, colour, opacity=0.11) for size in (1.45, 2.05))
    return glow(x, y, radius * 7, colour, 0.35) + halos + circle(x, y, radius, colour)


def mist(y, depth, colour, strength):
    profile = (0, 0.15, 0.5, 0.85, 1, 0.85, 0.5, 0.15, 0)
    return band(y - depth, y + depth, *(faded(colour, strength * share) for share in profile))


def vignette(colour, strength):
    shading = outward((0.45, faded(colour, 0)), (0.7, faded(colour, strength * 0.3)),
                      faded(colour, strength))
    return ellipse(WIDTH / 2, HEIGHT / 2, WIDTH * 0.72, HEIGHT * 0.78, shading)


class Ridge:
    """Land beneath a smooth skyline, given as heights at even steps across the picture."""

    def __init__(self, *heights):
        step = (WIDTH + 80) / (len(heights) - 1)
        self.points = curve_points([(i * step - 40, y) for i, y in enumerate(heights)], 32)
        self.outline = through(self.points) + f"h200V{HEIGHT + 400}H-240V{heights[0]}Z"

    def at(self, x):
        return min(self.points, key=lambda point: abs(point[0] - x))[1]

    def fill(self, crest, foot, depth=260):
        top = min(y for _, y in self.points)
        return path(self.outline, between((0, top), (0, top + depth), crest, foot))


def sideways(chance, reach):
    """An x within `reach` of the left or the right edge."""
    x = chance.uniform(-20, reach)
    return x if chance.random() < 0.5 else WIDTH - x


def stars(chance, count, bottom, colour):
    drawing = ""
    for i in range(count):
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, bottom)
        clear_of_text = min(1, 0.25 + (abs(x - WIDTH / 2) / 800)**3)
        opacity = chance.uniform(0.4, 1) * clear_of_text * (1 - (y / bottom)**2)
        if i % 14 == 0:
            shape = path("M0 -9Q1 -1 9 0Q1 1 0 9Q-1 1 -9 0Q-1 -1 0 -9Z", colour)
            drawing += place(x, y, shape, scale=chance.uniform(0.7, 1.3), opacity=opacity)
        else:
            drawing += circle(x, y, chance.uniform(0.9, 2.2), colour, opacity=opacity)
    return drawing


def cloud(x, y, scale, light, shade, mirror=False, opacity=1):
    outline = ("M-150 0A26 26 0 0 1 -132 -44A44 44 0 0 1 -66 -66A62 62 0 0 1 50 -76"
               "A42 42 0 0 1 112 -44A30 30 0 0 1 152 -26A14 14 0 0 1 156 0Z")
    return place(x, y, path(outline, downward(light, shade)), scale=scale, mirror=mirror,
                 opacity=opacity)


def cloud_bank(chance, ridge, puff, light, shade):
    """A wall of cloud whose billows, about `puff` high, follow a ridge."""
    billows, x = "", -40
    while x < WIDTH + 100:
        high = puff * chance.choice((0.5, 0.7, 1, 1.35)) * (0.7 + 0.5 * abs(2 * x / WIDTH - 1))
        wide = high * 1.45
        billows += (f"M{x - wide:.1f} {ridge.at(x) + puff * 0.55:.1f}"
                    f"a{wide:.1f} {high:.1f} 0 0 1 {2 * wide:.1f} 0V{HEIGHT}h{-2 * wide:.1f}Z")
        x += wide * chance.uniform(0.9, 1.25)
    depths = place(0, puff * 0.55, path(ridge.outline, shade), filter=blur(puff * 0.55))
    return group(rect(0, 0, WIDTH, HEIGHT, light), depths, clip_path=inside(billows))


def pine(x, y, height, colour, shade=None):
    tiers = ((100, 66, 13), (82, 46, 19), (62, 26, 25), (42, 8, 30))
    whole = "".join(f"M0 {-top}L{half} {-foot}H{-half}Z" for top, foot, half in tiers)
    drawing = rect(-3, -10, 6, 22, shade or colour) + plump(whole, colour, 1.2)
    if shade:
        drawing += plump("".join(f"M1 {2 - top}L{half} {-foot}H1Z" for top, foot, half in tiers),
                         shade, 1.2)
    return place(x, y, drawing, scale=height / 100)


def grass(chance, x, y, height, colour, blades=5):
    drawing = ""
    for i in range(blades):
        lean = (i - (blades - 1) / 2) * 15 + chance.uniform(-8, 8)
        tall = chance.uniform(65, 100)
        drawing += path(
            f"M-5 0Q{lean * 0.1 - 5:.1f} {-tall * 0.6:.1f} {lean:.1f} {-tall:.1f}"
            f"Q{lean * 0.2 + 4:.1f} {-tall * 0.5:.1f} 5 0Z", colour)
    return place(x, y, drawing, scale=height / 100)


def bird(x, y, scale, colour):
    wings = "M-20 -4Q-8 -12 0 0Q8 -14 21 -8Q9 -8 0 5Q-8 -6 -20 -4Z"
    return place(x, y, path(wings, colour), scale=scale)


def peak(chance, x, foot, half, height, light, shade, snow=None):
    """A faceted mountain lit from the left; `snow` is the (light, shade) of its cap."""

    def edge(spread, wobble):
        return [(x + half * (spread * t + chance.uniform(-wobble, wobble) *
                             (t > 0)), foot - height * (1 - t)) for t in (0, 0.22, 0.42, 0.66, 1)]

    left, spine, right = edge(-1, 0.06), edge(0.15, 0.13), edge(1, 0.06)
    whole, dark = left[::-1] + right, spine[::-1] + right
    drawing = polygon(whole, light) + polygon(dark, shade)
    if snow:
        hem = [(x + half * i / 9, foot - height * (0.56 + (-1)**i * chance.uniform(0.02, 0.09)))
               for i in range(-9, 10)]
        cap = through([(x - half, foot - height), *hem, (x + half, foot - height)]) + "Z"
        drawing += group(polygon(whole, snow[0]), polygon(dark, snow[1]), clip_path=inside(cap))
    return drawing


def ripples(chance, count, horizon, colour, strength):
    """Glints on water, larger towards the viewer."""
    drawing = ""
    for _ in range(count):
        near = chance.random()**1.8
        length = (24 + 150 * near) * chance.uniform(0.5, 1.3)
        drawing += ellipse(chance.uniform(0, WIDTH), horizon + 6 + near * (HEIGHT - horizon),
                           length / 2, 1 + 2.6 * near, colour,
                           opacity=strength * chance.uniform(0.4, 1))
    return drawing
