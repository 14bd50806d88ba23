"""The look of the poisoned farm level ("World 1-4"): its parallax layers (a sickly sky, drifting
poison smog, far fields with silos, near barns and a windmill), the cave's rock, the fence and
the crystals that stand on its ground.

Layers are 1920 px wide and seamless sideways, like the park's (backgrounds.py).
"""

import math

from svgkit import Doc, circle, ellipse, path, poly_d, polygon, rect, darken, lighten
import catalog
from backgrounds import W, ridge, wrapped

SECTION_BG = "Parallax backgrounds (19.2 units wide, seamless sideways)"
SECTION = "Farm level: props and the cave"


def farm_sky():
    d = Doc(W, 1080)
    fill = d.linear([(0, "#7fa7b8"), (0.5, "#b9c9a0"), (1, "#e8e0a8")])
    d.add(rect(0, 0, W, 1080, 0, fill))
    # the poison hangs low: a yellow-green haze over the horizon
    d.add(rect(0, 700, W, 380, 0, "#d8e07a", opacity=0.25))
    d.add(rect(0, 880, W, 200, 0, "#c9d86a", opacity=0.2))
    return d


def smog_puff(cx, cy, s):
    blobs = [(-70, 8, 36), (-30, -12, 46), (16, -18, 52), (60, 2, 40), (28, 20, 34)]
    shade = "".join(circle(cx + x * s, cy + y * s + 8 * s, r * s, "#9fae6a", opacity=0.5)
                    for x, y, r in blobs)
    body = "".join(circle(cx + x * s, cy + y * s, r * s, "#c6d38a", opacity=0.7)
                   for x, y, r in blobs)
    return shade + body


def farm_smog():
    d = Doc(W, 600)
    for x, y, s in ((180, 170, 1.1), (560, 320, 0.75), (900, 140, 1.3), (1310, 290, 0.9),
                    (1640, 150, 1.0), (1860, 430, 0.6), (400, 480, 0.55), (1100, 460, 0.6)):
        d.add(wrapped(x, 120 * s, lambda xx, y=y, s=s: smog_puff(xx, y, s)))
    return d


def silo(x, base, s):
    body = rect(x - 34 * s, base - 220 * s, 68 * s, 222 * s, 6 * s, "#b7a98f", "#8d8170", 3)
    dome = ellipse(x, base - 220 * s, 34 * s, 26 * s, "#9c9282", "#7e7566", 3)
    bands = "".join(rect(x - 34 * s, base - (60 + 50 * i) * s, 68 * s, 6 * s, 0, "#a39680")
                    for i in range(3))
    return body + bands + dome


def farm_fields():
    h = 600
    d = Doc(W, h)
    terms = [(1, 30, 0.6), (3, 36, 1.4), (6, 14, 0.2)]
    back = ridge(330, terms)
    d.add(path(poly_d(back + [(W, h), (0, h)]), "#b4b87c"))
    for x, s in ((260, 0.8), (330, 0.65), (1180, 0.9)):
        y = 330 + sum(a * math.sin(2 * math.pi * k * x / W + ph) for k, a, ph in terms)
        d.add(wrapped(x, 40 * s, lambda xx, y=y, s=s: silo(xx, y + 10, s)))
    front = ridge(420, [(2, 34, 2.2), (4, 22, 0.4), (7, 10, 1.2)])
    d.add(path(poly_d(front + [(W, h), (0, h)]), "#a4a865"))
    # crop rows, wilted brown where the poison fell
    for i, (base, tone) in enumerate(((470, "#8e9a52"), (510, "#97824a"), (550, "#86934c"))):
        row = ridge(base, [(2, 26 - 4 * i, 2.0 + i), (5, 10, 0.7)])
        d.add(path(poly_d(row + [(W, h), (0, h)]), tone, opacity=0.9))
    return d


def barn(x, base, s):
    wall = rect(x - 110 * s, base - 150 * s, 220 * s, 152 * s, 0, "#b5473a", "#7e2f26", 4)
    roof = polygon([(x - 128 * s, base - 146 * s), (x, base - 240 * s),
                    (x + 128 * s, base - 146 * s)], "#6d3b2f", "#4a261e", 4)
    door = rect(x - 40 * s, base - 96 * s, 80 * s, 98 * s, 0, "#8e352b", "#f1e3c8", 4)
    cross = (path(f"M{x - 40 * s} {base - 96 * s} L{x + 40 * s} {base}", None, "#f1e3c8", 4) +
             path(f"M{x + 40 * s} {base - 96 * s} L{x - 40 * s} {base}", None, "#f1e3c8", 4))
    loft = rect(x - 18 * s, base - 196 * s, 36 * s, 30 * s, 0, "#3b2420", "#f1e3c8", 3)
    return wall + roof + door + cross + loft


def windmill(x, base, s):
    tower = polygon([(x - 26 * s, base), (x - 12 * s, base - 230 * s),
                     (x + 12 * s, base - 230 * s), (x + 26 * s, base)], "#8a8f96", "#5d6167", 3)
    hub = (x, base - 232 * s)
    blades = ""
    for k in range(6):
        a = math.radians(k * 60 + 15)
        ex, ey = hub[0] + 96 * s * math.cos(a), hub[1] + 96 * s * math.sin(a)
        blades += path(f"M{hub[0]:.1f} {hub[1]:.1f} L{ex:.1f} {ey:.1f}", None, "#c9ccd0", 10 * s)
    return tower + blades + circle(hub[0], hub[1], 12 * s, "#5d6167")


def hay(x, base, s):
    return (ellipse(x, base - 34 * s, 54 * s, 36 * s, "#d9b85a", "#a98a3a", 3) +
            path(f"M{x - 40 * s} {base - 40 * s} Q{x} {base - 56 * s} {x + 40 * s} {base - 40 * s}",
                 None, "#b8973f", 3))


def farm_barns():
    h = 600
    d = Doc(W, h)
    ground = 560
    for x, s in ((260, 1.0), (1240, 0.85)):
        d.add(wrapped(x, 130 * s, lambda xx, s=s: barn(xx, ground, s)))
    for x, s in ((720, 1.0), (1700, 0.8)):
        d.add(wrapped(x, 100 * s, lambda xx, s=s: windmill(xx, ground, s)))
    for x, s in ((480, 0.9), (560, 0.7), (980, 1.0), (1500, 0.85), (1880, 0.75)):
        d.add(wrapped(x, 60 * s, lambda xx, s=s: hay(xx, ground + 4, s)))
    strip = ridge(ground, [(6, 4, 0.0), (12, 2, 1.0)])
    d.add(path(poly_d(strip + [(W, h), (0, h)]), "#8a9a48"))
    d.add(path(poly_d(strip, closed=False), None, "#b3c268", 4))
    return d


def cave_rock():
    # One 2 x 2 tile of rock: drawn grey, the level tints it darker or lighter.
    d = Doc(200, 200)
    d.add(rect(0, 0, 200, 200, 0, "#ffffff"))
    for x, y, rx, ry, t in ((40, 50, 34, 22, 0.18), (140, 36, 40, 24, 0.12),
                            (100, 120, 46, 28, 0.2), (30, 160, 30, 22, 0.1),
                            (170, 150, 30, 26, 0.16)):
        d.add(ellipse(x, y, rx, ry, darken("#ffffff", t)))
        d.add(ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.4, ry * 0.3, lighten("#e6e6e6", 0.5)))
    return d


def fence():
    d = Doc(120, 80)
    for x in (14, 60, 106):
        d.add(rect(x - 6, 10, 12, 70, 3, "#a47a4c", "#6f5030", 3))
    for y in (26, 52):
        d.add(rect(2, y, 116, 10, 3, "#b88a58", "#6f5030", 3))
    return d


def crystal():
    d = Doc(80, 70)
    for pts, tone in ((((14, 70), (24, 20), (34, 70)), "#6fd0c8"),
                      (((28, 70), (42, 4), (56, 70)), "#8ee6dc"),
                      (((50, 70), (60, 30), (70, 70)), "#5bbcb4")):
        d.add(polygon(list(pts), tone, darken(tone, 0.35), 3))
    d.add(path("M40 20 L42 60", None, "#e9fffb", 3, opacity=0.8))
    return d


def build():
    def bg(rel, doc, desc, **kw):
        catalog.save(SECTION_BG, rel, doc, desc, **kw)

    bg("background/farm_sky", farm_sky(), "the farm's sickly sky, yellow haze low down")
    bg("background/farm_smog", farm_smog(), "drifting poison smog on a clear background")
    bg("background/farm_fields", farm_fields(),
       "far fields, wilted crop rows and silos; opaque down to its bottom edge", pivot=(0.5, 0))
    bg("background/farm_barns", farm_barns(), "near barns, windmills and hay bales on a strip",
       pivot=(0.5, 0))
    catalog.save(SECTION, "farm/cave_rock", cave_rock(),
                 "a 2 x 2 tile of cave rock, drawn light grey to be tinted")
    catalog.save(SECTION, "farm/fence", fence(), "a wooden farm fence", pivot=(0.5, 0))
    catalog.save(SECTION, "farm/cave_crystal", crystal(), "a cluster of cave crystals",
                 pivot=(0.5, 0))


if __name__ == "__main__":
    build()
