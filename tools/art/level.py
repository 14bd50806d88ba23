"""The park level's pieces: ground tiles, platforms, blocks, props, hazards and litter.

Tiles are 100x100 px (one unit). Their walkable surface runs 3 px below the top edge so the
grass tips can stand above it without leaving the tile; slopes keep the same 3 px, so a slope
meets the flat tiles beside it without a step. Edges that join a neighbour carry no outline.
"""

import math

from svgkit import (Doc, capsule_d, circle, ellipse, group, line, num, path, poly_d, polygon,
                    polyline, rect, rotate, rounded_star, scale, smooth_closed, smooth_open,
                    star_points, translate, lighten, darken, mix)
import catalog

T = 100  # one tile
SURFACE = 3  # walkable line below the tile's top
BAND = 22  # depth of the grass band below the surface

GRASS = "#6cc644"
GRASS_DARK = "#4da534"
GRASS_LIGHT = "#a4e46e"
GRASS_LINE = "#2f7a26"
DIRT = "#b98048"
DIRT_DARK = "#98643a"
DIRT_DEEP = "#7d5030"
PEBBLE = "#d8a775"
DIRT_LINE = "#5e3a22"
STONE = "#a9b4be"
STONE_DARK = "#87939f"
STONE_LIGHT = "#d3dbe2"
STONE_LINE = "#4d5863"
BRICK = "#d9673f"
BRICK_DARK = "#b94f2e"
MORTAR = "#f2c49a"
BRICK_LINE = "#7a3220"
WOOD = "#c98a4b"
WOOD_DARK = "#a66a35"
WOOD_LINE = "#6b3e1e"
GOLD = "#ffc93c"
GOLD_DARK = "#eb9f1c"
GOLD_LINE = "#8a5410"


def section(name):
    return lambda rel, doc, desc, **kw: catalog.save(name, rel, doc, desc, **kw)


# ---------------------------------------------------------------- ground pieces

def wave(x, period, amp, phase=0.0):
    return amp * math.sin(2 * math.pi * x / period + phase)


def dirt_specks(x0, y0, x1, y1, seed, inside=None):
    """Pebbles and darker flecks placed on a fixed lattice, kept clear of the tile edges."""
    out = []
    spots = [(0.18, 0.3, 5, 3.5), (0.62, 0.22, 4, 3), (0.4, 0.62, 6, 4), (0.82, 0.7, 4.5, 3),
             (0.14, 0.82, 3.5, 2.5), (0.7, 0.45, 3, 2.2), (0.32, 0.08, 3, 2)]
    for i, (fx, fy, rx, ry) in enumerate(spots):
        j = (i + seed) % len(spots)
        fx = (fx + 0.13 * seed) % 1.0
        fx = 0.1 + fx * 0.8
        x, y = x0 + fx * (x1 - x0), y0 + spots[j][1] * (y1 - y0)
        if y - ry < y0 + 2 or y + ry > y1 - 2:
            continue
        if inside and not inside(x, y):
            continue
        if i % 3 == 0:
            out.append(ellipse(x, y, rx * 1.6, ry * 0.9, DIRT_DARK, opacity=0.55))
        else:
            out.append(ellipse(x, y, rx, ry, PEBBLE, DIRT_DARK, 1.5))
    return "".join(out)


def blades(surface, x0, x1, step=11, height=4.5):
    """Little grass tips standing on the surface line y = surface(x)."""
    out = []
    x = x0 + step * 0.5
    i = 0
    while x < x1 - 2:
        h = height * (1.0 if i % 2 == 0 else 0.65)
        y = surface(x)
        out.append(polygon([(x - 3, y + 1.5), (x + 0.5, y - h), (x + 3, y + 1.5)], GRASS,
                           None))
        x += step
        i += 1
    return "".join(out)


def grass_band(surface, x0, x1, samples=40, depth=BAND, wobble=3.0, period=25):
    """The grass strip: from the surface line down `depth` px, its lower edge scalloped."""
    top = [(x0 + (x1 - x0) * i / samples, 0) for i in range(samples + 1)]
    top = [(x, surface(x)) for x, _ in top]
    bottom = [(x, surface(x) + depth + wave(x - x0, period, wobble)) for x, _ in reversed(top)]
    band = path(poly_d(top + bottom), GRASS)
    shade_pts = [(x, surface(x) + depth - 7 + wave(x - x0, period, wobble)) for x, _ in top]
    shade = path(poly_d(shade_pts + bottom), GRASS_DARK)
    # a light streak just below the surface reads as the sunlit top of the turf
    streak = polyline([(x, surface(x) + 5) for x, _ in top[1:-1]], GRASS_LIGHT, 2.5,
                      opacity=0.9)
    edge = polyline(top, GRASS_LINE, 3)
    return band + shade + streak + edge


def flat(x):
    return SURFACE


def tile_grass_top():
    d = Doc(T, T)
    d.add(rect(0, 0, T, T, 0, DIRT))
    d.add(dirt_specks(0, BAND + SURFACE, T, T, 0))
    d.add(grass_band(flat, 0, T))
    d.add(blades(flat, 0, T))
    return d


def tile_dirt():
    d = Doc(T, T)
    d.add(rect(0, 0, T, T, 0, DIRT))
    d.add(dirt_specks(0, 0, T, T, 3))
    return d


def tile_grass_edge(right):
    """A grass top that ends: the turf rolls over the corner and the dirt side is outlined."""
    d = Doc(T, T)
    body = [rect(0, 0, T, T, 0, DIRT)]
    body.append(dirt_specks(0, BAND + SURFACE, T - 14, T, 1))
    body.append(path(f"M{T - 4} 10 Q{T - 1} 55 {T - 3} {T}", None, DIRT_LINE, 3))
    body.append(path(f"M{T - 8} 24 Q{T - 6} 60 {T - 8} {T}", None, DIRT_DARK, 5,
                     opacity=0.6))
    # turf: flat until the last 20 px, then curving down over the corner
    top = [(x, SURFACE) for x in range(0, 80, 4)] + [(84, 3.5), (90, 5), (95, 8), (98, 13),
                                                      (99, 19)]
    bottom = [(98, 30), (92, 31), (84, 27)] + [(x, SURFACE + BAND + wave(x, 25, 3))
                                              for x in range(80, -1, -4)]
    body.append(path(poly_d(top + bottom), GRASS))
    body.append(path(poly_d([(x, y + BAND - 7) for x, y in top[:-5]] +
                            [(90, 26), (96, 28), (98, 30), (92, 31), (84, 27)] + bottom[3:]),
                     GRASS_DARK))
    body.append(polyline([(x, SURFACE + 5) for x in range(4, 84, 4)], GRASS_LIGHT, 2.5,
                         opacity=0.9))
    body.append(polyline(top + [(98, 30), (92, 31), (86, 28)], GRASS_LINE, 3))
    body.append(blades(flat, 0, 84))
    g = group(body, "translate(100 0) scale(-1 1)") if not right else "".join(body)
    d.add(g)
    return d


def tile_dirt_edge(right):
    d = Doc(T, T)
    body = [rect(0, 0, T, T, 0, DIRT)]
    body.append(dirt_specks(0, 0, T - 14, T, 5))
    edge = "M96 0 Q99 20 96.5 40 Q94 60 97 80 Q99 92 96.5 100"
    body.append(path(edge + " L100 100 L100 0Z", DIRT_DEEP))
    body.append(path("M90 0 Q93 20 90.5 40 Q88 60 91 80 Q93 92 90.5 100", None, DIRT_DARK, 5,
                     opacity=0.55))
    body.append(path(edge, None, DIRT_LINE, 3))
    d.add(group(body, "translate(100 0) scale(-1 1)") if not right else "".join(body))
    return d


def tile_pit_edge(right):
    """The lip of a pit: turf that breaks off over a dark crumbling side with hanging roots."""
    d = Doc(T, T)
    body = [rect(0, 0, T, T, 0, DIRT)]
    body.append(dirt_specks(0, BAND + SURFACE, 70, T, 2))
    side = "M88 18 L93 30 L89 44 L95 58 L90 72 L94 86 L91 100 L100 100 L100 18Z"
    body.append(path(side, DIRT_DEEP))
    body.append(path("M88 18 L93 30 L89 44 L95 58 L90 72 L94 86 L91 100", None, DIRT_LINE, 3))
    # roots poking out of the side
    body.append(path("M92 36 Q98 44 96 56", None, "#8a5a3a", 2.5))
    body.append(path("M91 64 Q99 70 97 84", None, "#8a5a3a", 2))
    top = [(x, SURFACE) for x in range(0, 90, 5)] + [(92, 4), (96, 7), (99, 12)]
    bottom = [(97, 22), (90, 27), (84, 24)] + [(x, SURFACE + BAND + wave(x, 25, 3))
                                              for x in range(80, -1, -5)]
    body.append(path(poly_d(top + bottom), GRASS))
    body.append(polyline([(x, SURFACE + 5) for x in range(5, 88, 5)], GRASS_LIGHT, 2.5,
                         opacity=0.9))
    body.append(polyline(top + [(97, 22), (90, 27), (84, 24)], GRASS_LINE, 3))
    # a pebble breaking loose
    body.append(ellipse(96, 92, 3.5, 3, PEBBLE, DIRT_LINE, 1.5))
    body.append(blades(flat, 0, 88))
    d.add(group(body, "translate(100 0) scale(-1 1)") if not right else "".join(body))
    return d


# How far a slope's art reaches below its tile: its low end meets the next tile's walkable line,
# which sits SURFACE below this tile's bottom edge, and its grass band goes on under that.
SLOPE_SKIRT = SURFACE + BAND + 6


def slope_pivot():
    """The tile's centre, as a fraction of the taller slope art from its lower-left corner."""
    return (0.5, round((T / 2 + SLOPE_SKIRT) / (T + SLOPE_SKIRT), 6))


def tile_slope(width, up):
    """Ground rising from the lower-left corner to the upper-right one (mirrored when down).

    The walkable line runs from SURFACE below the top on the high side to SURFACE below the
    bottom on the low side, so a slope meets flat ground and the next slope on the same line,
    and the grass band keeps its depth across the joint instead of being cut at the tile's
    bottom edge. The art is SLOPE_SKIRT taller than the tile for that; its pivot keeps the
    tile's centre where the level kit places it."""
    h = T + SLOPE_SKIRT
    d = Doc(width, h)

    def surface(x):
        return SURFACE + T * (1 - x / width)

    body = []
    # Dirt only to just past the tile's edge (an overlap, so no seam shows): below it the dirt
    # tile shows, under the grass skirt; its pebbles keep clear of that edge.
    body.append(path(poly_d([(0, T + 2), (width, SURFACE - 1), (width, T + 2)]), DIRT))

    def inside(x, y):
        return y > surface(x) + BAND + 6

    body.append(dirt_specks(0, 0, width, T, 4, inside))
    samples = 30
    top = [(width * i / samples, surface(width * i / samples)) for i in range(samples + 1)]
    bottom = [(x, min(h, y + BAND + wave(x, 25, 3))) for x, y in reversed(top)]
    body.append(path(poly_d(top + bottom), GRASS))
    shade = [(x, min(h, y + BAND - 7 + wave(x, 25, 3))) for x, y in top]
    body.append(path(poly_d(shade + bottom), GRASS_DARK))
    body.append(polyline([(x, y + 5) for x, y in top], GRASS_LIGHT, 2.5, opacity=0.9))
    body.append(polyline(top, GRASS_LINE, 3))
    body.append(blades(surface, 0, width, step=12))
    d.add(group(body, f"translate({width} 0) scale(-1 1)") if not up else "".join(body))
    return d


# ---------------------------------------------------------------- blocks

def block_stone():
    d = Doc(T, T)
    d.add(rect(1.5, 1.5, 97, 97, 12, STONE, STONE_LINE, 3))
    d.add(path("M6 30 Q6 8 28 7 L72 7 Q80 7 84 12 L14 78 Q6 70 6 60Z", STONE_LIGHT,
               opacity=0.7))
    d.add(path("M94 40 L94 72 Q94 94 72 94 L30 94 Q22 94 18 90Z", STONE_DARK, opacity=0.8))
    d.add(path("M58 22 L50 38 L58 46 L52 60", None, STONE_LINE, 2.4))
    d.add(path("M24 68 L32 74", None, STONE_LINE, 2.2))
    d.add(rect(1.5, 1.5, 97, 97, 12, None, STONE_LINE, 3))
    return d


def brick_rows(d, fill, dark, cracked=False):
    d.add(rect(0, 0, T, T, 0, MORTAR))
    rows = [(0, [(-25, 50), (27, 50), (79, 46)]), (34, [(2, 48), (52, 46)]),
            (67, [(-25, 50), (27, 50), (79, 46)])]
    for y, bricks in rows:
        for x, w in bricks:
            x0, x1 = max(x + 1.5, 0), min(x + w - 1.5, T)
            h = 30 if y < 60 else 31.5
            d.add(rect(x0, y + 2, x1 - x0, h, 3 if 0 < x0 and x1 < T else 0, fill))
            d.add(rect(x0 + 3, y + 4, max(0, x1 - x0 - 6), 5, 2, lighten(fill, 0.25),
                       opacity=0.8))
            d.add(rect(x0, y + h - 4, x1 - x0, 6, 0, dark, opacity=0.8))
    if cracked:
        d.add(path("M40 12 L48 30 L42 44 L54 58 L49 72", None, BRICK_LINE, 2.6))
        d.add(path("M48 30 L60 26", None, BRICK_LINE, 2.2))
        d.add(path("M54 58 L66 64", None, BRICK_LINE, 2.2))


def block_brick():
    d = Doc(T, T)
    brick_rows(d, BRICK, BRICK_DARK)
    return d


def block_brick_breakable():
    d = Doc(T, T)
    brick_rows(d, "#e8844f", "#c86436", cracked=True)
    d.add(rect(1.5, 1.5, 97, 97, 6, None, BRICK_LINE, 3))
    return d


def brick_debris():
    d = Doc(160, 40)
    shapes = [
        [(6, 10), (30, 6), (34, 26), (12, 32)],
        [(4, 14), (22, 4), (36, 18), (24, 34), (8, 30)],
        [(8, 6), (34, 12), (28, 32), (6, 26)],
        [(10, 8), (30, 8), (34, 20), (20, 34), (6, 22)],
    ]
    for i, s in enumerate(shapes):
        pts = [(x + 40 * i, y) for x, y in s]
        d.add(polygon(pts, "#e8844f", BRICK_LINE, 2.6))
        cx = sum(x for x, _ in pts) / len(pts)
        cy = sum(y for _, y in pts) / len(pts)
        d.add(ellipse(cx - 3, cy - 4, 6, 3, lighten("#e8844f", 0.3), opacity=0.8))
    return d


def question_mark(cx, cy, s, fill, outline):
    d = (f"M{num(cx - 11 * s)} {num(cy - 12 * s)} Q{num(cx - 11 * s)} {num(cy - 26 * s)} "
         f"{num(cx)} {num(cy - 26 * s)} Q{num(cx + 12 * s)} {num(cy - 26 * s)} "
         f"{num(cx + 12 * s)} {num(cy - 14 * s)} Q{num(cx + 12 * s)} {num(cy - 5 * s)} "
         f"{num(cx)} {num(cy - 1 * s)} L{num(cx)} {num(cy + 6 * s)}")
    return (path(d, None, outline, 16 * s) + path(d, None, fill, 9 * s) +
            circle(cx, cy + 19 * s, 7.5 * s, fill, outline, 3.5 * s))


def block_question(used):
    d = Doc(T, T)
    if used:
        face, dark, light, line_c = "#c08a55", "#9c6a3c", "#d8a872", "#5e3a22"
    else:
        face, dark, light, line_c = GOLD, GOLD_DARK, "#ffe590", GOLD_LINE
    d.add(rect(1.5, 1.5, 97, 97, 10, face, line_c, 3))
    d.add(rect(7, 7, 86, 10, 5, light, opacity=0.9))
    d.add(path("M8 86 L92 86 L92 80 Q92 92 80 92 L20 92 Q8 92 8 80Z", dark))
    for x, y in ((13, 13), (87, 13), (13, 87), (87, 87)):
        d.add(circle(x, y, 4, dark, line_c, 1.6))
    if not used:
        d.add(question_mark(50, 52, 1.25, "#ffffff", line_c))
    d.add(rect(1.5, 1.5, 97, 97, 10, None, line_c, 3))
    return d


def platform_oneway():
    d = Doc(300, 40)
    for x in (34, 266):
        d.add(polygon([(x - 14, 24), (x + 14, 24), (x, 38)], WOOD_DARK, WOOD_LINE, 2.6))
    d.add(rect(1.5, 1.5, 297, 24, 8, WOOD, WOOD_LINE, 3))
    d.add(rect(8, 5, 284, 5, 2.5, lighten(WOOD, 0.3), opacity=0.9))
    for x in (100, 200):
        d.add(line(x, 3, x, 24, WOOD_LINE, 2.4))
    for x in (14, 88, 112, 188, 212, 286):
        d.add(circle(x, 17, 2.4, "#7a5a3a"))
    d.add(path("M30 19 Q50 15 70 19", None, WOOD_DARK, 2))
    d.add(path("M130 18 Q150 14 172 18", None, WOOD_DARK, 2))
    d.add(path("M230 19 Q246 15 262 19", None, WOOD_DARK, 2))
    return d


# Lifts, in art pixels, of each frame of a block's bump: up, higher, settling, at rest.
BUMP_LIFTS = (14, 20, 8, 0)
BUMP_HEAD = 24  # headroom above the block in each cell


def bump_sheet(draw):
    """A block knocked up from below and settling, one cell per frame; the block's centre at
    rest stays on the pivot."""
    d = Doc(T * len(BUMP_LIFTS), T + BUMP_HEAD)
    for i, lift in enumerate(BUMP_LIFTS):
        cell = draw()
        d.defs += cell.defs
        d.add(group(cell.body, transform="translate(%d %d)" % (i * T, BUMP_HEAD - lift)))
    return d


# The spring's pad tops, frame by frame, as it throws the hero: pressed, flung past its rest,
# back a little, at rest.
PUSH_TOPS = (50, 2, 16, 12)


def push_sheet():
    d = Doc(100 * len(PUSH_TOPS), 80)
    for i, top in enumerate(PUSH_TOPS):
        cell = spring(False, top)
        d.defs += cell.defs
        d.add(group(cell.body, transform="translate(%d 0)" % (i * 100)))
    return d


# ---------------------------------------------------------------- props

def spring(compressed, top=None):
    d = Doc(100, 80)
    if top is None:
        top = 50 if compressed else 12
    d.add(rect(12, 66, 76, 12, 5, "#6d7a88", STONE_LINE, 3))
    coils = 4
    span = 66 - (top + 12)
    pts = []
    for i in range(coils * 2 + 1):
        y = top + 12 + span * i / (coils * 2)
        x = 28 if i % 2 == 0 else 72
        pts.append((x, y))
    d.add(polyline(pts, STONE_LINE, 9))
    d.add(polyline(pts, "#c9d3dc", 5))
    d.add(rect(8, top, 84, 14, 7, "#ff5a4f", "#8a1f1a", 3))
    d.add(rect(14, top + 3, 72, 4, 2, "#ffa39c", opacity=0.9))
    return d


def checkpoint():
    """Two frames side by side: the flag down (grey, limp) and raised (green, waving)."""
    w, h = 120, 180
    d = Doc(w * 2, h)
    for i, raised in enumerate((False, True)):
        ox = w * i
        d.add(ellipse(ox + 30, 176, 22, 4, "#1d2b1a", opacity=0.18))
        d.add(rect(ox + 14, 164, 32, 14, 5, STONE, STONE_LINE, 3))
        d.add(rect(ox + 26, 14, 8, 152, 4, "#eee6d8", "#6b5a44", 3))
        d.add(circle(ox + 30, 12, 8, GOLD, GOLD_LINE, 3))
        if raised:
            flag = (f"M{ox + 34} 22 Q{ox + 64} 14 {ox + 84} 26 Q{ox + 100} 34 {ox + 114} 28 "
                    f"L{ox + 108} 52 L{ox + 114} 76 Q{ox + 98} 82 {ox + 84} 74 "
                    f"Q{ox + 62} 64 {ox + 34} 72Z")
            d.add(path(flag, "#4cc25a", "#23702f", 3))
            d.add(paw_print(ox + 70, 47, 0.75, "#ffffff"))
        else:
            flag = (f"M{ox + 34} 116 Q{ox + 44} 118 {ox + 50} 126 L{ox + 54} 156 "
                    f"Q{ox + 44} 160 {ox + 34} 156Z")
            d.add(path(flag, "#b4b8bf", "#626873", 3))
    return d


def paw_print(cx, cy, s, fill):
    out = [ellipse(cx, cy + 6 * s, 11 * s, 9 * s, fill)]
    for dx, dy, r in ((-12, -6, 4.5), (-4.5, -12, 4.8), (4.5, -12, 4.8), (12, -6, 4.5)):
        out.append(ellipse(cx + dx * s, cy + dy * s, r * s, r * 1.2 * s, fill))
    return "".join(out)


def finish_pole():
    d = Doc(80, 520)
    d.add(ellipse(40, 516, 34, 5, "#1d2b1a", opacity=0.2))
    d.add(rect(8, 470, 64, 48, 8, STONE, STONE_LINE, 3))
    d.add(rect(14, 476, 52, 8, 4, STONE_LIGHT, opacity=0.8))
    d.add(rect(33, 34, 14, 438, 7, "#f4f1ea", "#5d6a5a", 3))
    for y in range(60, 470, 40):
        d.add(rect(34.5, y, 11, 18, 0, "#4cc25a"))
    d.add(rect(33, 34, 14, 438, 7, None, "#5d6a5a", 3))
    d.add(circle(40, 24, 18, GOLD, GOLD_LINE, 3))
    d.add(circle(34, 18, 5, "#fff1b8"))
    return d


def finish_flag():
    d = Doc(130, 90)
    flag = "M4 6 Q40 -2 70 10 Q98 22 126 12 L126 74 Q98 84 70 72 Q40 60 4 70Z"
    d.add(path(flag, "#ffffff", "#23702f", 3))
    # checks, kept inside the flag by drawing them first and the outline over them
    cells = []
    for row in range(4):
        for col in range(8):
            if (row + col) % 2 == 0:
                x0 = 4 + col * 15.25
                yoff = 6 * math.sin((x0 + 7) / 126 * math.pi * 1.6)
                cells.append(rect(x0, 6 + row * 16 + yoff, 15.25, 16, 0, "#4cc25a"))
    d.add(group(cells, extra=d.clip(path(flag))))
    d.add(path(flag, None, "#23702f", 3))
    d.add(path(rounded_star(64, 40, 16, 7.5), GOLD, GOLD_LINE, 2.6))
    return d


# ---------------------------------------------------------------- hazards

def thorn_bush():
    d = Doc(200, 110)
    d.add(ellipse(100, 106, 92, 5, "#1d2b1a", opacity=0.2))
    # back to front, each lobe with its own thorns, so nearer lobes hide the thorns behind
    lobes = [(80, 56, 38), (124, 54, 38), (42, 72, 32), (160, 72, 32), (100, 76, 32)]
    for x, y, r in lobes:
        for k in range(9):
            a = math.radians(-175 + k * 21)
            bx, by = x + r * math.cos(a), y + r * math.sin(a)
            tx, ty = x + (r + 11) * math.cos(a), y + (r + 11) * math.sin(a)
            px, py = -math.sin(a) * 4, math.cos(a) * 4
            d.add(polygon([(bx + px, by + py), (tx, ty), (bx - px, by - py)], "#e8dcc2",
                          "#24182f", 2))
        d.add(circle(x, y, r, "#4b3a5e", "#24182f", 3))
        d.add(circle(x - r * 0.25, y - r * 0.3, r * 0.55, "#62507a"))
    # inner brambles and a few sickly berries
    d.add(path("M30 84 Q70 40 110 72 Q140 96 176 66", None, "#2f2140", 3.5))
    for x, y in ((70, 60), (118, 58), (150, 78), (52, 82)):
        d.add(circle(x, y, 5, "#b03aa8", "#24182f", 2))
    return d


def toxic_puddle():
    d = Doc(200, 50)
    outline = smooth_closed([(8, 32), (30, 16), (70, 12), (110, 16), (150, 10), (186, 20),
                             (194, 34), (170, 46), (120, 44), (80, 47), (30, 46)])
    d.add(path(outline, "#6f8a2a", "#2f3a12", 3))
    d.add(path(smooth_closed([(26, 30), (60, 20), (110, 22), (160, 18), (180, 28), (150, 36),
                              (90, 38), (40, 38)]), "#9ac23a"))
    d.add(path("M40 28 Q80 22 120 27", None, "#d4f07a", 3, opacity=0.8))
    for x, y, r in ((60, 30, 5), (104, 33, 4), (146, 26, 6), (168, 32, 3)):
        d.add(circle(x, y, r, "#c7e86a", "#2f3a12", 2))
        d.add(circle(x - r * 0.3, y - r * 0.35, r * 0.3, "#ffffff"))
    d.add(path("M128 14 Q132 4 138 8", None, "#9ac23a", 2.5, opacity=0.8))
    return d


def toxic_water(top):
    """Tileable poisonous water for pits: a surface tile with a sickly glowing scum and a dark
    fill tile, so a pit reads as deadly and deep rather than as a bog."""
    d = Doc(T, T)
    # the surface tile fades down into the fill's flat colour, so a column of tiles is seamless
    deep = "#1f2a0b"
    d.add(rect(0, 0, T, T, 0, d.linear([(0, "#6f9a12"), (0.55, "#33460f"), (1, deep)])
               if top else deep))
    if top:
        surf = [(x, 14 + wave(x, 50, 3)) for x in range(0, 101, 5)]
        d.add(path(poly_d(surf + [(100, 28), (0, 28)]), "#b8f02a"))
        for x, y, r in ((22, 36, 4), (64, 48, 5.5), (84, 32, 3)):
            d.add(circle(x, y, r, "#d8ff5a", "#1f2a0b", 1.8))
        d.add(path("M10 22 Q24 18 38 22", None, "#f2ffb0", 2.5, opacity=0.8))
        d.add(path("M58 24 Q72 20 86 24", None, "#f2ffb0", 2.5, opacity=0.8))
        # above the surface is open air: cut it away
        return _cut_above(d, surf)
    for x, y, r in ((26, 40, 3), (70, 70, 4), (50, 20, 2.5)):
        d.add(circle(x, y, r, "#8fd12a", opacity=0.5))
    return d


def toxic_murk():
    """The see-through murk in front of whatever falls into a pit: the hero sinks into it."""
    d = Doc(T, T)
    d.add(rect(0, 0, T, T, 0, "#2a3d0c", opacity=0.72))
    for x, y, r in ((18, 30, 3), (58, 72, 4), (80, 18, 2.5)):
        d.add(circle(x, y, r, "#b8f02a", opacity=0.45))
    return d


def _cut_above(doc, surf):
    clip = doc.clip(path(poly_d(surf + [(100, 100), (0, 100)])))
    doc.body = [group(doc.body, extra=clip), polyline(surf, "#2f3a12", 3)]
    return doc


# ---------------------------------------------------------------- litter

def litter_collected():
    d = Doc(50, 60)
    d.add(ellipse(25, 57, 16, 3, "#1d2b1a", opacity=0.2))
    d.add(circle(25, 38, 16, "#5fbf3a", "#2f6b1c", 3))
    d.add(path("M17 38 L23 45 L34 31", None, "#ffffff", 5))
    return d


def litter_can():
    d = Doc(50, 60)
    d.add(ellipse(25, 57, 20, 3, "#1d2b1a", opacity=0.2))
    body = "M8 14 L42 10 L44 50 Q26 58 8 52Z"
    d.add(path(body, "#e84a4a", "#7a1f1f", 3))
    d.add(path("M12 24 L40 21 L41 36 L12 39Z", "#ffffff", opacity=0.9))
    d.add(path("M14 30 Q26 25 38 28", None, "#e84a4a", 2.5))
    d.add(path("M8 14 Q24 6 42 10 Q26 18 8 14Z", "#c9d3dc", "#7a1f1f", 2.6))
    d.add(path("M20 48 L28 40 L32 50", None, "#7a1f1f", 2))  # a dent
    return d


def litter_bottle():
    d = Doc(40, 80)
    d.add(ellipse(20, 77, 14, 3, "#1d2b1a", opacity=0.2))
    body = "M15 6 L25 6 L25 20 Q34 26 34 36 L34 70 Q34 76 28 76 L12 76 Q6 76 6 70 L6 36 Q6 26 15 20Z"
    d.add(path(body, "#8fd3c6", "#2f6f68", 3, opacity=0.95))
    d.add(rect(13, 2, 14, 8, 3, "#3b7dd8", "#1d3f70", 2.4))
    d.add(rect(8, 42, 24, 16, 2, "#ffd23f", "#8a5a10", 2))
    d.add(path("M12 28 Q10 40 11 66", None, "#ffffff", 3, opacity=0.7))
    return d


def litter_bag():
    d = Doc(70, 70)
    d.add(ellipse(35, 67, 26, 3, "#1d2b1a", opacity=0.2))
    bag = smooth_closed([(14, 22), (24, 16), (46, 16), (58, 24), (62, 46), (56, 64), (34, 66),
                         (12, 62), (8, 42)])
    d.add(path(bag, "#f4f6f8", "#6b7686", 3))
    d.add(path("M22 18 Q18 4 28 6 Q32 10 30 18", None, "#6b7686", 3))
    d.add(path("M42 18 Q46 4 54 8 Q56 14 50 20", None, "#6b7686", 3))
    d.add(path("M20 30 Q26 44 22 58", None, "#c5ccd6", 2.5))
    d.add(path("M44 28 Q40 42 48 56", None, "#c5ccd6", 2.5))
    d.add(path("M30 36 Q36 32 42 38", None, "#c5ccd6", 2))
    return d


def toxic_barrel():
    d = Doc(80, 100)
    d.add(ellipse(40, 96, 32, 4, "#1d2b1a", opacity=0.22))
    d.add(path("M10 14 Q40 4 70 14 L72 86 Q40 98 8 86Z", "#e8b12a", "#6a4a0a", 3))
    for y in (34, 66):
        d.add(path(f"M9 {y} Q40 {y + 8} 71 {y}", None, "#6a4a0a", 3))
    d.add(path("M10 14 Q40 24 70 14 Q40 4 10 14Z", "#f4c94a", "#6a4a0a", 2.6))
    d.add(ellipse(52, 12, 6, 2.5, "#6a4a0a"))
    # a hazard trefoil, drawn as three blades round a hub
    cx, cy = 40, 51
    for k in range(3):
        a = math.radians(-90 + k * 120)
        d.add(group(path("M0 -4 L-7 -13 Q0 -17 7 -13Z", "#2a2a2a"),
                    translate(cx, cy) + " " + rotate(math.degrees(a) + 90)))
    d.add(circle(cx, cy, 3.2, "#2a2a2a"))
    # green ooze over the rim
    d.add(path("M18 12 Q20 24 24 22 Q26 30 30 28 Q32 18 36 16Z", "#8fd63a", "#3a6a12", 2))
    d.add(circle(27, 36, 3, "#8fd63a", "#3a6a12", 1.6))
    return d


# ---------------------------------------------------------------- build

def build():
    save = section("Park level: ground")
    save("level/ground_grass_top", tile_grass_top(), "grass top, tiles sideways")
    save("level/ground_dirt", tile_dirt(), "dirt fill, tiles both ways")
    save("level/ground_grass_left", tile_grass_edge(False), "grass top ending on the left")
    save("level/ground_grass_right", tile_grass_edge(True), "grass top ending on the right")
    save("level/ground_dirt_left", tile_dirt_edge(False), "dirt fill, left side face")
    save("level/ground_dirt_right", tile_dirt_edge(True), "dirt fill, right side face")
    save("level/ground_pit_left", tile_pit_edge(False),
         "pit lip: ground ending at a pit on its left, crumbling side and roots")
    save("level/ground_pit_right", tile_pit_edge(True),
         "pit lip: ground ending at a pit on its right")
    save("level/slope_up", tile_slope(T, True), "45-degree slope rising to the right, 1x1",
         pivot=slope_pivot())
    save("level/slope_down", tile_slope(T, False), "45-degree slope falling to the right, 1x1",
         pivot=slope_pivot())
    save("level/slope_gentle_up", tile_slope(2 * T, True),
         "gentle slope rising 1 unit over 2 to the right, 2x1", pivot=slope_pivot())
    save("level/slope_gentle_down", tile_slope(2 * T, False),
         "gentle slope falling 1 unit over 2 to the right, 2x1", pivot=slope_pivot())

    save = section("Park level: platforms and blocks")
    save("level/platform_oneway", platform_oneway(),
         "one-way wooden platform, 3x0.4; its walkable top is the image's top edge")
    save("level/block_stone", block_stone(), "stone block")
    save("level/block_brick", block_brick(), "bricks, tile both ways")
    save("level/block_brick_breakable", block_brick_breakable(), "breakable brick (cracked)")
    save("level/brick_debris", brick_debris(), "four brick debris pieces", grid=(4, 1, 4))
    save("level/block_treasure", block_question(False), "treasure block with a question mark")
    save("level/block_treasure_used", block_question(True), "treasure block once used")

    save = section("Park level: props")
    d = spring(False)
    save("level/spring", d, "spring at rest; its pad's top is 0.68 above the base",
         pivot=(0.5, 0))
    save("level/spring_compressed", spring(True),
         "spring pressed down; its pad's top is 0.30 above the base", pivot=(0.5, 0))
    save("level/checkpoint", checkpoint(), "checkpoint flag; the pivot is the pole's foot",
         pivot=(0.25, 0), frames=[("down", (0, 0, 120, 180)), ("raised", (120, 0, 120, 180))])
    save("level/finish_pole", finish_pole(), "finish pole on its stone base", pivot=(0.5, 0))
    save("level/finish_flag", finish_flag(),
         "finish flag; its pivot is the edge that hangs on the pole", pivot=(0, 0.5))

    save = section("Park level: hazards (kill zones)")
    save("level/thorn_bush", thorn_bush(), "thorny bramble bush", pivot=(0.5, 0))
    save("level/toxic_puddle", toxic_puddle(), "murky toxic puddle", pivot=(0.5, 0))
    save("level/toxic_water_top", toxic_water(True), "toxic water surface, tiles sideways")
    save("level/toxic_water", toxic_water(False), "toxic water fill, tiles both ways")
    save("level/toxic_murk", toxic_murk(), "see-through murk drawn in front of a pit's water, "
         "tiles both ways")

    save = section("Litter (collected for the task)")
    save("litter/can", litter_can(), "crushed drink can", pivot=(0.5, 0))
    save("litter/bottle", litter_bottle(), "plastic bottle", pivot=(0.5, 0))
    save("litter/bag", litter_bag(), "plastic bag", pivot=(0.5, 0))
    save("litter/toxic_barrel", toxic_barrel(), "leaking barrel (ToxicWaste)", pivot=(0.5, 0))
    save("litter/collected", litter_collected(),
         "where collected litter lay: a small green badge with a tick", pivot=(0.5, 0))

    save = section("Park level: bump and push frames")
    pivot = (0.5, (T / 2) / (T + BUMP_HEAD))
    cells = (len(BUMP_LIFTS), 1, len(BUMP_LIFTS))
    save("level/block_brick_bump", bump_sheet(block_brick_breakable),
         "breakable brick knocked up and settling", pivot=pivot, grid=cells)
    save("level/block_treasure_bump", bump_sheet(lambda: block_question(False)),
         "treasure block knocked up and settling", pivot=pivot, grid=cells)
    save("level/block_treasure_used_bump", bump_sheet(lambda: block_question(True)),
         "used treasure block knocked up and settling", pivot=pivot, grid=cells)
    save("level/spring_push", push_sheet(), "spring throwing the hero: pressed, flung, settling",
         pivot=(0.5, 0), grid=(len(PUSH_TOPS), 1, len(PUSH_TOPS)))


if __name__ == "__main__":
    build()
