"""The facility's cast (level 5): Pysanto's boss in his gas mask and chemical suit, his three
shots (a toxic orb, a spinning axe, a skull), the sliding gate of his room, the snake and the
weed mixer, with their animation controllers.

The snake is drawn facing left, as the game's enemies are; the boss faces right, since his
code takes a positive x scale for facing right (it mirrors him, and his shots, to face left).
The boss's local frame has its origin at his middle (the game pins his middle's height), the others stand on
the ground under their centre; y down as in SVG.
"""

import os

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate, translate,
                    lighten, darken)
import catalog
from controllers import compact_json, is_false, is_set, is_true, to, ANIM

OUT = 3.0
SEC = "Facility"

# ---------------------------------------------------------------- the boss

BOSS_W, BOSS_H = 220, 280
BOSS = dict(suit="#5b3f8c", trim="#e0c341", skin="#d9b48f", mask="#3a3f46", glass="#8ff07a",
            tank="#7bbf3a", line="#261a3d", boot="#2b2b33")


def boss(pose):
    p = BOSS
    o = p["line"]
    step = pose.get("step", 0)
    bob = pose.get("bob", 0)
    arm = pose.get("arm", 20)
    tint = pose.get("tint")
    suit = p["suit"]
    glass = p["glass"]
    if tint == "angry":
        suit, glass = "#8c2f4a", "#ff5a3c"
    elif tint == "hurt":
        suit, glass = lighten(p["suit"], 0.55), "#ffffff"
    elif tint == "dead":
        suit, glass = darken(p["suit"], 0.35), "#5d6b58"
    fall = pose.get("fall", 0)
    out = []
    body = []
    # the tank on his back (right, since he faces left)
    body.append(rect(28, -84, 44, 92, 18, p["tank"], o, OUT))
    body.append(rect(36, -96, 28, 16, 6, darken(p["tank"], 0.25), o, OUT))
    body.append(path("M44 -60 Q10 -40 -26 -12", None, darken(p["tank"], 0.3), 6))
    # legs
    for lx, dx, fill in ((16, -step, darken(suit, 0.2)), (-22, step, suit)):
        body.append(rect(lx + dx - 14, 40, 28, 66, 10, fill, o, OUT))
        body.append(ellipse(lx + dx - 8, 108, 22, 11, p["boot"], o, OUT))
    # body: a broad coat with a gold trim and the company's leaf, struck through
    body.append(path("M-54 -60 Q-62 30 -50 60 L50 60 Q62 30 54 -60 Q0 -84 -54 -60Z", suit, o,
                     OUT))
    body.append(path("M-6 -68 L-10 58", None, p["trim"], 5))
    body.append(circle(-28, -10, 13, p["trim"], o, 2.5))
    body.append(path("M-34 -4 Q-28 -22 -20 -16 Q-24 -4 -34 -4Z", "#4da534"))
    body.append(line(-38, 0, -18, -20, "#c0262c", 3.5))
    # head with the gas mask, looking left
    body.append(ellipse(-4, -102, 42, 40, p["skin"], o, OUT))
    body.append(path("M-46 -112 Q-4 -150 38 -112 Q30 -136 -4 -140 Q-38 -136 -46 -112Z",
                     darken(suit, 0.25), o, OUT))
    body.append(rect(-46, -116, 56, 26, 12, p["mask"], o, OUT))
    for ex in (-34, -6):
        body.append(circle(ex, -103, 10, glass, o, 2.5))
        body.append(circle(ex - 3, -106, 3, lighten(glass, 0.6)))
    body.append(circle(-26, -78, 15, p["mask"], o, OUT))
    for k in range(3):
        body.append(line(-34 + 8 * k, -84, -34 + 8 * k, -72, darken(p["mask"], 0.4), 2))
    # the near arm with a sprayer gun, swung by `arm`
    gun = [rect(-12, 0, 24, 62, 10, darken(suit, 0.05), o, OUT),
           rect(-40, 52, 48, 18, 5, "#6a6f78", o, OUT),
           rect(-54, 56, 16, 10, 3, glass, o, 2)]
    body.append(group(gun, translate(-30, -52) + " " + rotate(arm)))
    # Drawn looking left like the other figures, then turned to face right.
    out.append(group(body, "scale(-1 1) " + translate(0, bob) +
                     (f" {rotate(fall)}" if fall else "")))
    return "".join(out)


BOSS_POSES = {
    "walk": [dict(step=9), dict(step=2, bob=3), dict(step=-9), dict(step=-2, bob=3)],
    "angry": [dict(arm=130, tint="angry"), dict(arm=150, tint="angry", bob=3)],
    "hurt": [dict(tint="hurt", bob=4, arm=0)],
    "dead": [dict(tint="dead", arm=-10, bob=6), dict(tint="dead", arm=-30, bob=10, fall=-8),
             dict(tint="dead", arm=-50, bob=16, fall=-14)],
}
BOSS_DESC = dict(walk="striding", angry="furious, red mask "
                 "glass", hurt="flinching, pale", dead="sagging, dark")

SHOT = 48


def orb():
    return "".join([circle(SHOT / 2, SHOT / 2, 20, "#8ff07a", "#2f6e1f", 3, opacity=0.9),
                    circle(SHOT / 2 - 5, SHOT / 2 - 5, 7, "#e9ffd9")])


def axe(turn):
    blade = [rect(-4, -22, 8, 44, 3, "#8a5a2b", "#3d2812", 2.5),
             path("M4 -22 Q26 -18 24 4 Q14 -4 4 -4Z", "#c9d1d9", "#4a525c", 2.5)]
    return group(blade, translate(SHOT / 2, SHOT / 2) + " " + rotate(turn))


def skull():
    c = SHOT / 2
    return "".join([
        path(f"M{c - 16} {c + 4} Q{c - 18} {c - 20} {c} {c - 20} Q{c + 18} {c - 20} {c + 16} "
             f"{c + 4} L{c + 10} {c + 8} L{c + 10} {c + 16} L{c - 10} {c + 16} L{c - 10} "
             f"{c + 8}Z", "#f1ead6", "#5c5646", 3),
        circle(c - 7, c - 4, 5, "#3a3424"), circle(c + 7, c - 4, 5, "#3a3424"),
        polygon([(c, c + 2), (c - 3, c + 7), (c + 3, c + 7)], "#3a3424"),
        line(c - 4, c + 11, c - 4, c + 16, "#5c5646", 2),
        line(c + 4, c + 11, c + 4, c + 16, "#5c5646", 2)])


# ---------------------------------------------------------------- the gate

GATE_W, GATE_H = 60, 400


def gate():
    out = [rect(4, 0, GATE_W - 8, GATE_H, 4, "#5f6770", "#2c3238", OUT)]
    for y in range(20, GATE_H, 40):
        out.append(line(8, y, GATE_W - 8, y, "#3c434a", 4))
    for x in (16, GATE_W - 16):
        out.append(line(x, 6, x, GATE_H - 6, "#7d8791", 3))
    out.append(rect(0, GATE_H - 26, GATE_W, 26, 3, "#e0c341", "#6b5a12", OUT))
    for k in range(3):
        out.append(polygon([(6 + 18 * k, GATE_H - 2), (18 + 18 * k, GATE_H - 2),
                            (12 + 18 * k, GATE_H - 24)], "#2c3238"))
    return "".join(out)


# ---------------------------------------------------------------- the snake

SNAKE_W, SNAKE_H = 160, 120
SNAKE = dict(skin="#6fae3c", belly="#d8e38a", line="#2d4a15", eye="#ffdf3d")


def snake(pose):
    p = SNAKE
    o = p["line"]
    lift = pose.get("lift", 0)      # head raised, px
    reach = pose.get("reach", 0)    # head thrust left, px
    jaw = pose.get("jaw", False)
    out = [ellipse(0, -3, 60, 7, "#000000", opacity=0.18)]
    out.append(ellipse(10, -16, 50, 16, p["skin"], o, OUT))
    out.append(ellipse(20, -28, 34, 12, darken(p["skin"], 0.1), o, OUT))
    hx, hy = -34 - reach, -44 - lift
    out.append(path(f"M-6 -26 Q-22 {hy + 10} {hx + 12} {hy + 4}", None, p["skin"], 18))
    out.append(path(f"M-6 -26 Q-22 {hy + 10} {hx + 12} {hy + 4}", None, p["belly"], 7))
    out.append(ellipse(hx, hy, 18, 12, p["skin"], o, OUT))
    out.append(circle(hx - 4, hy - 5, 4, p["eye"], o, 1.5))
    out.append(circle(hx - 5, hy - 5, 1.8, "#111111"))
    if jaw:
        out.append(path(f"M{hx - 16} {hy + 2} L{hx - 30} {hy + 14} L{hx - 6} {hy + 8}Z",
                        "#b52a3a", o, 2))
        out.append(path(f"M{hx - 26} {hy - 2} l-12 -2 m12 2 l-10 6", None, "#c0262c", 2))
    else:
        out.append(path(f"M{hx - 17} {hy + 2} l-10 0 m10 0 l-8 5", None, "#c0262c", 2))
    for k in range(4):
        out.append(circle(-4 + 16 * k, -20 + (k % 2) * 4, 3, darken(p["skin"], 0.3)))
    return "".join(out)


SNAKE_POSES = {
    "coil": [dict(), dict(lift=3)],
    "strike": [dict(lift=10, reach=0), dict(lift=4, reach=22, jaw=True),
               dict(lift=0, reach=34, jaw=True), dict(lift=6, reach=10)],
}
SNAKE_DESC = dict(coil="coiled, swaying", strike="striking forward, jaws open")

# ---------------------------------------------------------------- the weed mixer

MIXER_W, MIXER_H = 200, 220


def mixer(pose):
    spin = pose.get("spin", 0)
    broken = pose.get("broken", 0)   # 0 whole .. 2 in pieces
    steel, dark, toxic = "#8c96a0", "#3b434b", "#9be15d"
    out = [ellipse(0, -3, 86, 8, "#000000", opacity=0.2)]
    tilt = -8 * broken
    body = [rect(-70, -150, 140, 140, 12, steel, dark, OUT),
            rect(-56, -136, 60, 60, 8, "#2f3e2a", dark, OUT),
            path("M-56 -96 Q-26 -116 4 -96 L4 -76 L-56 -76Z", toxic if broken < 2 else
                 "#55613e"),
            rect(20, -136, 36, 18, 4, "#e0c341", dark, 2.5),
            rect(20, -110, 36, 18, 4, "#c0262c" if broken else "#4da534", dark, 2.5)]
    for k in range(3):
        body.append(line(-60 + 20 * k, -40, -46 + 20 * k, -20, dark, 4))
    # the stirring paddle on top, turning
    paddle = [rect(-6, -40, 12, 40, 3, "#6a6f78", dark, 2.5),
              rect(-34, -46, 68, 10, 4, "#6a6f78", dark, 2.5)]
    body.append(group(paddle, translate(0, -150) + " " + rotate(spin)))
    # a hopper of weeds going in
    body.append(polygon([(-30, -190), (30, -190), (16, -160), (-16, -160)], "#a8763e", dark, 3))
    for lx in (-18, 0, 16):
        body.append(path(f"M{lx} -190 q-6 -14 4 -22", None, "#3e8a2a", 4))
    out.append(group(body, rotate(tilt)))
    if broken:
        for sx, sy, r in ((-40, -200, 14), (10, -214, 18), (50, -196, 12)):
            out.append(circle(sx, sy - 6 * broken, r + 4 * broken, "#6b6f73", opacity=0.6))
    return "".join(out)


MIXER_POSES = {
    "run": [dict(spin=0), dict(spin=30), dict(spin=60)],
    "dead": [dict(broken=1), dict(broken=2), dict(broken=2, spin=20)],
}
MIXER_DESC = dict(run="stirring toxic weed mash", dead="breaking down in smoke")


# ---------------------------------------------------------------- scenery

def floor_tile():
    out = [rect(0, 0, 100, 100, 0, "#4a525a"), rect(0, 0, 100, 14, 0, "#8c96a0"),
           rect(0, 14, 100, 4, 0, "#e0c341")]
    for x in (10, 90):
        out.append(circle(x, 7, 3, "#5f6770"))
    out.append(line(0, 60, 100, 60, "#3b434b", 3))
    out.append(line(50, 18, 50, 100, "#3b434b", 3))
    return "".join(out)


def wall_tile():
    out = [rect(0, 0, 50, 100, 0, "#5f6770"), rect(0, 0, 8, 100, 0, "#7d8791"),
           rect(42, 0, 8, 100, 0, "#3b434b")]
    for y in (10, 90):
        out.append(circle(25, y, 4, "#2c3238"))
    out.append(polygon([(8, 40), (42, 30), (42, 42), (8, 52)], "#e0c341", opacity=0.8))
    return "".join(out)


# ---------------------------------------------------------------- sheets

def sheet(rel, desc, poses, cell_w, cell_h, draw, pivot, origin):
    doc = Doc(cell_w * len(poses), cell_h)
    for i, pose in enumerate(poses):
        doc.add(group(draw(pose), translate(cell_w * i + cell_w / 2, origin)))
    catalog.save(SEC, rel, doc, desc, pivot=pivot, grid=(len(poses), 1, len(poses)))


def draw_art():
    doc = Doc(100, 100)
    doc.add(floor_tile())
    catalog.save(SEC, "facility/floor", doc, "the facility's steel floor (tiles along x; its "
                 "top edge is the walkable surface)")
    doc = Doc(50, 100)
    doc.add(wall_tile())
    catalog.save(SEC, "facility/wall", doc, "a steel wall panel of the boss room (tiles "
                 "along y)")
    for clip, poses in BOSS_POSES.items():
        sheet(f"facility/boss_{clip}", f"Pysanto's boss, facing right: {BOSS_DESC[clip]}",
              poses, BOSS_W, BOSS_H, boss, (0.5, 0.5), BOSS_H / 2 - 4)
    for name, draw, desc in (("boss_orb", orb, "the boss's straight shot, a toxic orb"),
                             ("boss_skull", skull, "the skull the boss drops from above")):
        doc = Doc(SHOT, SHOT)
        doc.add(draw())
        catalog.save(SEC, f"facility/{name}", doc, desc)
    doc = Doc(SHOT * 4, SHOT)
    for k in range(4):
        doc.add(group(axe(90 * k), translate(SHOT * k, 0)))
    catalog.save(SEC, "facility/boss_axe", doc, "the boss's thrown axe, turning",
                 grid=(4, 1, 4))
    doc = Doc(GATE_W, GATE_H)
    doc.add(gate())
    catalog.save(SEC, "facility/gate", doc, "the boss room's sliding gate (its pivot at its "
                 "foot)", pivot=(0.5, 0))
    for clip, poses in SNAKE_POSES.items():
        sheet(f"facility/snake_{clip}", f"snake, facing left: {SNAKE_DESC[clip]}", poses,
              SNAKE_W, SNAKE_H, snake, (0.5, 0), SNAKE_H)
    for clip, poses in MIXER_POSES.items():
        sheet(f"facility/weed_mixer_{clip}", f"weed mixer: {MIXER_DESC[clip]}", poses,
              MIXER_W, MIXER_H, mixer, (0.5, 0), MIXER_H)


# ---------------------------------------------------------------- controllers

def frames(rel, n):
    return [f"art/{rel}.svg#{k}" for k in range(n)]


def boss_controller():
    f = lambda c: frames(f"facility/boss_{c}", len(BOSS_POSES[c]))
    return {
        "parameters": [{"name": "angry", "type": "bool"}, {"name": "hurt", "type": "trigger"},
                       {"name": "dead", "type": "bool"}],
        "clips": [
            {"name": "walk", "fps": 8, "frames": f("walk")},
            {"name": "angry", "fps": 6, "frames": f("angry")},
            {"name": "hurt", "fps": 8, "loop": False, "frames": f("hurt") * 2},
            {"name": "dead", "fps": 3, "loop": False, "frames": f("dead")},
        ],
        "entry": "Walk",
        "states": [
            {"name": "Walk", "clip": "walk", "transitions": [
                to("Angry", [is_true("angry")]), to("Hurt", [is_set("hurt")])]},
            {"name": "Angry", "clip": "angry", "transitions": [
                to("Walk", [is_false("angry")]), to("Hurt", [is_set("hurt")])]},
            {"name": "Hurt", "clip": "hurt", "transitions": [to("Walk", None, 1)]},
            {"name": "Dead", "clip": "dead"},
        ],
        "anyState": [dict(to("Dead", [is_true("dead")]), canTransitionToSelf=False)],
    }


def snake_controller():
    f = lambda c: frames(f"facility/snake_{c}", len(SNAKE_POSES[c]))
    return {
        "parameters": [{"name": "attack", "type": "trigger"}],
        "clips": [{"name": "coil", "fps": 3, "frames": f("coil")},
                  {"name": "strike", "fps": 12, "loop": False, "frames": f("strike")}],
        "entry": "Coil",
        "states": [
            {"name": "Coil", "clip": "coil", "transitions": [to("Strike", [is_set("attack")])]},
            {"name": "Strike", "clip": "strike", "transitions": [to("Coil", None, 1)]},
        ],
    }


# The machine is removed when its breakdown has played.
MIXER_GONE_AT = 0.7


def mixer_controller():
    f = lambda c: frames(f"facility/weed_mixer_{c}", len(MIXER_POSES[c]))
    return {
        "parameters": [{"name": "dead", "type": "trigger"}],
        "clips": [{"name": "run", "fps": 8, "frames": f("run")},
                  {"name": "dead", "fps": 4, "loop": False, "frames": f("dead"),
                   "events": [{"time": MIXER_GONE_AT, "function": "OnDead"}]}],
        "entry": "Run",
        "states": [
            {"name": "Run", "clip": "run", "transitions": [to("Dead", [is_set("dead")])]},
            {"name": "Dead", "clip": "dead"},
        ],
    }


def write(name, data):
    with open(os.path.join(ANIM, name), "w") as fh:
        fh.write(compact_json(data) + "\n")


def axe_controller():
    return {"parameters": [],
            "clips": [{"name": "spin", "fps": 16, "frames": frames("facility/boss_axe", 4)}],
            "entry": "Spin", "states": [{"name": "Spin", "clip": "spin"}]}


def build_controllers():
    write("pysanto_boss.anim.json", boss_controller())
    write("boss_axe.anim.json", axe_controller())
    write("snake.anim.json", snake_controller())
    write("weed_mixer.anim.json", mixer_controller())


DOC = """
### `pysanto_boss.anim.json`: Pysanto's boss (`BossFight`)

| parameter | kind | meaning |
|---|---|---|
| `angry` | bool | red-masked rage (Angry) while true: set as he vanishes, cleared as he fights again |
| `hurt` | trigger | flinch (Hurt, 0.25 s), then Walk |
| `dead` | bool | sags and darkens (Dead, holds the last frame) from anywhere |

### `boss_axe.anim.json`: the boss's thrown axe

No parameters: it turns (Spin, four frames at 16 fps) as long as it flies.

### `snake.anim.json`: the snake (`Snake`)

Coils and sways (Coil); the trigger `attack` strikes once (Strike, 0.33 s), then Coil again.

### `weed_mixer.anim.json`: the weed mixer (`WeedMixer`)

Stirs (Run) until the trigger `dead`: breaks down (Dead), and its event `OnDead` at 0.7 s
removes the machine.
"""


def build():
    draw_art()
    build_controllers()


if __name__ == "__main__":
    build()
