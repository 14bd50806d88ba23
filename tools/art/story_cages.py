"""The littering wolf, the bin and the task barrier, the cages and their birds, the ghost and
the cloaked man; and the animation controllers they use."""

import os

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate, scale,
                    translate, lighten, darken)
import catalog
import characters
import controllers

SECTION = "Litter, cages and the cloaked man"

# ---------------------------------------------------------------- littering wolf

# The littering wolf runs at the hero from the right: its art faces left unflipped, the way
# the story code flips it (false coming in, true going home). The code stands the wolf 0.4
# above its home point, so the pivot puts its feet 0.4 below the object.
WOLF_RAISE = 0.4


def litter_wolf(clip, i):
    return group(characters.wolf(clip, i), scale(-1, 1))


def build_wolf():
    W, H = characters.WOLF_W, characters.WOLF_H
    for clip, desc in (("idle", "waiting at its home point"), ("walk", "running")):
        poses = characters.WOLF_POSES[clip]
        doc = Doc(W * len(poses), H)
        for i in range(len(poses)):
            doc.add(group(litter_wolf(clip, i), translate(W * i + W / 2 + 8, H)))
        catalog.save(SECTION, f"story/litter_wolf_{clip}", doc,
                     f"littering wolf, facing left: {desc}",
                     pivot=(0.5, round(WOLF_RAISE / (H / 100), 4)),
                     grid=(len(poses), 1, len(poses)))


# ---------------------------------------------------------------- bin and barrier

def build_bin():
    doc = Doc(90, 110)
    body, dark = "#3f9a5a", "#24603a"
    doc.add(path("M14 30 L76 30 L70 104 L20 104Z", body, dark, 3))
    for x in (30, 45, 60):
        doc.add(line(x, 40, x - (x - 45) * 0.1, 96, lighten(body, 0.3), 3))
    doc.add(rect(8, 20, 74, 12, 5, lighten(body, 0.15), dark, 3))
    doc.add(rect(36, 10, 18, 10, 4, None, dark, 3))
    # the recycling arrows
    for k in range(3):
        doc.add(group(path("M0 -14 L8 -2 L3 -2 L3 6 L-3 6 L-3 -2 L-8 -2Z", "#ffffff"),
                      translate(45, 66) + " " + rotate(120 * k) + " translate(0 -6)"))
    catalog.save(SECTION, "story/trash_bin", doc, "the level's bin, where litter flies",
                 pivot=(0.5, 0))

    doc = Doc(120, 300)
    wood, dark = "#c98a4b", "#7a4d22"
    for x in (14, 96):
        doc.add(rect(x, 10, 12, 288, 4, wood, dark, 3))
    for y in (40, 120, 200):
        doc.add(rect(6, y, 108, 26, 6, "#ffd23f", "#a07a10", 3))
        for k in range(4):
            doc.add(polygon([(14 + k * 26, y + 26), (28 + k * 26, y), (40 + k * 26, y),
                             (26 + k * 26, y + 26)], "#2c2c34"))
    doc.add(circle(60, 270, 22, "#ffffff", "#2c2c34", 3))
    doc.add(path("M50 262 L70 262 L67 284 L53 284Z", "#3f9a5a", "#24603a", 2))
    catalog.save(SECTION, "story/task_barrier", doc,
                 "the barrier that opens once enough tasks are done", pivot=(0.5, 0))


# ---------------------------------------------------------------- cages and birds

def cage_frame(broken):
    out = []
    iron, dark = "#6f7480", "#30333b"
    out.append(ellipse(70, 14, 60, 10, iron, dark, 3))
    out.append(rect(66, 0, 8, 8, 2, iron, dark, 2))
    out.append(rect(10, 136, 120, 12, 4, iron, dark, 3))
    for k in range(7):
        x = 14 + k * 18.6
        if broken and k in (2, 3, 4):
            bend = (k - 3) * 16
            out.append(path(f"M{x} 18 Q{x + bend} 70 {x + bend * 1.6} 136", None, dark, 5))
        else:
            out.append(line(x, 18, x, 136, dark, 5))
            out.append(line(x, 18, x, 136, iron, 2))
    return "".join(out)


def cage_stand():
    """What a cage stands on, so it does not float a shot's height above the ground."""
    d = Doc(130, 25)
    stone, light, dark = "#9aa0a8", "#c3c8ce", "#4b5058"
    d.add(rect(1.5, 6, 127, 17.5, 3, stone, dark, 3))
    d.add(rect(6, 1.5, 118, 8, 3, light, dark, 3))
    for x in (34, 70, 101):
        d.add(line(x, 11, x - 3, 22, dark, 2, opacity=0.6))
    return d


def bird(flap, colour="#4fb8ec", sitting=True):
    dark = darken(colour, 0.45)
    out = [ellipse(0, 0, 18, 13, colour, dark, 2.5), circle(14, -10, 9, colour, dark, 2.5),
           circle(17, -12, 2.2, "#1c1c24"), polygon([(22, -10), (30, -7), (22, -5)], "#ffb13b",
                                                     "#b87412", 1.5),
           ellipse(0, 3, 10, 7, lighten(colour, 0.5))]
    wing = -40 if flap else 10
    out.append(group(ellipse(-4, -4, 14, 7, lighten(colour, 0.2), dark, 2),
                     rotate(wing, -4, -4)))
    out.append(polygon([(-16, -2), (-28, -8), (-26, 4)], colour, dark, 2))
    if sitting:
        out.append(line(-2, 12, -4, 20, "#b87412", 2.5))
        out.append(line(6, 12, 6, 20, "#b87412", 2.5))
    return "".join(out)


def build_cages():
    doc = Doc(280, 150)
    for i, broken in enumerate((False, True)):
        doc.add(group(cage_frame(broken), translate(140 * i, 0)))
    catalog.save(SECTION, "story/cage", doc, "an iron cage: closed, then bent open",
                 pivot=(0.5, 0), grid=(2, 1, 2))

    catalog.save(SECTION, "story/cage_stand", cage_stand(),
                 "a low stone plinth a cage stands on, 1.3 x 0.25", pivot=(0.5, 0))

    doc = Doc(140, 60)
    for i in range(2):
        doc.add(group(bird(i == 1), translate(70 * i + 34, 34)))
    catalog.save(SECTION, "story/bird_caged", doc, "a caged blue bird hopping on its perch",
                 pivot=(0.5, 0), grid=(2, 1, 2))

    doc = Doc(140, 60)
    for i in range(2):
        doc.add(group(bird(i == 0, "#ffcf3f", sitting=False), translate(70 * i + 34, 32)))
    catalog.save(SECTION, "story/bird_free", doc, "a free yellow bird flapping its wings",
                 grid=(2, 1, 2))


# ---------------------------------------------------------------- ghost and cloaked man

CLOAK = "#3b2a55"
CLOAK_DARK = "#1b1228"
SKIN = "#cfd6c4"


def cloak_figure(lean=0, arms="down", mouth="smirk", step=0.0, ghostly=False):
    fill = "#d8e2f0" if ghostly else CLOAK
    dark = "#8a98b8" if ghostly else CLOAK_DARK
    out = []
    hem = 190
    left, right = 22 - step * 6, 98 + step * 6
    out.append(path(f"M60 34 C30 40 26 90 {left} {hem} Q60 {hem - 12} {right} {hem} "
                    f"C94 90 90 40 60 34Z", fill, dark, 3))
    # the hood and the face inside it
    out.append(path("M60 6 C30 6 26 40 32 62 Q60 74 88 62 C94 40 90 6 60 6Z", fill, dark, 3))
    out.append(ellipse(60, 44, 19, 22, CLOAK_DARK if not ghostly else "#5a6680"))
    eye = "#ffe14a" if not ghostly else "#ffffff"
    out.append(ellipse(52, 40, 4, 2.5, eye))
    out.append(ellipse(68, 40, 4, 2.5, eye))
    if mouth == "laugh":
        out.append(path("M48 52 Q60 66 72 52Z", "#7a1d2e", eye, 1.5))
    else:
        out.append(path("M50 54 Q62 58 70 50", None, eye, 2))
    if not ghostly:
        if arms == "up":
            out.append(path("M34 80 L14 50", None, dark, 10))
            out.append(path("M86 80 L106 50", None, dark, 10))
            out.append(circle(14, 48, 6, SKIN))
            out.append(circle(106, 48, 6, SKIN))
        else:
            out.append(path("M36 80 Q30 120 40 134", None, dark, 10))
            out.append(path("M84 80 Q90 120 80 134", None, dark, 10))
            out.append(circle(40, 136, 6, SKIN))
            out.append(circle(80, 136, 6, SKIN))
        # the villain company's badge
        out.append(circle(60, 100, 9, "#9bd23c", "#4d7a12", 2))
        out.append(path("M56 100 L60 94 L64 100 L60 106Z", "#4d7a12"))
    else:
        for k in range(3):
            out.append(path(f"M{30 + k * 30} {hem - 4} q8 14 16 0", None, dark, 3))
    return group(out, rotate(lean, 60, hem)) if lean else "".join(out)


def build_cloaked():
    doc = Doc(120, 200)
    doc.add(group(cloak_figure(ghostly=True, mouth="laugh"), "", opacity=0.9))
    catalog.save(SECTION, "story/ghost", doc, "the ghost: a pale cloaked figure",
                 pivot=(0.5, 0))

    poses = {
        "idle": [dict(), dict(lean=2)],
        "walk": [dict(step=1, lean=-3), dict(step=0), dict(step=-1, lean=-3), dict(step=0)],
        "laugh": [dict(arms="up", mouth="laugh", lean=-4), dict(arms="up", mouth="laugh", lean=4)],
    }
    descs = {"idle": "waiting", "walk": "walking left", "laugh": "laughing, arms raised"}
    for clip, frames in poses.items():
        doc = Doc(120 * len(frames), 200)
        for i, pose in enumerate(frames):
            doc.add(group(cloak_figure(**pose), translate(120 * i, 6)))
        catalog.save(SECTION, f"story/cloak_man_{clip}", doc, f"the cloaked man: {descs[clip]}",
                     pivot=(0.5, 0), grid=(len(frames), 1, len(frames)))


# ---------------------------------------------------------------- controllers

def frames(name, n):
    return [f"art/story/{name}.svg#{k}" for k in range(n)]


def litter_wolf_controller():
    is_true, is_false, to = controllers.is_true, controllers.is_false, controllers.to
    return {
        "parameters": [{"name": "run", "type": "bool"}],
        "clips": [{"name": "idle", "fps": 3, "frames": frames("litter_wolf_idle", 2)},
                  {"name": "run", "fps": 12, "frames": frames("litter_wolf_walk", 4)}],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [to("Run", [is_true("run")])]},
            {"name": "Run", "clip": "run", "transitions": [to("Idle", [is_false("run")])]},
        ],
    }


def cage_controller():
    is_true, to = controllers.is_true, controllers.to
    return {
        "parameters": [{"name": "break", "type": "bool"}],
        "clips": [{"name": "closed", "fps": 1, "frames": frames("cage", 1)},
                  {"name": "broken", "fps": 1, "frames": ["art/story/cage.svg#1"]}],
        "entry": "Closed",
        "states": [
            {"name": "Closed", "clip": "closed", "transitions": [to("Broken", [is_true("break")])]},
            {"name": "Broken", "clip": "broken", "transitions": []},
        ],
    }


def cloak_man_controller():
    is_true, to = controllers.is_true, controllers.to
    return {
        "parameters": [{"name": "Laugh", "type": "bool"}],
        "clips": [{"name": "walk", "fps": 6, "frames": frames("cloak_man_walk", 4)},
                  {"name": "laugh", "fps": 6, "frames": frames("cloak_man_laugh", 2)}],
        "entry": "Walk",
        "states": [
            {"name": "Walk", "clip": "walk", "transitions": [to("Laugh", [is_true("Laugh")])]},
            {"name": "Laugh", "clip": "laugh", "transitions": []},
        ],
    }


def bird_controller(name, fps):
    return {"parameters": [], "clips": [{"name": "loop", "fps": fps, "frames": frames(name, 2)}],
            "entry": "Loop", "states": [{"name": "Loop", "clip": "loop", "transitions": []}]}


def build_controllers():
    controllers.write("litter_wolf.anim.json", litter_wolf_controller())
    controllers.write("cage.anim.json", cage_controller())
    controllers.write("cloak_man.anim.json", cloak_man_controller())
    controllers.write("bird_caged.anim.json", bird_controller("bird_caged", 3))
    controllers.write("bird_free.anim.json", bird_controller("bird_free", 8))


def build():
    build_wolf()
    build_bin()
    build_cages()
    build_cloaked()
    build_controllers()


if __name__ == "__main__":
    build()

CONTROLLERS_DOC = """
### Litter, cages and the cloaked man

| file | parameters | states |
|---|---|---|
| `litter_wolf.anim.json` | `run` (bool) | Idle, Run while `run` (the littering wolf's art faces left) |
| `cage.anim.json` | `break` (bool) | Closed, then Broken for good once `break` |
| `cloak_man.anim.json` | `Laugh` (bool) | Walk, then Laugh for good once `Laugh` |
| `bird_caged.anim.json`, `bird_free.anim.json` | none | one loop each |
"""
