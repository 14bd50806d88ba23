"""The wood of the second level and the wolf's cave: parallax layers (1920 px wide and seamless
sideways, as the park's) and a few props to stand on the ground.
"""

import math

from svgkit import Doc, circle, ellipse, path, poly_d, polygon, rect, darken, lighten
from backgrounds import W, ridge, wrapped
import catalog

SECTION = "The wood and the wolf's cave"


def wood_sky():
    d = Doc(W, 1080)
    fill = d.linear([(0, "#3f7f6a"), (0.5, "#86c2a2"), (1, "#e8f3d2")])
    d.add(rect(0, 0, W, 1080, 0, fill))
    # shafts of light falling through the canopy
    for x, w in ((220, 90), (700, 140), (1180, 70), (1560, 120)):
        d.add(polygon([(x, 0), (x + w, 0), (x + w * 2.4, 1080), (x + w * 1.4, 1080)],
                      "#fff8d8", opacity=0.12))
    return d


def leaf_cluster(cx, cy, s, tone):
    blobs = [(-50, 0, 42), (-10, -22, 52), (38, -6, 44), (8, 20, 40), (-34, 24, 30)]
    out = "".join(circle(cx + x * s, cy + y * s, (r + 4) * s, darken(tone, 0.3))
                  for x, y, r in blobs)
    out += "".join(circle(cx + x * s, cy + y * s, r * s, tone) for x, y, r in blobs)
    out += circle(cx - 14 * s, cy - 34 * s, 16 * s, lighten(tone, 0.25), opacity=0.8)
    return out


def wood_canopy():
    """The leaves overhead, hanging down from the top edge."""
    d = Doc(W, 600)
    top = ridge(150, [(3, 30, 0.4), (7, 18, 1.3), (11, 9, 2.2)])
    d.add(path(poly_d([(0, 0), (W, 0)] + list(reversed(top))), "#2f6a3e"))
    for i, x in enumerate(range(80, W, 170)):
        y = 140 + 40 * math.sin(2 * math.pi * 5 * x / W)
        tone = ("#3f8a4a", "#357a41", "#4a9a52")[i % 3]
        d.add(wrapped(x, 100, lambda xx, y=y, tone=tone: leaf_cluster(xx, y, 1.0, tone)))
    # vines
    for x in (300, 860, 1420):
        d.add(path("M%d 120 Q%d 260 %d 380" % (x, x + 30, x - 10), None, "#2c5a30", 6))
        d.add(ellipse(x - 10, 385, 14, 8, "#4a9a52"))
    return d


def pine(x, base, s, tone):
    trunk = rect(x - 8 * s, base - 60 * s, 16 * s, 62 * s, 4 * s, "#5a3b2a")
    tiers = []
    for i, (w, h) in enumerate(((110, 120), (90, 110), (66, 100), (40, 80))):
        y = base - 40 * s - i * 70 * s
        tiers.append(polygon([(x - w * s, y), (x + w * s, y), (x, y - h * s)],
                             darken(tone, 0.08 * i)))
    return trunk + "".join(tiers)


def wood_far():
    h = 600
    d = Doc(W, h)
    back = ridge(330, [(2, 30, 0.7), (5, 20, 1.9), (9, 8, 0.2)])
    d.add(path(poly_d(back + [(W, h), (0, h)]), "#6fa88a"))
    for i, x in enumerate(range(40, W, 120)):
        s = 0.9 + 0.25 * math.sin(i * 1.7)
        d.add(wrapped(x, 120 * s, lambda xx, s=s: pine(xx, 470, s, "#5b9479")))
    d.add(rect(0, 470, W, h - 470, 0, "#5b9479"))
    return d


def oak(x, base, s):
    out = [rect(x - 20 * s, base - 330 * s, 40 * s, 334 * s, 10 * s, "#6b4630", "#4a2e1e", 3),
           rect(x - 10 * s, base - 300 * s, 8 * s, 280 * s, 4 * s, "#80573c")]
    out.append(leaf_cluster(x, base - 360 * s, 1.7 * s, "#3f8a4a"))
    out.append(leaf_cluster(x - 70 * s, base - 300 * s, 1.1 * s, "#4a9a52"))
    out.append(leaf_cluster(x + 70 * s, base - 310 * s, 1.2 * s, "#357a41"))
    return "".join(out)


def wood_near():
    h = 600
    d = Doc(W, h)
    ground = 560
    for x, s in ((160, 1.0), (640, 1.15), (1100, 0.9), (1560, 1.05)):
        d.add(wrapped(x, 230 * s, lambda xx, s=s: oak(xx, ground, s)))
    for x in (400, 880, 1330, 1800):
        d.add(wrapped(x, 100, lambda xx: fern_shape(xx, ground + 4, 1.2, "#4f9a48")))
    strip = ridge(ground, [(6, 4, 0.0), (12, 2, 1.0)])
    d.add(path(poly_d(strip + [(W, h), (0, h)]), "#3f7f3a"))
    d.add(path(poly_d(strip, closed=False), None, "#6cb85a", 4))
    return d


def fern_shape(x, base, s, tone):
    out = []
    for ang in (-60, -35, -12, 12, 35, 60):
        a = math.radians(ang - 90)
        tip = (x + math.cos(a) * 70 * s, base + math.sin(a) * 70 * s)
        mid = (x + math.cos(a) * 35 * s - 10 * s * math.sin(a), base + math.sin(a) * 35 * s)
        out.append(path("M%g %g Q%g %g %g %g" % (x, base, mid[0], mid[1], tip[0], tip[1]),
                        None, tone, 9 * s))
    return "".join(out)


def cave_back():
    d = Doc(W, 1080)
    fill = d.linear([(0, "#1b1622"), (0.6, "#2e2635"), (1, "#3b3140")])
    d.add(rect(0, 0, W, 1080, 0, fill))
    # hanging stalactites along the roof
    for x in range(30, W, 90):
        h = 80 + 60 * (1 + math.sin(x * 0.05)) / 2
        d.add(wrapped(x, 30, lambda xx, h=h: polygon(
            [(xx - 26, 0), (xx + 26, 0), (xx, h)], "#2a2230")))
    # glowing crystals and a faint light from the mouth
    for x, y in ((260, 520), (980, 610), (1500, 480)):
        d.add(polygon([(x, y), (x + 16, y - 50), (x + 32, y)], "#7fd4e8", opacity=0.7))
        d.add(circle(x + 16, y - 20, 46, "#7fd4e8", opacity=0.08))
    return d


def cave_rocks():
    h = 600
    d = Doc(W, h)
    back = ridge(300, [(2, 50, 0.3), (5, 30, 1.4), (11, 10, 2.5)])
    d.add(path(poly_d(back + [(W, h), (0, h)]), "#3e3446"))
    front = ridge(420, [(3, 40, 2.0), (7, 18, 0.6)])
    d.add(path(poly_d(front + [(W, h), (0, h)]), "#4a3f52"))
    d.add(path(poly_d(front, closed=False), None, "#5e5266", 5))
    return d


def mushroom(cap):
    d = Doc(60, 60)
    d.add(rect(24, 30, 12, 30, 5, "#f3e6cf", "#b8a586", 3))
    d.add(path("M6 34 Q30 -2 54 34 Z", cap, darken(cap, 0.35), 3))
    for x, y, r in ((20, 22, 4), (34, 16, 3.5), (42, 27, 3)):
        d.add(circle(x, y, r, "#ffffff", opacity=0.9))
    return d


def fern():
    d = Doc(100, 70)
    d.add(fern_shape(50, 70, 0.9, "#4f9a48"))
    d.add(fern_shape(50, 70, 0.6, "#6cb85a"))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save(SECTION, rel, doc, desc, **kw)

    save("background/wood_sky", wood_sky(), "the wood's green light, the farthest layer")
    save("background/wood_canopy", wood_canopy(), "leaves and vines hanging from above")
    save("background/wood_far", wood_far(), "far pines; opaque down to its bottom edge",
         pivot=(0.5, 0))
    save("background/wood_near", wood_near(), "near oaks and ferns on a moss strip",
         pivot=(0.5, 0))
    save("background/cave_back", cave_back(), "the cave's dark with stalactites and crystals")
    save("background/cave_rocks", cave_rocks(), "rock ridges inside the cave", pivot=(0.5, 0))
    save("wood/mushroom_red", mushroom("#e0483a"), "a red toadstool", pivot=(0.5, 0))
    save("wood/mushroom_brown", mushroom("#b0763e"), "a brown mushroom", pivot=(0.5, 0))
    save("wood/fern", fern(), "a small fern", pivot=(0.5, 0))


if __name__ == "__main__":
    build()
