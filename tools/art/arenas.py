"""Parallax layers of the three world-2 arenas, 1920 px wide and seamless sideways like the
park's: the quarry at dusk (the brute), the sunken ruins at night (the thrower) and the storm
cliffs (the flyer). Each arena has a sky, a far layer and a near layer.
"""

import math

from svgkit import Doc, circle, path, poly_d, polygon, rect, darken, lighten
import catalog
from backgrounds import W, ridge, wrapped


def sky(stops, glow=None, stars=0, seed=1):
    d = Doc(W, 1080)
    d.add(rect(0, 0, W, 1080, 0, d.linear(stops)))
    if glow:
        cx, cy, r, colour = glow
        for k, o in ((1.0, 0.5), (1.8, 0.18), (2.8, 0.08)):
            d.add(wrapped(cx, r * k, lambda x, k=k, o=o: circle(x, cy, r * k, colour, opacity=o)))
        d.add(circle(cx, cy, r * 0.7, lighten(colour, 0.5)))
    # stars placed by a fixed arithmetic walk, so the picture is the same on every run
    x, y = 97 * seed, 53 * seed
    for i in range(stars):
        x = (x + 739) % W
        y = (y + 311) % 560
        d.add(circle(x, y + 20, 2.5 + (i % 3), "#ffffff", opacity=0.35 + 0.15 * (i % 4)))
    return d


def band(d, base, terms, fill, rim=None, h=600):
    top = ridge(base, terms)
    d.add(path(poly_d(top + [(W, h), (0, h)]), fill))
    if rim:
        d.add(path(poly_d(top, closed=False), None, rim, 5, opacity=0.8))


# ---- the quarry: mesas and a crane at dusk

def quarry_far():
    d = Doc(W, 600)
    band(d, 260, [(1, 30, 0.5), (2, 40, 2.0), (5, 18, 1.0)], "#b5635a", "#d9897a")
    # flat-topped mesas
    for x, w, hgt in ((220, 300, 170), (900, 380, 210), (1500, 260, 150)):
        d.add(wrapped(x, w, lambda xx, w=w, hgt=hgt: polygon(
            [(xx - w / 2, 420), (xx - w / 2 + 50, 420 - hgt), (xx + w / 2 - 40, 420 - hgt),
             (xx + w / 2, 420)], "#9a4f4f")))
    band(d, 420, [(2, 26, 1.3), (3, 20, 0.4), (7, 8, 2.2)], "#7d3f48", "#a05a5c")
    return d


def quarry_near():
    d = Doc(W, 600)
    # stacked stone terraces and crates on the quarry floor
    band(d, 430, [(3, 28, 0.7), (6, 14, 2.1)], "#6a4a3e", "#8c6652")
    for x in range(80, W, 240):
        d.add(wrapped(x, 70, lambda xx: rect(xx - 60, 470, 120, 70, 6, "#8a5a3a", "#5e3a22", 4)))
        d.add(wrapped(x, 70, lambda xx: rect(xx - 50, 490, 100, 10, 3, "#a8744c")))
    # a crane's lattice arm
    for x in (520, 1480):
        d.add(wrapped(x, 300, lambda xx: rect(xx - 10, 180, 20, 380, 4, "#3d2b2b")))
        d.add(wrapped(x, 300, lambda xx: rect(xx - 10, 170, 300, 16, 4, "#3d2b2b")))
        d.add(wrapped(x, 300, lambda xx: rect(xx + 270, 186, 4, 120, 0, "#2a1d1d")))
    band(d, 545, [(6, 6, 0.0), (12, 3, 1.0)], "#4e342c", "#7a5446")
    return d


# ---- the sunken ruins: broken columns under a green moon

def column(x, base, hgt, colour):
    out = [rect(x - 34, base - hgt, 68, hgt, 4, colour, darken(colour, 0.35), 4),
           rect(x - 46, base - hgt - 22, 92, 24, 4, lighten(colour, 0.15), darken(colour, 0.35), 4)]
    for k in (-18, 0, 18):
        out.append(rect(x + k - 3, base - hgt + 10, 6, hgt - 20, 3, darken(colour, 0.15)))
    return "".join(out)


def ruins_far():
    d = Doc(W, 600)
    band(d, 300, [(1, 24, 0.2), (3, 30, 1.4), (6, 12, 2.6)], "#2f5a63", "#467a80")
    for x, hgt in ((150, 200), (420, 150), (760, 230), (1120, 120), (1380, 210), (1700, 170)):
        d.add(wrapped(x, 50, lambda xx, hgt=hgt: column(xx, 440, hgt, "#3f6f74")))
    band(d, 440, [(2, 18, 1.0), (5, 12, 0.3)], "#234850", "#35636a")
    return d


def ruins_near():
    d = Doc(W, 600)
    band(d, 470, [(2, 20, 0.3), (5, 10, 1.9)], "#1f3b3f", "#2f5a5e")
    for x, hgt in ((260, 260), (980, 180), (1600, 300)):
        d.add(wrapped(x, 50, lambda xx, hgt=hgt: column(xx, 560, hgt, "#4f7f7a")))
    # hanging vines
    for x in range(60, W, 130):
        d.add(wrapped(x, 20, lambda xx: rect(xx - 4, 300 + (xx % 7) * 10, 8, 200, 4, "#3f8f5c",
                                            opacity=0.8)))
    band(d, 560, [(6, 5, 0.0), (12, 3, 1.0)], "#183034", "#2a4e50")
    return d


# ---- the storm cliffs: spires and lightning

def spire(x, base, w, hgt, colour):
    return polygon([(x - w / 2, base), (x - w / 6, base - hgt), (x + w / 8, base - hgt + 30),
                    (x + w / 2, base)], colour, darken(colour, 0.3), 4)


def cliffs_far():
    d = Doc(W, 600)
    for x, w, hgt in ((120, 180, 300), (430, 140, 220), (700, 220, 340), (1050, 160, 260),
                      (1330, 200, 320), (1650, 150, 240)):
        d.add(wrapped(x, w, lambda xx, w=w, hgt=hgt: spire(xx, 460, w, hgt, "#5a4c7a")))
    # a frozen bolt of lightning
    d.add(path("M1190 40 L1150 150 L1185 150 L1130 280 L1220 130 L1180 130 L1230 40 Z",
               "#fff5b0", opacity=0.7))
    band(d, 450, [(2, 22, 0.6), (4, 14, 2.0)], "#43385f", "#5f5285")
    return d


def cliffs_near():
    d = Doc(W, 600)
    for x, w, hgt in ((300, 260, 380), (1000, 300, 300), (1650, 240, 420)):
        d.add(wrapped(x, w, lambda xx, w=w, hgt=hgt: spire(xx, 560, w, hgt, "#3a3150")))
    # wind streaks
    for i, y in enumerate((140, 230, 330)):
        for x in range(100 + 90 * i, W, 520):
            d.add(wrapped(x, 120, lambda xx, y=y: rect(xx - 110, y, 220, 8, 4, "#ffffff",
                                                       opacity=0.18)))
    band(d, 555, [(6, 6, 0.0), (12, 3, 1.0)], "#2c2540", "#4a3f66")
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save("World 2 arena backgrounds (19.2 units wide, seamless sideways)", rel,
                     doc, desc, **kw)

    save("background/arena_quarry_sky",
         sky([(0, "#3b2f5c"), (0.5, "#c8606a"), (1, "#ffc07a")], glow=(1400, 760, 90, "#ffb060")),
         "quarry at dusk: sky with the setting sun")
    save("background/arena_quarry_far", quarry_far(), "quarry mesas; opaque to its bottom",
         pivot=(0.5, 0))
    save("background/arena_quarry_near", quarry_near(), "quarry terraces, crates and cranes",
         pivot=(0.5, 0))
    save("background/arena_ruins_sky",
         sky([(0, "#07151f"), (0.6, "#123a46"), (1, "#2c6a68")], glow=(520, 230, 60, "#c8f0c0"),
             stars=40, seed=3),
         "sunken ruins at night: starry sky with a green moon")
    save("background/arena_ruins_far", ruins_far(), "far broken columns; opaque to its bottom",
         pivot=(0.5, 0))
    save("background/arena_ruins_near", ruins_near(), "near columns and hanging vines",
         pivot=(0.5, 0))
    save("background/arena_cliffs_sky",
         sky([(0, "#1c1630"), (0.55, "#4a3d70"), (1, "#9d8fc0")], stars=18, seed=7),
         "storm cliffs: dark violet storm sky")
    save("background/arena_cliffs_far", cliffs_far(), "far rock spires and a bolt of lightning",
         pivot=(0.5, 0))
    save("background/arena_cliffs_near", cliffs_near(), "near spires in the wind",
         pivot=(0.5, 0))


if __name__ == "__main__":
    build()
