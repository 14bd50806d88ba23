"""The polluted river at the edge of town (the third level): a hazy sky, drifting smog, the
town's roofs and chimneys, the near bank with its factory pipes, and small props for the bank
(reeds, a leaking drum, a jetty post).

The parallax layers are 1920 px wide and seamless sideways, built like the park's (every
outline a sum of sines whose periods divide the width, shapes that cross an edge drawn again
one width over).
"""

import math

from backgrounds import W, ridge, wrapped
from svgkit import Doc, circle, ellipse, path, poly_d, rect, darken, lighten
import catalog


def sky():
    d = Doc(W, 1080)
    fill = d.linear([(0, "#8fa9b8"), (0.5, "#c2c9b0"), (1, "#e6dcb8")])
    d.add(rect(0, 0, W, 1080, 0, fill))
    # a low, tired sun behind the haze
    d.add(circle(1380, 420, 120, "#f4e3a8", opacity=0.55))
    d.add(circle(1380, 420, 80, "#f8ecc0", opacity=0.7))
    d.add(rect(0, 700, W, 380, 0, "#d8cfa8", opacity=0.35))
    return d


def smog_puff(cx, cy, s):
    blobs = [(-70, 8, 36), (-30, -8, 46), (16, -14, 52), (60, 2, 40), (26, 16, 36)]
    return "".join(circle(cx + x * s, cy + y * s, r * s, "#a39e8a", opacity=0.45)
                   for x, y, r in blobs)


def smog():
    d = Doc(W, 600)
    for x, y, s in ((160, 180, 1.1), (600, 300, 0.8), (980, 150, 1.3), (1400, 280, 0.9),
                    (1760, 170, 1.0), (380, 470, 0.6), (1180, 450, 0.7)):
        d.add(wrapped(x, 120 * s, lambda xx, y=y, s=s: smog_puff(xx, y, s)))
    return d


def house(x, base, w, h, roof, wall):
    out = [rect(x, base - h, w, h, 0, wall, darken(wall, 0.25), 3)]
    out.append(path(poly_d([(x - 8, base - h), (x + w / 2, base - h - w * 0.45),
                            (x + w + 8, base - h)]), roof, darken(roof, 0.3), 3))
    for i in range(int(w // 34)):
        out.append(rect(x + 10 + i * 34, base - h + 18, 16, 20, 2, "#f2d98a", opacity=0.8))
    return "".join(out)


def chimney(x, base, h):
    out = [rect(x - 16, base - h, 32, h, 2, "#7b6f66", "#564c45", 3)]
    for k in range(3):
        out.append(rect(x - 16, base - h + 20 + k * 26, 32, 8, 0, "#b85c4a"))
    out.append(circle(x + 8, base - h - 30, 24, "#8d8878", opacity=0.6))
    out.append(circle(x + 24, base - h - 62, 32, "#9c9886", opacity=0.45))
    return "".join(out)


def town_far():
    h = 600
    d = Doc(W, h)
    base = 420
    skyline = ridge(base - 40, [(3, 18, 0.4), (7, 10, 1.2)])
    d.add(path(poly_d(skyline + [(W, h), (0, h)]), "#9aa3a0"))
    roofs = ["#a86a5a", "#8b7d9a", "#7f8f76", "#b08858"]
    walls = ["#c9b8a0", "#b7b9b0", "#cdbfa6", "#bfae98"]
    for i, x in enumerate(range(20, W, 120)):
        w = 80 + (i * 37) % 40
        hh = 60 + (i * 53) % 70
        d.add(wrapped(x, w + 10, lambda xx, w=w, hh=hh, i=i: house(
            xx, base + 10, w, hh, roofs[i % 4], walls[i % 4])))
    for x, hh in ((300, 230), (1010, 280), (1590, 210)):
        d.add(wrapped(x, 60, lambda xx, hh=hh: chimney(xx, base, hh)))
    ground = ridge(base + 20, [(2, 8, 0.0), (5, 4, 1.0)])
    d.add(path(poly_d(ground + [(W, h), (0, h)]), "#8a8f78"))
    return d


def pipe(x, base):
    return (rect(x - 18, base - 120, 36, 124, 4, "#8d9498", "#5e6569", 3) +
            rect(x - 26, base - 130, 52, 16, 4, "#a2aaae", "#5e6569", 3) +
            path("M%g %gq 30 10 34 60" % (x + 10, base - 40), None, "#9bd44a", 10,
                 opacity=0.85))


def bank_near():
    h = 600
    d = Doc(W, h)
    ground = 560
    for i, x in enumerate((150, 610, 1080, 1520, 1850)):
        tone = ("#6b7f52", "#5e7448", "#77895a")[i % 3]
        d.add(wrapped(x, 90, lambda xx, tone=tone: "".join(
            circle(xx + bx, ground + by, r, tone)
            for bx, by, r in ((-50, -30, 40), (-10, -52, 50), (36, -36, 42), (70, -18, 30)))))
    for x in (380, 1290):
        d.add(wrapped(x, 40, lambda xx: pipe(xx, ground)))
    for i, x in enumerate(range(40, W, 96)):
        d.add(wrapped(x, 12, lambda xx, i=i: rect(xx - 4, ground - 70 - (i % 3) * 10, 8,
                                                  80 + (i % 3) * 10, 2, "#7a5b3c",
                                                  "#55402a", 2)))
    d.add(rect(0, ground - 58, W, 6, 0, "#7a5b3c"))
    strip = ridge(ground, [(6, 4, 0.0), (12, 2, 1.0)])
    d.add(path(poly_d(strip + [(W, h), (0, h)]), "#6a7d4c"))
    d.add(path(poly_d(strip, closed=False), None, "#93a868", 4))
    return d


def reeds():
    d = Doc(90, 110)
    for i, (x, hh, lean) in enumerate(((18, 90, -8), (34, 104, 4), (50, 80, 10), (66, 96, -4),
                                       (78, 70, 12))):
        tone = ("#7c8f4a", "#6b7f3f", "#8fa157")[i % 3]
        d.add(path("M%g 110 Q %g %g %g %g" % (x, x + lean / 2, 110 - hh / 2, x + lean,
                                              110 - hh), None, tone, 5))
        if i % 2 == 0:
            d.add(ellipse(x + lean, 110 - hh + 6, 5, 14, "#7a5434", "#4f3520", 2))
    return d


def barrel():
    d = Doc(70, 90)
    d.add(rect(8, 8, 54, 80, 8, "#4f7a8c", "#2f4d5a", 3))
    for y in (22, 70):
        d.add(rect(6, y, 58, 7, 2, "#35596a"))
    # the skull-less warning: a yellow band and a drip of green sludge
    d.add(rect(8, 40, 54, 14, 0, "#e8c23a"))
    d.add(path("M40 8 q 6 14 2 26 q -4 10 4 18", None, "#9bd44a", 6))
    d.add(ellipse(46, 86, 16, 4, "#9bd44a", opacity=0.8))
    return d


def jetty_post():
    d = Doc(40, 120)
    d.add(rect(10, 6, 20, 114, 4, "#8a6440", "#5a3f26", 3))
    d.add(rect(6, 30, 28, 8, 2, "#b7a48a"))
    d.add(ellipse(20, 8, 10, 4, lighten("#8a6440", 0.2)))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save("The polluted river (19.2 units wide backgrounds, seamless sideways; props)",
                     rel, doc, desc, **kw)

    save("background/river/sky", sky(), "hazy sky over the river town, the farthest layer")
    save("background/river/smog", smog(), "drifting smog on a clear background")
    save("background/river/town_far", town_far(),
         "roofs and smoking chimneys of the town; opaque down to its bottom edge",
         pivot=(0.5, 0))
    save("background/river/bank_near", bank_near(),
         "the near bank: scrub, fence posts and pipes leaking green", pivot=(0.5, 0))
    save("river/reeds", reeds(), "a clump of reeds and bulrushes", pivot=(0.5, 0))
    save("river/barrel", barrel(), "a leaking blue drum", pivot=(0.5, 0))
    save("river/jetty_post", jetty_post(), "a jetty post by the water", pivot=(0.5, 0))


if __name__ == "__main__":
    build()
