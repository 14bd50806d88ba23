"""The walking enemies of the park: the toxic sludge, the spitting beetle, the crow and the
snail, with their controllers in content/anim/walkers.

Enemies are authored facing LEFT (a positive x scale faces left; turning mirrors them), so
every drawing here looks to the left. Local frame of a cell: origin on the ground under the
body's centre, y down as in SVG; the pivot of every sheet is the feet, [0.5, 0].
"""

import json
import math
import os

from svgkit import (Doc, circle, ellipse, group, line, num, path, polygon, rotate,
                    smooth_closed, translate, lighten, darken)
import catalog

# The hero's cell: the content checks hold every animated character of the park to one cell
# size and pivot, so no clip change makes a sprite jump.
CELL_W, CELL_H = 160, 140
SECTION = "Enemies: walkers"
ANIM = os.path.join(catalog.CONTENT, "anim", "walkers")


def shadow(width):
    return ellipse(0, -1.5, width, 4, "#1d2b1a", opacity=0.18)


def eye(x, y, kind, r=6.5, look=-1.5):
    """A round cartoon eye looking left; `kind` open, squint, x or angry."""
    o = "#2a2433"
    if kind == "x":
        return (line(x - 4, y - 4, x + 4, y + 4, o, 2.6) + line(x - 4, y + 4, x + 4, y - 4, o, 2.6))
    if kind == "squint":
        return path(f"M{num(x + 4)} {num(y - 4)} L{num(x - 3)} {num(y)} L{num(x + 4)} {num(y + 4)}",
                    None, o, 2.6)
    out = circle(x, y, r, "#ffffff", o, 2)
    out += circle(x + look, y + 0.5, r * 0.5, o)
    out += circle(x + look - 1.2, y - 1.5, r * 0.18, "#ffffff")
    if kind == "angry":
        out += line(x - r - 1, y - r - 2, x + r + 1, y - r + 2, o, 2.6)
    return out


def gas_puffs(phase, colour="#a6e05a"):
    """Little clouds of gas rising off a body, for the hurt walk."""
    out = []
    for i, (dx, dy, r) in enumerate(((14, -58, 7), (-4, -66, 5.5), (22, -72, 4.5))):
        rise = 6 * ((phase + i) % 2)
        out.append(circle(dx, dy - rise, r, colour, darken(colour, 0.35), 1.6, opacity=0.85))
    return "".join(out)


# ---------------------------------------------------------------- sludge

SLUDGE = dict(fill="#7bc043", light="#b8e986", dark="#4f8a2a", outline="#2f5a1a",
              hurt="#a4c639", drip="#5fa12f")


def sludge(pose):
    p = dict(SLUDGE)
    if pose.get("sick"):
        p.update(fill="#a9b83a", light="#d8e07c", dark="#7a8a24", outline="#4c5716")
    sq = pose.get("squash", 0)  # positive flattens
    w, h = 40 + sq * 1.5, 44 - sq * 2
    lean = pose.get("lean", 0)
    o = p["outline"]
    out = [shadow(w * 0.95)]
    pts = [(-w, -2), (-w * 0.95 + lean, -h * 0.55), (-w * 0.55 + lean, -h * 0.95),
           (lean * 1.2, -h), (w * 0.55 + lean, -h * 0.92), (w * 0.95 + lean * 0.6, -h * 0.5),
           (w, -2)]
    out.append(path(smooth_closed(pts, tension=0.9), p["fill"], o, 3))
    out.append(ellipse(-w * 0.35 + lean, -h * 0.7, w * 0.22, h * 0.12, p["light"],
                       opacity=0.8))
    for dx in (-w * 0.6, w * 0.3):
        out.append(ellipse(dx + lean * 0.3, -3, 7, 4, p["drip"], o, 1.8))
    kind = pose.get("eyes", "open")
    ex = -w * 0.35 + lean
    out.append(eye(ex - 8, -h * 0.6, kind, 7))
    out.append(eye(ex + 10, -h * 0.62, kind, 6))
    mouth = pose.get("mouth", "grin")
    mx, my = ex, -h * 0.3
    if mouth == "grin":
        out.append(path(f"M{num(mx - 10)} {num(my)} Q{num(mx)} {num(my + 7)} {num(mx + 10)} "
                        f"{num(my - 1)}", None, o, 2.4))
    elif mouth == "ouch":
        out.append(ellipse(mx, my + 2, 5, 4, "#5a2431", o, 2))
    elif mouth == "flat":
        out.append(line(mx - 9, my + 2, mx + 9, my + 2, o, 2.4))
    if pose.get("sick"):
        out.append(gas_puffs(pose.get("phase", 0)))
    return "".join(out)


SLUDGE_POSES = {
    "walk": [dict(squash=0, lean=-3), dict(squash=4, lean=-6), dict(squash=0, lean=-3),
             dict(squash=-3, lean=0)],
    "hurtwalk": [dict(sick=True, squash=2, lean=-4, eyes="squint", mouth="ouch", phase=0),
                 dict(sick=True, squash=-2, lean=-1, eyes="squint", mouth="ouch", phase=1)],
    "hit": [dict(squash=6, eyes="squint", mouth="ouch")],
    "die": [dict(squash=12, eyes="x", mouth="flat")],
}

# ---------------------------------------------------------------- spitting beetle

BEETLE = dict(shell="#8e5bd6", light="#c3a3f0", dark="#5e3a99", outline="#33214f",
              leg="#33214f", belly="#e9d8ff", nozzle="#9bd34f")


def beetle(pose):
    p = BEETLE
    o = p["outline"]
    out = [shadow(38)]
    legs = pose.get("legs", 0)
    flip = pose.get("flip", False)  # on its back
    body = []
    for i, lx in enumerate((-22, -2, 18)):
        swing = legs * (1 if i % 2 == 0 else -1)
        body.append(line(lx, -20, lx + swing, -2, p["leg"], 4))
    body.append(ellipse(4, -30, 36, 19, p["shell"], o, 3))
    body.append(path("M4 -49 L4 -12", None, p["dark"], 2.4))
    body.append(ellipse(-8, -38, 12, 5, p["light"], opacity=0.7))
    for sx, sy in ((16, -36), (22, -24), (-10, -22)):
        body.append(circle(sx, sy, 3.2, p["dark"]))
    # head with a spray nozzle, looking left
    body.append(circle(-34, -30, 13, p["dark"], o, 3))
    body.append(polygon([(-44, -34), (-58, -37), (-58, -27), (-44, -28)], p["nozzle"], o, 2.4))
    body.append(eye(-34, -36, pose.get("eyes", "angry"), 5.5, -1.2))
    body.append(line(-30, -42, -24, -52, o, 2.2))
    body.append(circle(-24, -53, 2.5, o))
    if pose.get("puff"):
        body.append(circle(-64, -32, 5, "#b6e86a", "#6a9b2a", 1.6, opacity=0.9))
    if flip:
        out.append(group(body, translate(0, -44) + " " + rotate(180)))
    else:
        out.append(group(body, translate(0, -2 * abs(math.sin(legs * 0.2)))))
    return "".join(out)


BEETLE_POSES = {
    "walk": [dict(legs=8), dict(legs=0), dict(legs=-8), dict(legs=0)],
    "hurtwalk": [dict(legs=6, eyes="squint", puff=True), dict(legs=-6, eyes="squint")],
    "hit": [dict(legs=10, eyes="squint")],
    "die": [dict(legs=4, eyes="x", flip=True)],
}

# ---------------------------------------------------------------- crow

CROW = dict(body="#3b3f58", light="#5d6385", dark="#262a3e", outline="#15172a",
            beak="#ffb238", eye_ring="#ffe07a")


def crow(pose):
    p = CROW
    o = p["outline"]
    y0 = -28 + pose.get("bob", 0)
    out = []  # a flyer casts no shadow where it hovers
    wing = pose.get("wing", 0)  # degrees: negative up
    bird = []
    # far wing, tail, body, head, beak, near wing
    bird.append(group(path("M0 0 Q22 -26 46 -20 Q30 -8 0 6Z", p["dark"], o, 2.6),
                      rotate(wing * 0.8 - 10)))
    bird.append(polygon([(24, -2), (46, -10), (48, 4), (26, 8)], p["dark"], o, 2.6))
    bird.append(ellipse(4, 0, 26, 15, p["body"], o, 3))
    bird.append(ellipse(10, 6, 14, 6, p["light"], opacity=0.6))
    bird.append(circle(-20, -10, 13, p["body"], o, 3))
    bird.append(polygon([(-30, -14), (-46, -8), (-30, -4)], p["beak"], o, 2.4))
    bird.append(eye(-22, -13, pose.get("eyes", "angry"), 4.8, -1.2))
    bird.append(group(path("M0 0 Q24 -30 50 -22 Q32 -6 0 8Z", p["light"], o, 2.6),
                      rotate(wing)))
    for fx in (-6, 6):
        bird.append(line(fx, 14, fx - 2, 22, p["beak"], 2.6))
    out.append(group(bird, translate(0, y0) + " " + rotate(pose.get("tilt", 0))))
    return "".join(out)


CROW_POSES = {
    "fly": [dict(wing=-40, bob=-3), dict(wing=-10, bob=0), dict(wing=25, bob=3),
            dict(wing=-10, bob=0)],
    "hurtwalk": [dict(wing=-30, eyes="squint", tilt=8), dict(wing=20, eyes="squint", tilt=-4)],
    "hit": [dict(wing=-55, eyes="squint", tilt=12)],
    "die": [dict(wing=40, eyes="x", tilt=150, bob=10)],
}

# ---------------------------------------------------------------- snail

SNAIL = dict(body="#f2c38b", light="#fde3c0", outline="#7a4b22", shell="#d9534f",
             shell_light="#f28b82", shell_dark="#a33a36")


def shell(x, y, r, p, crack=False):
    out = [circle(x, y, r, p["shell"], p["outline"], 3)]
    # a spiral of three turns
    d = (f"M{num(x)} {num(y)} a{num(r * 0.2)} {num(r * 0.2)} 0 1 1 {num(r * 0.2)} "
         f"{num(r * 0.2)} a{num(r * 0.45)} {num(r * 0.45)} 0 1 1 {num(-r * 0.45)} "
         f"{num(-r * 0.45)} a{num(r * 0.72)} {num(r * 0.72)} 0 1 1 {num(r * 0.72)} "
         f"{num(r * 0.72)}")
    out.append(path(d, None, p["shell_dark"], 3))
    out.append(ellipse(x - r * 0.4, y - r * 0.5, r * 0.3, r * 0.16, p["shell_light"],
                       opacity=0.8))
    if crack:
        out.append(path(f"M{num(x - 4)} {num(y - r)} l6 10 -7 8 8 9", None, p["outline"], 2.4))
    return "".join(out)


def snail(pose):
    p = SNAIL
    o = p["outline"]
    out = [shadow(38)]
    stretch = pose.get("stretch", 0)
    if not pose.get("hidden"):
        foot = [(-46 - stretch, -2), (-44 - stretch, -20), (-34 - stretch, -40),
                (-22 - stretch, -34), (-16, -14), (30, -12), (40, -2)]
        out.append(path(smooth_closed(foot, tension=0.8), p["body"], o, 3))
        hx = -36 - stretch
        for ax, tip in ((hx + 2, (hx - 6, -58)), (hx + 10, (hx + 6, -62))):
            out.append(line(ax, -36, tip[0], tip[1], o, 2.4))
            out.append(circle(tip[0], tip[1], 3.5, p["body"], o, 2))
        out.append(eye(hx - 1, -28, pose.get("eyes", "open"), 5, -1.2))
        if pose.get("eyes") == "x":
            pass
        out.append(path(f"M{num(hx - 8)} -16 Q{num(hx - 3)} -12 {num(hx + 2)} -16", None, o, 2))
    else:
        out.append(ellipse(8, -4, 30, 5, darken(p["body"], 0.1), o, 2.4))
    sx = pose.get("shake", 0)
    out.append(group(shell(8, -30, 25, p, pose.get("crack", False)),
                     rotate(sx * 6, 8, -4)))
    return "".join(out)


SNAIL_POSES = {
    "walk": [dict(stretch=0), dict(stretch=4), dict(stretch=7), dict(stretch=3)],
    "hurtwalk": [dict(stretch=2, eyes="squint"), dict(stretch=6, eyes="squint")],
    "shell": [dict(hidden=True)],
    "shake": [dict(hidden=True, shake=-1), dict(hidden=True, shake=1)],
}

# ---------------------------------------------------------------- the spit

def toxic_blob():
    doc = Doc(30, 30)
    doc.add(circle(15, 15, 11, "#9bd34f", "#4f7a1f", 2.4))
    doc.add(circle(11, 11, 4, "#d8f5a2", opacity=0.9))
    catalog.save(SECTION, "enemies/walkers/toxic_blob", doc,
                 "the beetle's spit: a blob of toxic goo")


# ---------------------------------------------------------------- sheets

KINDS = {
    "sludge": (sludge, SLUDGE_POSES, "toxic sludge"),
    "beetle": (beetle, BEETLE_POSES, "spitting beetle"),
    "crow": (crow, CROW_POSES, "crow"),
    "snail": (snail, SNAIL_POSES, "snail"),
}

CLIP_DESC = {
    "walk": "walk cycle", "fly": "flight cycle", "hurtwalk": "walking while hurt (the gassy look)",
    "hit": "flinch", "die": "dead", "shell": "withdrawn into its shell",
    "shake": "its shell shaking before it comes out",
}


def sheet_name(kind, clip):
    return f"art/enemies/walkers/{kind}_{clip}.svg"


def sheets():
    for kind, (draw, poses, what) in KINDS.items():
        for clip, frames in poses.items():
            doc = Doc(CELL_W * len(frames), CELL_H)
            for i, pose in enumerate(frames):
                doc.add(group(draw(pose), translate(CELL_W * i + CELL_W / 2, CELL_H - 2)))
            catalog.save(SECTION, f"enemies/walkers/{kind}_{clip}", doc,
                         f"{what}, facing left: {CLIP_DESC[clip]}", pivot=(0.5, 0),
                         grid=(len(frames), 1, len(frames)))


# ---------------------------------------------------------------- controllers

def frames(kind, clip):
    return [f"{sheet_name(kind, clip)}#{i}" for i in range(len(KINDS[kind][1][clip]))]


def clip(name, kind, art, fps, loop=True):
    c = {"name": name, "fps": fps, "frames": frames(kind, art)}
    if not loop:
        c["loop"] = False
    return c


def walker_controller(kind, walk_art="walk"):
    """Walk (the slot "gassyWalkAnim" the third level swaps), a flinch on "hurt", death on
    "die". The hurt walk is an extra clip for the swap. Nothing resets the animator when the
    enemy comes back at a checkpoint, so the dead look gives way to the walk after 2 s, long
    after the body has dropped out of sight."""
    die_first = [{"to": "Die", "conditions": [{"param": "die", "op": "set"}],
                  "canTransitionToSelf": False}]
    return {
        "parameters": [{"name": "hurt", "type": "trigger"}, {"name": "die", "type": "trigger"}],
        "clips": [clip("gassyWalkAnim", kind, walk_art, 8),
                  clip("hurtWalk", kind, "hurtwalk", 8),
                  clip("hit", kind, "hit", 6, loop=False),
                  clip("die", kind, "die", 6, loop=False)],
        "entry": "Walk",
        "states": [
            {"name": "Walk", "clip": "gassyWalkAnim",
             "transitions": [{"to": "Hit", "conditions": [{"param": "hurt", "op": "set"}]}]},
            {"name": "Hit", "clip": "hit", "transitions": [{"to": "Walk", "exitTime": 1}]},
            {"name": "Die", "clip": "die", "transitions": [{"to": "Walk", "exitTime": 12}]},
        ],
        # Death before anything else, so a killing hit never shows the flinch.
        "anyState": die_first,
    }


def snail_controller():
    """The bool "hit" keeps the snail in its shell and "shake" shakes it there. A snail dies in
    its shell (or walking, with one hit to take) and drops away; it has no clip of its own
    for that."""
    return {
        "parameters": [{"name": "hit", "type": "bool"}, {"name": "shake", "type": "trigger"}],
        "clips": [clip("gassyWalkAnim", "snail", "walk", 6),
                  clip("hurtWalk", "snail", "hurtwalk", 6),
                  clip("shell", "snail", "shell", 4),
                  clip("shake", "snail", "shake", 12)],
        "entry": "Walk",
        "states": [
            {"name": "Walk", "clip": "gassyWalkAnim",
             "transitions": [{"to": "Shell", "conditions": [{"param": "hit", "op": "true"}]}]},
            {"name": "Shell", "clip": "shell", "transitions": [
                {"to": "Shake", "conditions": [{"param": "shake", "op": "set"}]},
                {"to": "Walk", "conditions": [{"param": "hit", "op": "false"}]}]},
            {"name": "Shake", "clip": "shake", "transitions": [
                {"to": "Walk", "conditions": [{"param": "hit", "op": "false"}]}]},
        ],
    }


def write(name, data):
    os.makedirs(ANIM, exist_ok=True)
    with open(os.path.join(ANIM, name), "w") as f:
        f.write(json.dumps(data, indent=2) + "\n")


def controllers():
    write("sludge.anim.json", walker_controller("sludge"))
    write("beetle.anim.json", walker_controller("beetle"))
    write("crow.anim.json", walker_controller("crow", walk_art="fly"))
    write("snail.anim.json", snail_controller())


def build():
    sheets()
    toxic_blob()
    controllers()


if __name__ == "__main__":
    build()
