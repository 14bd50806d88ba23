"""Pickups, the hero's shot and spray puff, and the plants he cures. Warm accent colours so
they stand out against the greens and blues of the park."""

import math

from svgkit import (Doc, circle, ellipse, group, line, num, path, polygon, rect, rotate,
                    rounded_star, smooth_closed, smooth_open, translate, lighten, darken)
import catalog
from level import paw_print, GOLD, GOLD_DARK, GOLD_LINE

COIN = 64


def coin_frame(ox, width_frac, back):
    cx, cy, r = ox + COIN / 2, COIN / 2, 26
    rx = max(r * width_frac, 4)
    out = []
    if width_frac < 0.3:
        # edge on: a thin band with milled rim
        out.append(rect(cx - rx, cy - r, rx * 2, r * 2, rx, GOLD_DARK, GOLD_LINE, 3))
        out.append(line(cx, cy - r + 5, cx, cy + r - 5, "#ffe590", 2))
        return "".join(out)
    out.append(ellipse(cx + 2 * width_frac, cy, rx, r, GOLD_DARK, GOLD_LINE, 3))
    out.append(ellipse(cx - 1.5 * width_frac, cy, rx - 3, r - 3, GOLD))
    out.append(ellipse(cx - 1.5 * width_frac, cy, (rx - 3) * 0.72, (r - 3) * 0.72, None,
                       GOLD_DARK, 2.2))
    s = width_frac
    if not back:
        prints = paw_print(0, 0, 0.8, GOLD_DARK)
        out.append(group(prints, translate(cx - 1.5 * s, cy + 1) + f" scale({num(s)} 1)"))
    else:
        leaf = "M0 10 Q-12 0 0 -12 Q12 0 0 10Z"
        out.append(group(path(leaf, GOLD_DARK), translate(cx - 1.5 * s, cy) +
                         f" scale({num(s)} 1)"))
    out.append(path(f"M{num(cx - rx * 0.55)} {num(cy - r * 0.55)} Q{num(cx - rx * 0.2)} "
                    f"{num(cy - r * 0.8)} {num(cx + rx * 0.2)} {num(cy - r * 0.78)}", None,
                    "#fff6c8", 3))
    return "".join(out)


def coin_sheet():
    d = Doc(COIN * 4, COIN)
    for i, (w, back) in enumerate(((1.0, False), (0.6, False), (0.15, False), (0.6, True))):
        d.add(coin_frame(COIN * i, w, back))
    return d


def bullet_pack():
    d = Doc(72, 64)
    d.add(ellipse(36, 60, 26, 3.5, "#1d2b1a", opacity=0.2))
    sack = smooth_closed([(14, 24), (24, 18), (48, 18), (58, 24), (64, 44), (56, 58), (36, 60),
                          (16, 58), (8, 44)])
    d.add(path(sack, "#c98a4b", "#6b3e1e", 3))
    d.add(path("M22 20 Q36 12 50 20 L46 12 Q36 6 26 12Z", "#a66a35", "#6b3e1e", 2.6))
    d.add(path("M22 22 Q36 28 50 22", None, "#3fbf5f", 4))
    # a droplet badge: these are the hero's water-seed shots
    d.add(droplet(36, 42, 0.75, "#4fb3ea", "#1d5f8a"))
    for x, y in ((16, 52), (58, 50), (50, 56)):
        d.add(ellipse(x, y, 4, 3, "#7fd35a", "#2f6b22", 1.4))
    return d


def droplet(cx, cy, s, fill, outline):
    d = (f"M{num(cx)} {num(cy - 16 * s)} Q{num(cx + 12 * s)} {num(cy - 2 * s)} "
         f"{num(cx + 11 * s)} {num(cy + 5 * s)} Q{num(cx + 10 * s)} {num(cy + 14 * s)} "
         f"{num(cx)} {num(cy + 14 * s)} Q{num(cx - 10 * s)} {num(cy + 14 * s)} "
         f"{num(cx - 11 * s)} {num(cy + 5 * s)} Q{num(cx - 12 * s)} {num(cy - 2 * s)} "
         f"{num(cx)} {num(cy - 16 * s)}Z")
    return (path(d, fill, outline, 2.6 * max(s, 0.6)) +
            ellipse(cx - 4 * s, cy + 2 * s, 2.6 * s, 4 * s, "#ffffff", opacity=0.8))


def bone():
    d = Doc(84, 48)
    # two round knobs at each end joined by the shaft
    d.add(path("M21 12 A10 10 0 1 0 14 24 A10 10 0 1 0 21 36 L63 36 A10 10 0 1 0 70 24 "
               "A10 10 0 1 0 63 12Z", "#fff6e6", "#8a6a44", 3))
    d.add(path("M22 17 L62 17", None, "#ffffff", 3.5))
    d.add(path("M24 31 L60 31", None, "#e8d6bd", 3))
    return d


def heart_pickup():
    d = Doc(64, 58)
    hd = "M32 52 C8 36 2 22 10 12 C18 2 30 6 32 16 C34 6 46 2 54 12 C62 22 56 36 32 52Z"
    d.add(path(hd, "#ff5a78", "#a8203e", 3))
    d.add(path("M16 16 Q20 11 25 14", None, "#ffd0da", 3.5))
    d.add(circle(44, 20, 2.6, "#ffd0da"))
    return d


def point_star():
    d = Doc(72, 72)
    d.add(path(rounded_star(36, 38, 32, 15), GOLD, GOLD_LINE, 3))
    d.add(path(rounded_star(36, 38, 22, 10.5), "#ffe07a"))
    d.add(ellipse(30, 36, 2.6, 3.6, "#5a3a10"))
    d.add(ellipse(42, 36, 2.6, 3.6, "#5a3a10"))
    d.add(path("M31 44 Q36 48 41 44", None, "#5a3a10", 2.2))
    d.add(path("M24 24 Q28 19 33 20", None, "#fff6c8", 3))
    return d


def leaf_shape(cx, cy, length, width, angle):
    d = (f"M0 0 Q{num(width)} {num(-length * 0.45)} 0 {num(-length)} "
         f"Q{num(-width)} {num(-length * 0.45)} 0 0Z")
    return d, translate(cx, cy) + " " + rotate(angle)


def shield_leaf():
    d = Doc(72, 72)
    d.add(circle(36, 36, 32, "#bff0ff", "#4a9fc2", 2.6, opacity=0.55))
    d.add(path("M20 14 Q36 6 52 14", None, "#ffffff", 3, opacity=0.9))
    leaf, tf = leaf_shape(36, 60, 46, 22, 18)
    d.add(group([path(leaf, "#4cc25a", "#1f6b2a", 3),
                 path("M0 0 L0 -40", None, "#1f6b2a", 2.2),
                 path("M0 -14 L8 -22 M0 -24 L-8 -31 M0 -30 L7 -36", None, "#1f6b2a", 1.8)], tf))
    # a shield outline on the leaf says what it does
    d.add(path("M40 26 L50 29 Q50 42 42 47 Q34 42 34 29Z", "#ffffff", "#1f6b2a", 2,
               opacity=0.85))
    return d


def speed_sprout():
    d = Doc(72, 72)
    for y, l in ((28, 14), (38, 20), (48, 12)):
        d.add(line(6, y, 6 + l, y, "#ff9a3c", 3.5))
    d.add(ellipse(40, 62, 16, 5, "#a66a35", "#6b3e1e", 2.6))
    d.add(path("M40 60 Q38 44 42 30", None, "#2f7a26", 4))
    l1, t1 = leaf_shape(42, 34, 26, 11, 55)
    l2, t2 = leaf_shape(41, 38, 24, 10, -60)
    d.add(group(path(l1, "#7fd35a", "#2f6b22", 2.6), t1))
    d.add(group(path(l2, "#6cc644", "#2f6b22", 2.6), t2))
    d.add(path("M46 8 L36 26 L44 26 L38 42 L54 20 L46 20 L52 8Z", "#ffd23f", "#b86a10", 2.2))
    return d


def p_bullet():
    d = Doc(30, 30)
    d.add(droplet(15, 16, 0.8, "#58c0f0", "#1d5f8a"))
    d.add(ellipse(16, 19, 3.2, 2.2, "#7a4e2f"))
    return d


def spray_puffs():
    d = Doc(64 * 4, 64)
    shapes = [
        [(20, 32, 12), (34, 26, 14), (44, 36, 11), (30, 40, 10)],
        [(18, 30, 10), (30, 22, 12), (44, 28, 13), (36, 42, 12), (22, 40, 9)],
        [(24, 30, 15), (40, 32, 15), (32, 42, 10)],
        [(20, 34, 9), (32, 28, 11), (44, 34, 9), (32, 40, 8)],
    ]
    for i, blobs in enumerate(shapes):
        ox = 64 * i
        g = []
        for x, y, r in blobs:
            g.append(circle(ox + x, y, r + 2.5, "#7cc6ea"))
        for x, y, r in blobs:
            g.append(circle(ox + x, y, r, "#e4f8ff"))
        for x, y, r in blobs[:2]:
            g.append(circle(ox + x - r * 0.3, y - r * 0.35, r * 0.35, "#ffffff"))
        d.add(group(g, opacity=0.9))
    return d


# ---------------------------------------------------------------- plants

def plant(cured):
    d = Doc(100, 120)
    d.add(ellipse(50, 116, 30, 4, "#1d2b1a", opacity=0.18))
    d.add(path("M26 118 Q28 104 50 104 Q72 104 74 118Z", "#8a5a3a", "#4e3020", 3))
    if cured:
        stem = "M50 108 Q46 80 52 48"
        d.add(path(stem, None, "#2f7a26", 5))
        for cx, cy, ln, w, ang, col in ((50, 92, 30, 12, -62, "#6cc644"),
                                        (50, 84, 28, 11, 58, "#7fd35a"),
                                        (51, 66, 24, 10, -48, "#7fd35a"),
                                        (51, 62, 22, 9, 50, "#6cc644")):
            lf, tf = leaf_shape(cx, cy, ln, w, ang)
            d.add(group([path(lf, col, "#2f6b22", 2.6),
                         path(f"M0 0 L0 {num(-ln * 0.8)}", None, "#2f6b22", 1.6)], tf))
        for k in range(6):
            a = math.radians(k * 60 - 90)
            d.add(ellipse(52 + 13 * math.cos(a), 36 + 13 * math.sin(a), 9, 9, "#ff8fb3",
                          "#b03a68", 2.6))
        d.add(circle(52, 36, 9, "#ffd23f", "#b8780e", 2.6))
        d.add(circle(49, 33, 2.5, "#fff3b0"))
        for x, y in ((22, 40), (82, 52), (30, 20)):
            d.add(path(rounded_star(x, y, 5, 2, 4), "#ffe066", "#d89a2a", 1.4))
    else:
        stem = "M50 108 Q44 80 56 60 Q66 46 70 58"
        d.add(path(stem, None, "#6b6a3a", 5))
        for cx, cy, ln, w, ang, col in ((49, 94, 26, 11, -118, "#9a9448"),
                                        (49, 88, 24, 10, 124, "#8a8040"),
                                        (54, 70, 20, 9, -130, "#8a8040")):
            lf, tf = leaf_shape(cx, cy, ln, w, ang)
            d.add(group([path(lf, col, "#4a4420", 2.6),
                         path(f"M0 0 L0 {num(-ln * 0.8)}", None, "#4a4420", 1.6)], tf))
        # a drooping, closed bud and purple blight spots
        d.add(ellipse(70, 64, 8, 10, "#8a6a7a", "#4a3040", 2.6))
        d.add(path("M64 58 Q70 52 76 58", None, "#6b6a3a", 3))
        for x, y, r in ((42, 84, 3), (58, 76, 2.5), (36, 94, 2.2), (72, 68, 2.4)):
            d.add(circle(x, y, r, "#8a3aa8", opacity=0.85))
        d.add(path("M80 44 Q86 38 84 30 M88 50 Q96 46 96 38", None, "#9ab04a", 2.4,
                   opacity=0.8))
    return d


# ---------------------------------------------------------------- build

def build():
    def save(rel, doc, desc, **kw):
        catalog.save("Pickups, shots and plants", rel, doc, desc, **kw)

    save("pickups/coin", coin_sheet(), "coin spinning: face, turning, edge, back",
         grid=(4, 1, 4))
    save("pickups/bullet_pack", bullet_pack(), "pouch of water-seed shots (bullet pack)",
         pivot=(0.5, 0))
    save("pickups/health_bone", bone(), "health: a bone")
    save("pickups/health_heart", heart_pickup(), "health: a heart")
    save("pickups/point_star", point_star(), "point star")
    save("pickups/power_shield_leaf", shield_leaf(), "power-up: shield leaf")
    save("pickups/power_speed_sprout", speed_sprout(), "power-up: speed sprout")
    save("pickups/p_bullet", p_bullet(), "the hero's shot (P Bullet): a water droplet with a seed")
    save("pickups/spray_puff", spray_puffs(), "spray puff particle, four variants",
         grid=(4, 1, 4))
    save("plants/plant_sick", plant(False), "sick plant: wilted, grey-green, blighted",
         pivot=(0.5, 0))
    save("plants/plant_cured", plant(True), "cured plant: upright, in flower",
         pivot=(0.5, 0))


if __name__ == "__main__":
    build()
