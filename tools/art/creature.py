"""A posable four-legged character drawn side-on, facing right.

Local frame: origin on the ground under the body's centre, x to the right (the way the
character faces), y down as in SVG. A `build` gives proportions and features, a `palette` the
colours and a `pose` the joint angles and expressions, so one rig serves the hero, the husky
look, the damage flash and the wolf.
"""

import math

from svgkit import (capsule_d, circle, ellipse, group, line, num, path, polygon, rect,
                    rotate, smooth_closed, smooth_open, translate, lighten, darken, mix,
                    star_points)

OUTLINE = 3.0

HERO_BUILD = dict(
    body_c=(0, -44), body_rx=32, body_ry=17.5,
    hip=(-17, -38), shoulder=(16, -38),
    leg_len=31.5, leg_w=12.5, paw_rx=8, paw_ry=5,
    neck=(22, -56), head_c=(9, -20), head_r=21,
    snout=(19, 5), snout_rx=13, snout_ry=9.5, nose=(30, 0),
    eye=(9, -5), ear="big", tail_root=(-27, -50), tail="plume",
    scarf=True, canister=True, cheeks=True, teeth=False,
)

WOLF_BUILD = dict(
    body_c=(0, -54), body_rx=42, body_ry=23,
    hip=(-26, -48), shoulder=(24, -48),
    leg_len=40, leg_w=15.5, paw_rx=9.5, paw_ry=5.5,
    neck=(34, -68), head_c=(10, -18), head_r=22,
    snout=(24, 6), snout_rx=19, snout_ry=9.5, nose=(41, 1),
    eye=(9, -6), ear="pointed", tail_root=(-38, -60), tail="brush",
    scarf=False, canister=False, cheeks=False, teeth=True, ruff=True,
)


def _leg_tip(joint, angle, length):
    a = math.radians(angle)
    return joint[0] + length * math.sin(a), joint[1] + length * math.cos(a)


def _leg(joint, angle, length, b, fill, outline, paw):
    """One leg: a capsule hanging from `joint`, swung `angle` degrees forward, and a paw."""
    tip = _leg_tip(joint, angle, length)
    body = path(capsule_d(joint[0], joint[1], tip[0], tip[1], b["leg_w"] / 2), fill, outline,
                OUTLINE)
    # The paw stays level with the ground whatever the swing, so it reads as a foot.
    foot = ellipse(tip[0] + 2.5, tip[1], b["paw_rx"], b["paw_ry"], paw, outline, OUTLINE)
    return body + foot


def _tail(b, pal, pose):
    rx, ry = b["tail_root"]
    out = []
    if b["tail"] == "plume":
        shape = [(3, 5), (-6, 2), (-15, -7), (-21, -20), (-19, -33), (-12, -38), (-9, -28),
                 (-5, -16), (4, -6)]
        tip = [(-21, -20), (-19, -33), (-12, -38), (-9, -28), (-14, -22)]
    else:  # a wolf's long brush, carried low
        shape = [(3, -4), (-10, -2), (-24, 6), (-38, 20), (-44, 32), (-36, 30), (-24, 20),
                 (-10, 10), (4, 5)]
        tip = [(-38, 20), (-44, 32), (-36, 30), (-31, 22)]
    out.append(path(smooth_closed(shape), pal["fur"], pal["outline"], OUTLINE))
    out.append(path(smooth_closed(tip), pal["light"], None))
    out.append(path(smooth_closed(shape), None, pal["outline"], OUTLINE))
    return group(out, translate(rx, ry) + " " + rotate(pose.get("tail", 0)))


def _ears(b, pal, pose, near):
    hx, hy = b["head_c"]
    r = b["head_r"]
    lift = pose.get("ears", 0)  # degrees: positive lifts the ears forward/up, negative flattens
    fill = pal["fur"] if near else pal["dark"]
    if b["ear"] == "big":
        base = [(-12, -16), (4, -21)] if near else [(-17, -11), (-3, -20)]
        tip = (-14, -48) if near else (-22, -42)
        inner_tip = (-12.5, -41) if near else (-19, -36)
    else:
        base = [(-8, -18), (8, -20)] if near else [(-13, -14), (1, -20)]
        tip = (-4, -44) if near else (-10, -40)
        inner_tip = (-3.5, -37) if near else (-8.5, -34)
    (x1, y1), (x2, y2) = base
    d = (f"M{num(x1)} {num(y1)} Q{num(x1 - 6)} {num((y1 + tip[1]) / 2)} {num(tip[0])} "
         f"{num(tip[1])} Q{num(x2 + 2)} {num((y2 + tip[1]) / 2 + 6)} {num(x2)} {num(y2)}Z")
    ix1, iy1 = x1 + 4, y1 - 2
    ix2, iy2 = x2 - 4, y2 - 1
    di = (f"M{num(ix1)} {num(iy1)} Q{num(ix1 - 3)} {num((iy1 + inner_tip[1]) / 2)} "
          f"{num(inner_tip[0])} {num(inner_tip[1])} Q{num(ix2)} "
          f"{num((iy2 + inner_tip[1]) / 2 + 4)} {num(ix2)} {num(iy2)}Z")
    pivot = ((x1 + x2) / 2, (y1 + y2) / 2)
    ear = [path(d, fill, pal["outline"], OUTLINE), path(di, pal["inner_ear"] if near
                                                        else darken(pal["inner_ear"], 0.25))]
    return group(ear, translate(hx, hy) + " " + rotate(lift, *pivot))


def _eye(b, pal, pose):
    hx, hy = b["head_c"]
    ex, ey = hx + b["eye"][0], hy + b["eye"][1]
    kind = pose.get("eyes", "open")
    o = pal["outline"]
    out = []
    if kind == "open" or kind == "determined" or kind == "angry" or kind == "wide":
        ry = 7 if kind == "wide" else 5.8
        out.append(ellipse(ex, ey, 4.6, ry, pal["eye"]))
        if pal.get("iris"):
            out.append(ellipse(ex + 0.8, ey + 0.5, 3.1, 4.2, pal["iris"]))
            out.append(ellipse(ex + 1.2, ey + 0.8, 1.6, 2.2, pal["eye"]))
        out.append(circle(ex + 1.6, ey - 2.3, 1.7, "#ffffff"))
        if kind == "determined":
            out.append(line(ex - 5, ey - 9.5, ex + 5, ey - 7, o, 2.6))
        if kind == "angry":
            out.append(line(ex - 6, ey - 10.5, ex + 6, ey - 5.5, o, 3))
    elif kind == "closed":  # a happy upward arc
        out.append(path(f"M{num(ex - 4.5)} {num(ey + 1)} Q{num(ex)} {num(ey - 5)} "
                        f"{num(ex + 4.5)} {num(ey + 1)}", None, pal["eye"], 2.6))
    elif kind == "squint":  # squeezed shut: a > shape
        out.append(path(f"M{num(ex - 4)} {num(ey - 4)} L{num(ex + 3)} {num(ey)} "
                        f"L{num(ex - 4)} {num(ey + 4)}", None, pal["eye"], 2.6))
    elif kind == "x":
        out.append(line(ex - 4, ey - 4, ex + 4, ey + 4, pal["eye"], 2.6))
        out.append(line(ex - 4, ey + 4, ex + 4, ey - 4, pal["eye"], 2.6))
    elif kind == "spiral":
        out.append(path(f"M{num(ex)} {num(ey)} a1.5 1.5 0 1 1 1.5 1.5 a3 3 0 1 1 -3 -3 "
                        f"a4.5 4.5 0 1 1 4.5 4.5", None, pal["eye"], 1.8))
    return "".join(out)


def _mouth(b, pal, pose):
    hx, hy = b["head_c"]
    sx, sy = hx + b["snout"][0], hy + b["snout"][1]
    kind = pose.get("mouth", "smile")
    o = pal["outline"]
    srx = b["snout_rx"]
    out = []
    if kind == "smile":
        out.append(path(f"M{num(sx + srx * 0.35)} {num(sy + 5)} Q{num(sx - 2)} {num(sy + 10)} "
                        f"{num(sx - srx * 0.6)} {num(sy + 4)}", None, o, 2.4))
    elif kind in ("open", "tongue", "shout"):
        w = srx * 0.75
        depth = 10 if kind == "shout" else 8
        d = (f"M{num(sx + w * 0.7)} {num(sy + 4)} Q{num(sx)} {num(sy + 4 + depth * 1.6)} "
             f"{num(sx - w)} {num(sy + 3)} Z")
        out.append(path(d, pal["mouth"], o, 2.2))
        tongue = (f"M{num(sx - w * 0.5)} {num(sy + 6)} Q{num(sx - 1)} "
                  f"{num(sy + 8 + depth * (1.2 if kind == 'tongue' else 0.6))} "
                  f"{num(sx + w * 0.35)} {num(sy + 6)}Z")
        out.append(path(tongue, pal["tongue"]))
    elif kind == "grit":
        out.append(path(f"M{num(sx + srx * 0.4)} {num(sy + 6)} L{num(sx - srx * 0.6)} "
                        f"{num(sy + 5)}", None, o, 2.4))
    elif kind == "o":
        out.append(ellipse(sx - 1, sy + 8, 3.2, 3.8, pal["mouth"], o, 2))
    elif kind == "frown":
        out.append(path(f"M{num(sx + srx * 0.3)} {num(sy + 9)} Q{num(sx - 2)} {num(sy + 4)} "
                        f"{num(sx - srx * 0.6)} {num(sy + 9)}", None, o, 2.4))
    elif kind == "snarl":  # bared teeth: a wide open mouth with two white fangs
        d = (f"M{num(sx + srx * 0.75)} {num(sy + 3)} L{num(sx - srx * 0.8)} {num(sy + 2)} "
             f"Q{num(sx - srx * 0.2)} {num(sy + 15)} {num(sx + srx * 0.75)} {num(sy + 3)}Z")
        out.append(path(d, pal["mouth"], o, 2.2))
        for fx in (sx + srx * 0.45, sx - srx * 0.35):
            out.append(polygon([(fx - 2.5, sy + 3), (fx + 2.5, sy + 3), (fx, sy + 8.5)],
                               "#ffffff", o, 1.2))
    elif kind == "tongue_out":  # flopped: tongue hanging from the side of the mouth
        out.append(path(f"M{num(sx + srx * 0.35)} {num(sy + 5)} Q{num(sx - 2)} {num(sy + 9)} "
                        f"{num(sx - srx * 0.6)} {num(sy + 4)}", None, o, 2.4))
        out.append(path(f"M{num(sx - 2)} {num(sy + 7)} Q{num(sx - 1)} {num(sy + 17)} "
                        f"{num(sx + 4)} {num(sy + 14)} Q{num(sx + 5)} {num(sy + 9)} "
                        f"{num(sx + 3)} {num(sy + 6.5)}Z", pal["tongue"], o, 1.8))
    return "".join(out)


def _head(b, pal, pose):
    hx, hy = b["head_c"]
    r = b["head_r"]
    o = pal["outline"]
    sx, sy = hx + b["snout"][0], hy + b["snout"][1]
    out = [_ears(b, pal, pose, near=False)]
    out.append(circle(hx, hy, r, pal["fur"], o, OUTLINE))
    if pal.get("mask"):
        # A husky's pale face: a soft patch from the brow down over the cheek.
        mask = [(hx - 2, hy + 2), (hx + 4, hy - 9), (hx + 12, hy - 11), (hx + 19, hy - 4),
                (hx + 18, hy + 12), (hx + 6, hy + 18), (hx - 6, hy + 14)]
        out.append(path(smooth_closed(mask), pal["light"]))
        out.append(circle(hx, hy, r, None, o, OUTLINE))
    if b["teeth"]:
        # The wolf's ruff: a few tufts at the back of the head.
        tufts = [(hx - r + 2, hy - 6), (hx - r - 7, hy + 1), (hx - r + 1, hy + 5),
                 (hx - r - 6, hy + 11), (hx - r + 4, hy + 14)]
        out.append(polygon(tufts, pal["fur"], o, 2.4))
    out.append(ellipse(sx, sy, b["snout_rx"], b["snout_ry"], pal["light"], o, OUTLINE))
    # Cover the seam where the snout meets the face so they read as one shape.
    out.append(ellipse(sx - b["snout_rx"] * 0.55, sy - 1, b["snout_rx"] * 0.45,
                       b["snout_ry"] * 0.78, pal["light"]))
    nx, ny = hx + b["nose"][0], hy + b["nose"][1]
    out.append(ellipse(nx, ny, 5.2, 4.2, pal["nose"], o, 1.6))
    out.append(ellipse(nx + 1, ny - 1.6, 1.8, 1.1, lighten(pal["nose"], 0.55)))
    out.append(_mouth(b, pal, pose))
    if b["cheeks"] and pose.get("eyes") not in ("x",):
        out.append(ellipse(hx + 4, hy + 8, 4.5, 2.8, pal["blush"], opacity=0.55))
    out.append(_eye(b, pal, pose))
    out.append(_ears(b, pal, pose, near=True))
    if pose.get("hackles"):
        pass
    nkx, nky = b["neck"]
    rot = -pose.get("head", 0)
    off = pose.get("head_off", (0, 0))
    return group(out, translate(nkx + off[0], nky + off[1]) + " " + rotate(rot))


def _body(b, pal):
    cx, cy = b["body_c"]
    o = pal["outline"]
    rx, ry = b["body_rx"], b["body_ry"]
    # A bean: the chest a little fuller than the rump.
    shape = [(cx - rx, cy + 2), (cx - rx * 0.8, cy - ry * 0.78), (cx - rx * 0.1, cy - ry),
             (cx + rx * 0.7, cy - ry * 0.95), (cx + rx, cy - ry * 0.1),
             (cx + rx * 0.8, cy + ry * 0.8), (cx, cy + ry * 0.95), (cx - rx * 0.78, cy + ry * 0.75)]
    out = [path(smooth_closed(shape), pal["fur"], o, OUTLINE)]
    belly = [(cx - rx * 0.45, cy + ry * 0.55), (cx + rx * 0.1, cy + ry * 0.3),
             (cx + rx * 0.78, cy + ry * 0.05), (cx + rx * 0.72, cy + ry * 0.62),
             (cx, cy + ry * 0.82)]
    out.append(path(smooth_closed(belly), pal["light"]))
    if b.get("ruff"):
        # a shaggy pale chest under the chin
        ruff = [(cx + rx * 0.5, cy - ry * 0.6), (cx + rx * 0.9, cy - ry * 0.35),
                (cx + rx * 0.8, cy - ry * 0.1), (cx + rx * 0.93, cy + ry * 0.12),
                (cx + rx * 0.74, cy + ry * 0.3), (cx + rx * 0.82, cy + ry * 0.55),
                (cx + rx * 0.52, cy + ry * 0.42), (cx + rx * 0.42, cy)]
        out.append(polygon(ruff, pal["light"]))
    if pal.get("saddle"):
        saddle = [(cx - rx * 0.9, cy - ry * 0.2), (cx - rx * 0.6, cy - ry * 0.9),
                  (cx + rx * 0.3, cy - ry * 0.98), (cx + rx * 0.5, cy - ry * 0.4),
                  (cx - rx * 0.2, cy - ry * 0.2)]
        out.append(path(smooth_closed(saddle), pal["dark"]))
        out.append(path(smooth_closed(shape), None, o, OUTLINE))
    return "".join(out)


def _canister(b, pal, pose):
    o = pal["outline"]
    out = []
    # The strap that holds the tank, round the chest.
    out.append(path("M-6 -60 Q-3 -45 -4 -29", None, o, 6.5))
    out.append(path("M-6 -60 Q-3 -45 -4 -29", None, pal["strap"], 3.5))
    tank = [
        path(capsule_d(-17, 0, 7, 0, 7.5), pal["tank"], o, OUTLINE),
        path(capsule_d(-14, -3.8, 3, -3.8, 1.8), lighten(pal["tank"], 0.45)),
        rect(-6, -7.5, 5, 15, 0, pal["band"], o, 2),
        rect(8, -4, 5, 8, 2, pal["cap"], o, 2),
        # a small leaf badge: this tank cleans things
        path("M-14 3 Q-13 -4 -8 -4 Q-9 3 -14 3Z", pal["cap"], o, 1.3),
    ]
    out.append(group(tank, translate(-9, -63) + " " + rotate(-6)))
    return "".join(out)


def _hose_and_nozzle(b, pal, pose, nozzle_at, aim):
    """The hose from the tank's cap to a spray wand at `nozzle_at`, pointing `aim` degrees."""
    o = pal["outline"]
    start = (3, -65)
    x, y = nozzle_at
    mid = ((start[0] + x) / 2 + 4, max(start[1], y) + 10)
    d = smooth_open([start, (start[0] + 8, start[1] + 6), mid, (x - 6, y + 2), (x, y)])
    out = [path(d, None, o, 6.5), path(d, None, pal["hose"], 3.5)]
    wand = [
        path(capsule_d(-4, 0, 14, 0, 3.6), pal["tank"], o, 2.2),
        rect(12, -4.5, 6, 9, 2, pal["band"], o, 2),
        rect(-2, 2, 4, 7, 1.5, darken(pal["tank"], 0.2), o, 1.6),
    ]
    out.append(group(wand, translate(x, y) + " " + rotate(-aim)))
    return "".join(out)


def _ribbon(knot, angle, length, wave, fill, outline):
    """A scarf end from the knot, `angle` degrees below straight back, with a forked tip."""
    a = math.radians(angle)
    dx, dy = -math.cos(a), math.sin(a)  # along the ribbon
    nx, ny = -dy, dx  # across it
    kx, ky = knot
    ex, ey = kx + dx * length, ky + dy * length
    # the middle bows sideways with the wave so a run of frames flutters
    mx, my = kx + dx * length * 0.5 + nx * 4 * wave, ky + dy * length * 0.5 + ny * 4 * wave
    w0, w1 = 3.2, 4.6
    notch = (ex - dx * 3.5, ey - dy * 3.5)
    d = (f"M{num(kx + nx * w0)} {num(ky + ny * w0)} "
         f"Q{num(mx + nx * w1)} {num(my + ny * w1)} {num(ex + nx * w1)} {num(ey + ny * w1)} "
         f"L{num(notch[0])} {num(notch[1])} L{num(ex - nx * w1)} {num(ey - ny * w1)} "
         f"Q{num(mx - nx * w1)} {num(my - ny * w1)} {num(kx - nx * w0)} {num(ky - ny * w0)}Z")
    return path(d, fill, outline, 2.4)


def _scarf(b, pal, pose):
    o = pal["outline"]
    sc = pal["scarf"]
    flow = pose.get("scarf", 0.0)  # 0 hangs down, 1 streams straight back
    wave = pose.get("wave", 0.0)
    knot = (13, -57)
    hang = 75 - 62 * flow
    out = [_ribbon(knot, hang + 14, 20 + 5 * flow, -wave, pal["scarf_dark"], o),
           _ribbon(knot, hang, 23 + 6 * flow, wave, sc, o)]
    band = "M11 -57 Q23 -47 37 -57"
    out.append(path(band, None, o, 14))
    out.append(path(band, None, sc, 9))
    out.append(path("M15 -54.5 Q23 -49.5 33 -55", None, lighten(sc, 0.4), 2))
    out.append(ellipse(knot[0], knot[1], 5, 5.5, pal["scarf_dark"], o, 2.4))
    return "".join(out)


def creature(b, pal, pose):
    """The whole character in its local frame, as one group."""
    o = pal["outline"]
    legs = pose.get("legs", {})
    ext = pose.get("ext", {})
    L = b["leg_len"]
    hip, sh = b["hip"], b["shoulder"]
    far = (3.5, -1.5)  # far legs sit a little behind and above the near ones

    def leg(key, joint, near):
        fill = pal["fur"] if near else pal["dark"]
        paw = pal["paw"] if near else darken(pal["paw"], 0.18)
        j = joint if near else (joint[0] + far[0], joint[1] + far[1])
        return _leg(j, legs.get(key, 0), L * ext.get(key, 1.0), b, fill, o, paw)

    inner = []
    inner.append(leg("bf", hip, False))
    inner.append(leg("ff", sh, False))
    inner.append(_tail(b, pal, pose))
    held = pose.get("nozzle")
    if not held or not held.startswith("paw"):
        inner.append(leg("fn", sh, True))
    inner.append(leg("bn", hip, True))
    inner.append(_body(b, pal))
    if b["canister"]:
        inner.append(_canister(b, pal, pose))
    inner.append(_head(b, pal, pose))
    if b["scarf"]:
        inner.append(_scarf(b, pal, pose))
    if b["canister"]:
        if held and held.startswith("paw"):
            # The front paw reaches forward holding the wand level with the chest.
            angle = legs.get("fn", 80)
            tip = _leg_tip(sh, angle, L * ext.get("fn", 0.8))
            aim = pose.get("aim", 0)
            inner.append(_hose_and_nozzle(b, pal, pose, (tip[0] + 2, tip[1] - 2), aim))
            inner.append(leg("fn", sh, True))
    bx, by = b["body_c"]
    rootx, rooty = pose.get("root", (0, 0))
    tf = translate(rootx, rooty) + " " + rotate(-pose.get("tilt", 0), bx, by)
    return group(inner, tf)


def creature_shadow(width, opacity=0.18):
    return ellipse(0, -1.5, width, 4, "#1d2b1a", opacity=opacity)
