"""Parallax layers for the park, 1920 px wide and seamless sideways.

Every outline is a sum of sines whose periods divide the width, and every shape that crosses
an edge is drawn again one width over, so the right edge runs on into the left edge.
"""

import math

from svgkit import (Doc, circle, ellipse, group, path, poly_d, rect, smooth_closed,
                    translate, lighten, darken, mix)
import catalog

W = 1920


def ridge(base, terms, samples=192):
    """Points of y = base + sum(a * sin(2 pi k x / W + phase)) across the whole width."""
    pts = []
    for i in range(samples + 1):
        x = W * i / samples
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + ph) for k, a, ph in terms)
        pts.append((x, y))
    return pts


def wrapped(x, width, draw):
    """Draws a shape at x and again one width to the side when it crosses an edge."""
    out = [draw(x)]
    if x - width < 0:
        out.append(draw(x + W))
    if x + width > W:
        out.append(draw(x - W))
    return "".join(out)


def sky():
    # 11.2 world units tall at 100 px a unit, the height of its tile in the level: art drawn
    # at its own size lands texel on pixel, a plain copy instead of a stretch every frame
    h = 1120
    d = Doc(W, h)
    fill = d.linear([(0, "#4fb8ec"), (0.55, "#93d8f7"), (1, "#e2f6ff")])
    d.add(rect(0, 0, W, h, 0, fill))
    # faint high bands of haze give the flat gradient some depth
    d.add(rect(0, 664, W, 124, 0, "#ffffff", opacity=0.12))
    d.add(rect(0, 850, W, 270, 0, "#ffffff", opacity=0.18))
    return d


def cloud(cx, cy, s):
    blobs = [(-60, 10, 34), (-26, -10, 44), (18, -20, 50), (58, 0, 38), (30, 18, 34),
             (-20, 20, 30)]
    shadow = "".join(circle(cx + x * s, cy + y * s + 8 * s, r * s, "#b9def2") for x, y, r in blobs)
    body = "".join(circle(cx + x * s, cy + y * s, r * s, "#ffffff") for x, y, r in blobs)
    base = rect(cx - 70 * s, cy + 4 * s, 140 * s, 36 * s, 18 * s, "#ffffff")
    shine = circle(cx + 6 * s, cy - 36 * s, 16 * s, "#ffffff")
    return shadow + body + base + shine


def clouds():
    d = Doc(W, 600)
    for x, y, s in ((140, 160, 1.0), (520, 330, 0.7), (860, 120, 1.25), (1270, 280, 0.85),
                    (1600, 140, 1.05), (1880, 420, 0.6), (360, 500, 0.5), (1080, 470, 0.55)):
        d.add(wrapped(x, 110 * s, lambda xx, y=y, s=s: cloud(xx, y, s)))
    return d


def far_hills():
    h = 600
    d = Doc(W, h)
    back = ridge(300, [(1, 40, 0.3), (3, 55, 1.1), (5, 22, 2.0), (8, 10, 0.4)])
    d.add(path(poly_d(back + [(W, h), (0, h)]), "#a9dccb"))
    d.add(path(poly_d(back, closed=False), None, "#c8ecdf", 6, opacity=0.8))
    # lollipop trees on the far ridge, faded by distance
    for x in range(60, W, 160):
        y = 300 + sum(a * math.sin(2 * math.pi * k * x / W + ph)
                      for k, a, ph in [(1, 40, 0.3), (3, 55, 1.1), (5, 22, 2.0), (8, 10, 0.4)])
        d.add(rect(x - 3, y - 30, 6, 34, 3, "#8fbfae"))
        d.add(circle(x, y - 42, 20, "#93c9b3"))
    front = ridge(400, [(2, 46, 2.4), (4, 30, 0.2), (6, 14, 1.6), (9, 8, 3.0)])
    d.add(path(poly_d(front + [(W, h), (0, h)]), "#8ccc9f"))
    d.add(path(poly_d(front, closed=False), None, "#b4e3bf", 6, opacity=0.9))
    # soft field stripes on the near hills
    stripe = ridge(470, [(2, 40, 2.4), (4, 24, 0.2), (7, 10, 1.0)])
    d.add(path(poly_d(stripe + [(W, h), (0, h)]), "#7fc293", opacity=0.8))
    stripe2 = ridge(540, [(2, 30, 2.0), (5, 16, 0.9)])
    d.add(path(poly_d(stripe2 + [(W, h), (0, h)]), "#74b98a", opacity=0.8))
    return d


def tree(x, base, s, tone):
    canopy, dark, light = tone
    out = [rect(x - 9 * s, base - 120 * s, 18 * s, 122 * s, 8 * s, "#8a5a3a", "#5e3a22", 3),
           rect(x - 4 * s, base - 110 * s, 5 * s, 100 * s, 2 * s, "#a8744c")]
    blobs = [(-46, -150, 46), (0, -190, 58), (46, -150, 46), (0, -130, 52), (-24, -176, 40),
             (28, -176, 40)]
    out.append("".join(circle(x + bx * s, base + by * s, (r + 3) * s, darken(canopy, 0.35))
                       for bx, by, r in blobs))
    out.append("".join(circle(x + bx * s, base + by * s, r * s, canopy) for bx, by, r in blobs))
    out.append(circle(x - 6 * s, base - 130 * s, 40 * s, dark, opacity=0.6))
    out.append(circle(x - 18 * s, base - 205 * s, 22 * s, light, opacity=0.8))
    out.append(circle(x + 30 * s, base - 180 * s, 14 * s, light, opacity=0.7))
    return "".join(out)


def bush(x, base, s, tone):
    canopy, dark, light = tone
    blobs = [(-40, -22, 26), (-12, -38, 34), (22, -34, 30), (46, -20, 24), (0, -16, 30)]
    out = ["".join(circle(x + bx * s, base + by * s, (r + 3) * s, darken(canopy, 0.35))
                   for bx, by, r in blobs)]
    out.append("".join(circle(x + bx * s, base + by * s, r * s, canopy) for bx, by, r in blobs))
    out.append(circle(x - 16 * s, base - 50 * s, 12 * s, light, opacity=0.85))
    out.append(rect(x - 64 * s, base - 14 * s, 128 * s, 14 * s, 0, canopy))
    for fx, fy in ((-30, -30), (14, -44), (36, -24)):
        out.append(circle(x + fx * s, base + fy * s, 4.5 * s, "#ffd23f"))
        out.append(circle(x + fx * s, base + fy * s, 2 * s, "#ff8a3d"))
    return "".join(out)


def near_trees():
    h = 600
    d = Doc(W, h)
    tones = [("#5fba3e", "#4da534", "#8fdc62"), ("#4da534", "#3f8f2c", "#7fd35a"),
             ("#6cc644", "#56ad36", "#a4e46e")]
    ground = 560
    for i, (x, s) in enumerate(((120, 1.0), (470, 1.25), (820, 0.9), (1150, 1.15),
                                (1500, 1.0), (1800, 1.3))):
        d.add(wrapped(x, 110 * s, lambda xx, s=s, i=i: tree(xx, ground, s, tones[i % 3])))
    for i, (x, s) in enumerate(((300, 1.0), (640, 0.8), (990, 1.1), (1330, 0.9),
                                (1660, 1.0))):
        d.add(wrapped(x, 70 * s, lambda xx, s=s, i=i: bush(xx, ground + 4, s, tones[(i + 1) % 3])))
    strip = ridge(ground, [(6, 4, 0.0), (12, 2, 1.0)])
    d.add(path(poly_d(strip + [(W, h), (0, h)]), "#56ad36"))
    d.add(path(poly_d(strip, closed=False), None, "#8fdc62", 4))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save("Parallax backgrounds (19.2 units wide, seamless sideways)", rel, doc,
                     desc, **kw)

    save("background/sky", sky(), "sky gradient, the farthest layer")
    save("background/clouds", clouds(), "clouds on a clear background")
    save("background/hills_far", far_hills(),
         "far hills with distant trees; opaque down to its bottom edge", pivot=(0.5, 0))
    save("background/trees_near", near_trees(),
         "near trees and flowering bushes on a grass strip", pivot=(0.5, 0))


if __name__ == "__main__":
    build()
