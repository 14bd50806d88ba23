"""The bosses a level can place (the walking brute, the stone thrower and its stone, the
flyer, their health bar), Pysanto's sprayer minion and the walnut wall that stops shots, with
their animation controllers and clip sets.

Enemies are drawn facing left (the game mirrors them to face right). Local frame of each
figure: origin on the ground under its centre, y down as in SVG.
"""

import math

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate, translate,
                    lighten, darken)
import catalog
from controllers import compact_json, is_false, is_set, is_true, to, ANIM

import os

OUT = 3.0

# ---------------------------------------------------------------- the walking brute

BRUTE_W, BRUTE_H = 240, 240
BRUTE = dict(skin="#7b8f3a", belly="#b7c46a", line="#3b4519", horn="#efe3c2", eye="#ffdf3d",
             mouth="#5a1e1e", spots="#5f7230")


def brute(pose):
    p = BRUTE
    o = p["line"]
    step = pose.get("step", 0)        # legs apart, in px
    bob = pose.get("bob", 0)          # body lowered
    arm = pose.get("arm", 0)          # the near arm raised, degrees
    flash = pose.get("flash", False)  # hit
    skin = lighten(p["skin"], 0.45) if flash else p["skin"]
    out = [ellipse(0, -3, 78, 9, "#000000", opacity=0.18)]
    # legs: the back one (right, shaded) and the front one
    for lx, dx, fill in ((22, -step, darken(skin, 0.18)), (-34, step, skin)):
        out.append(rect(lx + dx - 15, -62, 30, 60, 12, fill, o, OUT))
        out.append(ellipse(lx + dx - 4, -6, 22, 9, darken(fill, 0.1), o, OUT))
    body = []
    body.append(ellipse(0, -120, 82, 72, skin, o, OUT))
    body.append(ellipse(-12, -104, 50, 44, p["belly"]))
    for sx, sy, r in ((40, -160, 9), (56, -128, 7), (30, -178, 5)):
        body.append(circle(sx, sy, r, p["spots"]))
    # horns
    body.append(path("M-46 -176 Q-70 -214 -40 -226 Q-52 -204 -28 -184Z", p["horn"], o, OUT))
    body.append(path("M22 -186 Q20 -228 52 -228 Q34 -210 40 -180Z", p["horn"], o, OUT))
    # face, looking left
    eyes = pose.get("eyes", "open")
    for ex in (-50, -18):
        if eyes == "shut":
            body.append(path(f"M{ex - 9} -150 L{ex + 9} -142 M{ex - 9} -142 L{ex + 9} -150",
                             None, o, 3.5))
        else:
            body.append(ellipse(ex, -148, 11, 9, p["eye"], o, 2.5))
            body.append(circle(ex - 4, -147, 4.5, "#1d1d1d"))
    body.append(path("M-60 -166 L-38 -158 M-8 -160 L-28 -156", None, o, 5))
    mouth = pose.get("mouth", "grin")
    if mouth == "roar":
        body.append(path("M-72 -124 Q-40 -80 -2 -124 Q-36 -112 -72 -124Z", p["mouth"], o,
                         OUT))
        body.append(polygon([(-62, -121), (-56, -110), (-50, -119)], "#ffffff"))
        body.append(polygon([(-22, -120), (-16, -108), (-10, -121)], "#ffffff"))
    else:
        body.append(path("M-70 -122 Q-38 -104 -6 -124", None, o, 4))
        body.append(polygon([(-60, -117), (-55, -126), (-50, -115)], "#ffffff", o, 1.5))
    # near arm with a fist, swung by `arm`
    arm_g = [rect(-13, 0, 26, 70, 12, darken(skin, 0.05), o, OUT),
             circle(0, 76, 19, darken(skin, 0.1), o, OUT)]
    body.append(group(arm_g, translate(-44, -150) + " " + rotate(arm)))
    out.append(group(body, translate(0, bob)))
    return "".join(out)


BRUTE_POSES = {
    "idle": [dict(), dict(bob=3)],
    "walk": [dict(step=10), dict(step=3, bob=4), dict(step=-10), dict(step=-3, bob=4)],
    "attack": [dict(arm=-150, mouth="roar"), dict(arm=-70, mouth="roar"),
               dict(arm=-20, mouth="roar", bob=4)],
    "hit": [dict(flash=True, eyes="shut", bob=4)],
    "die": [dict(eyes="shut", bob=8), dict(eyes="shut", bob=22), dict(eyes="shut", bob=40)],
}

# ---------------------------------------------------------------- the stone thrower

THROWER_W, THROWER_H = 220, 240
THROWER = dict(rock="#8f8a86", dark="#6c6763", line="#3e3a37", moss="#6fae3c", eye="#ff7a2f")


def thrower(pose):
    p = THROWER
    o = p["line"]
    arm = pose.get("arm", 20)
    sink = pose.get("sink", 0)
    crack = pose.get("crack", False)
    out = [ellipse(0, -3, 80, 9, "#000000", opacity=0.18)]
    body = []
    # a heap of boulders: base, torso, head
    body.append(path("M-80 0 Q-86 -40 -60 -58 L60 -58 Q86 -40 80 0Z", p["dark"], o, OUT))
    body.append(path("M-66 -50 Q-80 -130 -30 -156 Q20 -172 54 -140 Q78 -100 62 -50Z",
                     p["rock"], o, OUT))
    body.append(path("M-40 -150 Q-60 -196 -18 -210 Q26 -218 36 -180 Q40 -154 22 -146Z",
                     lighten(p["rock"], 0.08), o, OUT))
    body.append(path("M-30 -206 Q-10 -222 20 -208 Q0 -200 -30 -206Z", p["moss"]))
    body.append(path("M-60 -60 Q-40 -52 -20 -62 Q0 -50 20 -60", None, p["moss"], 6))
    if crack:
        body.append(path("M-10 -150 L-20 -120 L-4 -100 L-18 -70", None, o, 4))
    eyes = pose.get("eyes", "open")
    for ex in (-28, -2):
        if eyes == "open":
            body.append(ellipse(ex, -180, 8, 6, p["eye"], o, 2))
        else:
            body.append(line(ex - 8, -178, ex + 8, -178, o, 3.5))
    body.append(path("M-36 -162 Q-14 -152 6 -162", None, o, 4))
    # the throwing arm: a boulder fist at the end of a stone arm, swung by `arm`
    hold = pose.get("hold", False)
    arm_g = [rect(-14, -6, 28, 76, 12, p["rock"], o, OUT),
             circle(0, 78, 20, p["dark"], o, OUT)]
    if hold:
        arm_g.append(circle(0, 104, 16, "#a39a8e", o, OUT))
    body.append(group(arm_g, translate(40, -140) + " " + rotate(arm)))
    out.append(group(body, translate(0, sink)))
    return "".join(out)


THROWER_POSES = {
    "idle": [dict(), dict(arm=14)],
    "attack": [dict(arm=160, hold=True), dict(arm=110, hold=True), dict(arm=-60)],
    "dead": [dict(eyes="shut", crack=True), dict(eyes="shut", crack=True, sink=18),
             dict(eyes="shut", crack=True, sink=40)],
}

STONE = 60


def stone():
    o = THROWER["line"]
    return (path("M8 34 Q4 14 22 8 Q44 2 52 20 Q58 40 40 50 Q16 56 8 34Z", "#a39a8e", o, OUT)
            + path("M18 20 Q26 14 36 16", None, "#d3ccc2", 3)
            + circle(40, 38, 3, darken("#a39a8e", 0.2)))

# ---------------------------------------------------------------- the flyer

FLYER_W, FLYER_H = 240, 170
FLYER = dict(feather="#4a3d6b", wing="#362c52", line="#1d1730", beak="#f2b33d", eye="#b7ff5a",
             belly="#7e6fa8")


def flyer(pose):
    p = FLYER
    o = p["line"]
    wing = pose.get("wing", 0)  # degrees, up is negative
    dead = pose.get("dead", False)
    cx, cy = 120, 88
    out = []
    far = path("M0 0 Q40 -70 100 -58 Q72 -30 70 -6 Q40 -16 0 0Z", darken(p["wing"], 0.15), o,
               OUT)
    out.append(group(far, translate(cx + 6, cy - 8) + " " + rotate(wing * 0.8)))
    body = [ellipse(cx, cy, 62, 36, p["feather"], o, OUT),
            ellipse(cx - 10, cy + 10, 38, 20, p["belly"]),
            path(f"M{cx + 56} {cy - 8} L{cx + 104} {cy - 22} L{cx + 96} {cy + 4} "
                 f"L{cx + 104} {cy + 22} L{cx + 56} {cy + 10}Z", p["wing"], o, OUT),
            circle(cx - 62, cy - 20, 28, p["feather"], o, OUT),
            path(f"M{cx - 86} {cy - 22} L{cx - 116} {cy - 10} L{cx - 84} {cy - 6}Z",
                 p["beak"], o, 2.5)]
    if dead:
        body.append(path(f"M{cx - 74} {cy - 32} l12 10 m0 -10 l-12 10", None, o, 3.5))
    else:
        body.append(circle(cx - 68, cy - 26, 7, p["eye"], o, 2))
        body.append(circle(cx - 70, cy - 26, 3, "#111111"))
        body.append(path(f"M{cx - 80} {cy - 40} L{cx - 58} {cy - 32}", None, o, 4))
    for fx in (-20, 0):
        body.append(path(f"M{cx + fx} {cy + 32} l-6 16 m6 -16 l4 16", None, p["beak"], 4))
    out.append("".join(body))
    near = path("M0 0 Q46 -82 112 -66 Q80 -34 78 -4 Q44 -16 0 0Z", p["wing"], o, OUT)
    out.append(group(near, translate(cx - 10, cy - 4) + " " + rotate(wing)))
    return group(out, f"rotate(180 {cx} {cy})") if dead else "".join(out)


FLYER_POSES = {
    "fly": [dict(wing=-12), dict(wing=18), dict(wing=48)],
    "dead": [dict(dead=True, wing=30), dict(dead=True, wing=60)],
}

# ---------------------------------------------------------------- the bar

BAR_W, BAR_H = 200, 24


def bar(back):
    if back:
        return rect(0, 0, BAR_W, BAR_H, 8, "#2b1c22", "#120b0e", OUT)
    return (rect(3, 3, BAR_W - 6, BAR_H - 6, 6, "#e8423f")
            + rect(6, 5, BAR_W - 12, 5, 2.5, "#ff9c8a"))

# ---------------------------------------------------------------- the sprayer minion

MINION_W, MINION_H = 200, 150
MINION_NOZZLE = 71  # px above the feet
MINION = dict(suit="#f1d23a", suit_dark="#c9a91f", line="#4a3b0d", visor="#3b4a5a",
              tank="#8c5bd6", glove="#3e3e3e", boot="#2f2f2f", toxic="#9be23c")


def minion(pose):
    p = dict(MINION)
    if pose.get("toxic"):
        p.update(suit="#b6e35a", suit_dark="#8fbf39", line="#34470f")
    o = p["line"]
    step = pose.get("step", 0)
    sink = pose.get("sink", 0)
    tilt = pose.get("tilt", 0)
    out = [ellipse(0, -3, 40, 6, "#000000", opacity=0.18)]
    fig = []
    for dx, fill in ((step, p["suit_dark"]), (-step, p["suit"])):
        fig.append(rect(-12 + dx - 9, -46, 20, 42, 8, fill, o, OUT))
        fig.append(rect(-12 + dx - 14, -12, 28, 12, 5, p["boot"], o, OUT))
    # the tank on its back (right side: it faces left)
    fig.append(rect(18, -104, 30, 54, 12, p["tank"], o, OUT))
    fig.append(path("M26 -98 L40 -98", None, lighten(p["tank"], 0.4), 4))
    fig.append(ellipse(0, -78, 32, 38, p["suit"], o, OUT))
    fig.append(path("M-20 -60 L20 -60", None, p["suit_dark"], 4))
    # hood and visor
    fig.append(circle(-4, -124, 26, p["suit"], o, OUT))
    fig.append(path("M-30 -132 Q-18 -146 0 -136 L0 -114 Q-18 -106 -30 -116Z", p["visor"], o,
                    2.5))
    fig.append(path("M-24 -130 Q-16 -136 -8 -132", None, "#9fb4c8", 3))
    # a skull-and-leaf badge: Pysanto's mark
    fig.append(circle(-2, -82, 8, "#ffffff", o, 2))
    fig.append(path("M-6 -84 Q-2 -92 4 -84 Q-2 -78 -6 -84Z", p["toxic"]))
    # hose from the tank to the spray lance held out in front; the cloud comes from its tip
    fig.append(path("M30 -56 Q20 -30 -16 -64", None, "#333333", 5))
    fig.append(rect(-84, -74, 64, 7, 3, "#8a8a8a", o, 2))
    fig.append(rect(-96, -78, 14, 14, 3, "#5b5b5b", o, 2))
    fig.append(circle(-26, -66, 9, p["glove"], o, 2))
    out.append(group(fig, translate(0, sink) + " " + rotate(tilt, 0, -40)))
    return "".join(out)


MINION_POSES = {
    "walk": [dict(step=6), dict(step=2), dict(step=-6), dict(step=-2)],
    "toxic_walk": [dict(step=6, toxic=True), dict(step=2, toxic=True), dict(step=-6, toxic=True),
                   dict(step=-2, toxic=True)],
    "dead": [dict(toxic=True, tilt=12), dict(toxic=True, tilt=30, sink=10),
             dict(toxic=True, tilt=70, sink=26)],
}

# ---------------------------------------------------------------- the walnut wall

WALL_W, WALL_H = 100, 200


def walnut_wall():
    o = "#4b2f17"
    out = []
    for i, (x, y, r) in enumerate(((50, 170, 30), (28, 126, 26), (72, 128, 26), (48, 84, 27),
                                    (30, 42, 22), (70, 44, 22))):
        fill = "#a8773f" if i % 2 == 0 else "#96683a"
        out.append(circle(x, y, r, fill, o, OUT))
        out.append(path(f"M{x} {y - r + 4} Q{x - 6} {y} {x} {y + r - 4}", None, o, 2.5))
        out.append(path(f"M{x - r * 0.5} {y - 4} Q{x - r * 0.3} {y + 6} {x - r * 0.55} "
                        f"{y + 10}", None, darken(fill, 0.25), 2))
    return "".join(out)


# ---------------------------------------------------------------- sheets

def sheet(section, rel, desc, poses, cell_w, cell_h, draw, pivot=(0.5, 0), base=True):
    doc = Doc(cell_w * len(poses), cell_h)
    for i, pose in enumerate(poses):
        if base:
            doc.add(group(draw(pose), translate(cell_w * i + cell_w / 2, cell_h)))
        else:
            doc.add(group(draw(pose), translate(cell_w * i, 0)))
    catalog.save(section, rel, doc, desc, pivot=pivot, grid=(len(poses), 1, len(poses)))


BRUTE_DESC = dict(idle="standing, breathing", walk="stomping", attack="raising and bringing "
                  "down its fist", hit="flinching, pale", die="slumping down")
THROWER_DESC = dict(idle="waiting", attack="winding up and throwing", dead="crumbling")
FLYER_DESC = dict(fly="flapping", dead="falling, belly up")
MINION_DESC = dict(walk="walking with its spray nozzle", toxic_walk="walking, hurt (green)",
                   dead="keeling over")


def draw_art():
    sec = "Bosses"
    for clip, poses in BRUTE_POSES.items():
        sheet(sec, f"enemies/bosses/brute_{clip}", f"walking brute, facing left: "
              f"{BRUTE_DESC[clip]}", poses, BRUTE_W, BRUTE_H, brute)
    for clip, poses in THROWER_POSES.items():
        sheet(sec, f"enemies/bosses/thrower_{clip}", f"stone thrower, facing left: "
              f"{THROWER_DESC[clip]}", poses, THROWER_W, THROWER_H, thrower)
    doc = Doc(STONE, STONE)
    doc.add(stone())
    catalog.save(sec, "enemies/bosses/stone", doc, "the thrown stone")
    for clip, poses in FLYER_POSES.items():
        sheet(sec, f"enemies/bosses/flyer_{clip}", f"flyer, facing left: {FLYER_DESC[clip]}",
              poses, FLYER_W, FLYER_H, flyer, pivot=(0.5, 0.5), base=False)
    for part, back in (("back", True), ("fill", False)):
        doc = Doc(BAR_W, BAR_H)
        doc.add(bar(back))
        # The filling shrinks towards its left end, so its pivot is there.
        catalog.save(sec, f"enemies/bosses/bar_{part}", doc,
                     "boss health bar: " + ("frame" if back else "filling"),
                     pivot=(0, 0.5))
    sec = "Sprayers"
    for clip, poses in MINION_POSES.items():
        # The pivot is at the nozzle's height: the minion's code places its spray cloud level
        # with its own position.
        sheet(sec, f"enemies/sprayers/minion_{clip}", f"Pysanto sprayer minion, facing left: "
              f"{MINION_DESC[clip]}", poses, MINION_W, MINION_H, minion,
              pivot=(0.5, MINION_NOZZLE / MINION_H))
    doc = Doc(WALL_W, WALL_H)
    doc.add(walnut_wall())
    catalog.save(sec, "enemies/sprayers/walnut_wall", doc,
                 "walnut wall: the hero's shots fade in it", pivot=(0.5, 0))

# ---------------------------------------------------------------- controllers


def frames(rel, n):
    return [f"art/{rel}.svg#{k}" for k in range(n)]


def brute_controller():
    f = lambda c: frames(f"enemies/bosses/brute_{c}", len(BRUTE_POSES[c]))
    dying = [to("Dead", [is_set("die")]), to("Dead", [is_true("isDead")])]
    return {
        "parameters": [{"name": "walk", "type": "bool"}, {"name": "attack", "type": "trigger"},
                       {"name": "hit", "type": "trigger"}, {"name": "die", "type": "trigger"},
                       {"name": "isDead", "type": "bool"}],
        "clips": [
            # Waiting to be woken: a level starts the boss by a message; a showcase can hang
            # the call on this clip's event through an override set.
            {"name": "intro", "fps": 4, "loop": False, "frames": f("idle")},
            {"name": "idle", "fps": 3, "frames": f("idle")},
            {"name": "walk", "fps": 8, "frames": f("walk")},
            {"name": "attack", "fps": 10, "loop": False, "frames": f("attack")},
            {"name": "hit", "fps": 8, "loop": False, "frames": f("hit")},
            {"name": "die", "fps": 6, "loop": False, "frames": f("die")},
        ],
        "entry": "Intro",
        "states": [
            {"name": "Intro", "clip": "intro", "transitions": [to("Idle", None, 1)]},
            {"name": "Idle", "clip": "idle", "transitions": [
                to("Walk", [is_true("walk")]), to("Attack", [is_set("attack")]),
                to("Hit", [is_set("hit")])]},
            {"name": "Walk", "clip": "walk", "transitions": [
                to("Idle", [is_false("walk")]), to("Attack", [is_set("attack")]),
                to("Hit", [is_set("hit")])]},
            {"name": "Attack", "clip": "attack", "transitions": [to("Idle", None, 1)]},
            {"name": "Hit", "clip": "hit", "transitions": [to("Idle", None, 1)]},
            {"name": "Dead", "clip": "die"},
        ],
        "anyState": [dict(t, canTransitionToSelf=False) for t in dying],
    }


# The stone leaves the hand on the last frame of the throw.
THROW_AT = 0.2


def thrower_controller():
    f = lambda c: frames(f"enemies/bosses/thrower_{c}", len(THROWER_POSES[c]))
    return {
        "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Dead", "type": "trigger"}],
        "clips": [
            {"name": "intro", "fps": 4, "loop": False, "frames": f("idle")},
            {"name": "idle", "fps": 2, "frames": f("idle")},
            {"name": "attack", "fps": 10, "loop": False, "frames": f("attack"),
             "events": [{"time": THROW_AT, "function": "ThrowStone"}]},
            {"name": "dead", "fps": 6, "loop": False, "frames": f("dead")},
        ],
        "entry": "Intro",
        "states": [
            {"name": "Intro", "clip": "intro", "transitions": [to("Idle", None, 1)]},
            {"name": "Idle", "clip": "idle", "transitions": [to("Attack", [is_set("Attack")])]},
            {"name": "Attack", "clip": "attack", "transitions": [to("Idle", None, 1)]},
            {"name": "Dead", "clip": "dead"},
        ],
        "anyState": [to("Dead", [is_set("Dead")])],
    }


def flyer_controller():
    f = lambda c: frames(f"enemies/bosses/flyer_{c}", len(FLYER_POSES[c]))
    return {
        "parameters": [{"name": "Dead", "type": "trigger"}],
        "clips": [
            {"name": "fly", "fps": 9, "frames": f("fly")},
            {"name": "dead", "fps": 6, "frames": f("dead")},
        ],
        "entry": "Fly",
        "states": [{"name": "Fly", "clip": "fly"}, {"name": "Dead", "clip": "dead"}],
        "anyState": [to("Dead", [is_set("Dead")])],
    }


def minion_clip(name, clip, fps, loop=True):
    c = {"name": name, "fps": fps, "frames": frames(f"enemies/sprayers/minion_{clip}",
                                                     len(MINION_POSES[clip]))}
    if not loop:
        c["loop"] = False
    return c


def minion_controller():
    # The slots the minion's code swaps: "gassyWalkAnim" (walking) and "toxicDead" (dying).
    return {
        "parameters": [{"name": "dead", "type": "bool"}],
        "clips": [minion_clip("gassyWalkAnim", "walk", 8),
                  minion_clip("toxicDead", "dead", 6, loop=False)],
        "entry": "Walk",
        "states": [
            {"name": "Walk", "clip": "gassyWalkAnim", "transitions": [
                to("Dead", [is_true("dead")])]},
            {"name": "Dead", "clip": "toxicDead", "transitions": [
                to("Walk", [is_false("dead")])]},
        ],
    }


def write(name, data):
    path_ = os.path.join(ANIM, name)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as fh:
        fh.write(compact_json(data) + "\n")


def showcase_start(controller):
    """The intro clip of a boss with the call of "Play" on it, for scenes without a detection
    trigger (the fixture showcases)."""
    intro = dict(next(c for c in controller["clips"] if c["name"] == "intro"))
    intro["name"] = "intro_play"
    intro["events"] = [{"time": 0, "function": "Play"}]
    return {"slots": {"intro": intro}}


def build_controllers():
    write("brute.anim.json", brute_controller())
    write("thrower.anim.json", thrower_controller())
    write("flyer.anim.json", flyer_controller())
    write("minion.anim.json", minion_controller())
    # The minion's clips for its code: each set holds one clip, in the slot it fills.
    write("minion_clips/walk.override.json",
          {"slots": {"gassyWalkAnim": minion_clip("minion_walk", "walk", 8)}})
    write("minion_clips/toxic_walk.override.json",
          {"slots": {"gassyWalkAnim": minion_clip("minion_toxic_walk", "toxic_walk", 8)}})
    write("minion_clips/dead.override.json",
          {"slots": {"toxicDead": minion_clip("minion_dead", "dead", 6, loop=False)}})
    write("brute_showcase.override.json", showcase_start(brute_controller()))
    write("thrower_showcase.override.json", showcase_start(thrower_controller()))


DOC = """
### `brute.anim.json`: the walking brute (`BOSS_1`)

| parameter | kind | meaning |
|---|---|---|
| `walk` | bool | stomps (Walk) while true, stands (Idle) while false |
| `attack` | trigger | a blow of the fist (Attack, 0.3 s, once) |
| `hit` | trigger | flinch (Hit) |
| `die` | trigger | death (Dead, holds the last frame) |
| `isDead` | bool | dead: Dead from anywhere |

Entry state Intro (slot `intro`, 0.5 s) then Idle. `brute_showcase.override.json` puts a
`Play` event on `intro`, for scenes that start the boss without a detection trigger.

### `thrower.anim.json`: the stone thrower (`BOSS_2`)

| parameter | kind | meaning |
|---|---|---|
| `Attack` | trigger | winds up and throws (Attack, 0.3 s): event `ThrowStone` at 0.2 s |
| `Dead` | trigger | crumbles (Dead) |

Intro as the brute's; `thrower_showcase.override.json` calls `Play` on it.

### `flyer.anim.json`: the flyer (`BOSS_3`)

Flaps (Fly) until the trigger `Dead`, then falls belly up (Dead).

### `minion.anim.json`: Pysanto's sprayer minion (`AttackingEnemy`)

| parameter | kind | meaning |
|---|---|---|
| `dead` | bool | keels over (Dead, slot `toxicDead`); walks (Walk, slot `gassyWalkAnim`) while false |

The minion's clip fields take the one-clip sets in `minion_clips/`: `walk` and `toxic_walk`
(slot `gassyWalkAnim`), `dead` (slot `toxicDead`).
"""


def build():
    draw_art()
    build_controllers()


if __name__ == "__main__":
    build()
