"""The playable dogs: Fennick and the husky look Skye, plus their damage-flash looks.

Every clip is one horizontal sheet of 160x140 px cells (1.6 x 1.4 units) with the pivot at the
feet, so frames of different clips line up under the same pivot and nothing jitters when the
animator switches clips.
"""

import math

from svgkit import (Doc, circle, ellipse, group, line, mix, num, path, polygon, rotate,
                    rounded_star, smooth_closed, translate, lighten, darken, capsule_d)
from creature import HERO_BUILD, creature, creature_shadow, _leg_tip

# Skye is a husky: smaller pointed ears give a different outline at a glance.
SKYE_BUILD = dict(HERO_BUILD, ear="pointed")
import catalog

CELL_W, CELL_H = 160, 140

FENNICK = dict(
    fur="#f2a65a", light="#ffe6c2", dark="#d4843c", outline="#7a3f1d", inner_ear="#f6b9a6",
    eye="#2b1d18", nose="#3a2724", mouth="#7a2f2a", tongue="#ff7f8f", blush="#ff8d7a",
    paw="#ffe6c2", tank="#7cc6ea", band="#ffd23f", cap="#47b85c", strap="#9a6a44",
    hose="#4d7d99", scarf="#3fbf5f", scarf_dark="#2c9a4a")

SKYE = dict(
    fur="#8ea4bd", light="#f3f6fa", dark="#6d839c", outline="#34435a", inner_ear="#e9bfcb",
    eye="#1f2a3a", iris="#3f9be0", nose="#2a2f3a", mouth="#6d2f3a", tongue="#ff8fa3",
    blush="#f59ab0", paw="#f3f6fa", tank="#ffd066", band="#7cc6ea", cap="#ff7a59",
    strap="#5b6b82", hose="#8a6a4d", scarf="#a070e0", scarf_dark="#7d4fc0", mask=True,
    saddle=True)


def flash_palette(pal):
    """The damage look: every colour washed towards a warm white, outlines turned red."""
    out = {}
    for k, v in pal.items():
        if isinstance(v, str):
            out[k] = mix(v, "#fff4f0", 0.62)
        else:
            out[k] = v
    out["outline"] = "#e0344a"
    out["eye"] = "#e0344a"
    out["nose"] = "#e0344a"
    out.pop("iris", None)
    return out


# ---------------------------------------------------------------- effects (cell frame)

def fx_mist(x, y, phase, pal):
    out = []
    for i, (dx, dy, r) in enumerate([(4, 0, 4), (9, -4, 4.5), (10, 5, 4), (15, 0, 5),
                                     (15, -7, 3.2), (18, 6, 3.2)]):
        shift = 2 if (i + phase) % 2 else -2
        out.append(circle(x + dx + phase * 2, y + dy + shift, r, "#d8f6ff", "#7cc6ea", 1.6,
                          opacity=0.9))
    out.append(circle(x + 8 + phase * 3, y - 1, 1.6, "#ffffff"))
    return "".join(out)


def fx_muzzle(x, y):
    burst = rounded_star(x + 8, y, 11, 5.5, 6, rot=0)
    return path(burst, "#fff3a0", "#ffb63f", 2.2) + circle(x + 8, y, 3.5, "#ffffff")


def fx_swoosh(x, y):
    outer = f"M{num(x - 6)} {num(y - 30)} Q{num(x + 30)} {num(y - 22)} {num(x + 30)} {num(y + 12)}"
    inner = f"M{num(x - 2)} {num(y - 22)} Q{num(x + 20)} {num(y - 14)} {num(x + 22)} {num(y + 8)}"
    return (path(outer, None, "#ffffff", 7, opacity=0.9) + path(outer, None, "#bfeaff", 3.5) +
            path(inner, None, "#ffffff", 3, opacity=0.7))


def fx_impact(x, y):
    return path(rounded_star(x, y, 12, 5, 5), "#ffe066", "#f08a24", 2.2)


def fx_stars(x, y, phase):
    out = []
    out.append(ellipse(x, y, 20, 6, None, "#ffd23f", 2, opacity=0.8))
    for i in range(3):
        a = math.radians(phase * 40 + i * 120)
        sx, sy = x + 20 * math.cos(a), y + 6 * math.sin(a)
        out.append(path(rounded_star(sx, sy, 6, 2.8, 5), "#ffe066", "#e0902a", 1.6))
    return "".join(out)


def fx_hurt(x, y):
    out = [path(rounded_star(x, y, 10, 4.5, 6, rot=10), "#ffffff", "#ff5a5a", 2.2)]
    out.append(line(x - 16, y - 6, x - 10, y - 4, "#ff5a5a", 2.4))
    out.append(line(x - 14, y + 6, x - 9, y + 3, "#ff5a5a", 2.4))
    return "".join(out)


def fx_sweat(x, y):
    return path(f"M{num(x)} {num(y - 6)} Q{num(x + 4)} {num(y)} {num(x)} {num(y + 3)} "
                f"Q{num(x - 4)} {num(y)} {num(x)} {num(y - 6)}Z", "#bfeaff", "#4d9cc2", 1.5)


def fx_speedlines(x, y):
    return "".join(line(x - l, y + dy, x, y + dy, "#ffffff", 2.5, opacity=0.75)
                   for dy, l in ((-8, 14), (0, 20), (8, 12)))


# ---------------------------------------------------------------- poses

def _run_pose(k):
    phi = 2 * math.pi * k / 6
    a = 40
    return dict(
        legs=dict(bn=-a * math.sin(phi), bf=-a * math.sin(phi + 0.7),
                  fn=a * math.sin(phi + 0.35), ff=a * math.sin(phi + 1.05)),
        root=(0, -4 - 3 * math.cos(2 * phi)), tilt=4 * math.sin(phi),
        head=-3 * math.sin(phi), ears=-12 - 4 * math.cos(phi), tail=18 + 8 * math.sin(phi),
        eyes="open", mouth="tongue", scarf=1.0, wave=math.sin(phi) * 1.2)


POSES = {
    "idle": [
        dict(tail=0, scarf=0.05),
        dict(tail=12, head=3, head_off=(0, -1), ears=4, scarf=0.1, wave=0.3),
        dict(tail=-6, head=1, ears=1, scarf=0.0, wave=-0.3),
    ],
    "run": [_run_pose(k) for k in range(6)],
    "jump": [dict(legs=dict(bn=-50, bf=-38, fn=60, ff=48), ext=dict(fn=0.75, ff=0.75),
                  root=(0, -10), tilt=14, ears=-18, tail=28, eyes="wide", mouth="open",
                  scarf=0.75, wave=-0.8)],
    "fall": [dict(legs=dict(bn=-18, bf=-8, fn=28, ff=16), ext=dict(bn=1.05, fn=1.05),
                  root=(0, -8), tilt=-8, ears=18, tail=35, eyes="wide", mouth="o",
                  scarf=0.25, wave=1.0, head=4)],
    "wallslide": [dict(legs=dict(bn=6, bf=-6, fn=16, ff=4), ext=dict(fn=0.95, ff=0.9),
                       root=(4, 1), tilt=62, head=-56, ears=22, tail=-14, eyes="squint",
                       mouth="grit", scarf=1.6, wave=0.4)],
    "hurt": [dict(legs=dict(bn=-8, bf=0, fn=30, ff=22), root=(-6, -3), tilt=14, head=16,
                  ears=-28, tail=-15, eyes="squint", mouth="grit", scarf=0.4, wave=1)],
    "dead": [
        dict(legs=dict(bn=10, bf=20, fn=40, ff=30), root=(-5, -2), tilt=18, head=8,
             ears=-30, tail=-10, eyes="squint", mouth="o", scarf=0.5, wave=1),
        dict(legs=dict(bn=-82, bf=-70, fn=84, ff=72), root=(0, 17), tilt=-4, head=-14,
             head_off=(2, 6), ears=-35, tail=-60, eyes="x", mouth="tongue_out", scarf=0.0),
        dict(legs=dict(bn=-84, bf=-72, fn=86, ff=74), root=(0, 18), tilt=-4, head=-16,
             head_off=(2, 7), ears=-38, tail=-64, eyes="x", mouth="tongue_out", scarf=0.0),
    ],
    "spray": [
        dict(legs=dict(bn=-14, bf=6, fn=82, ff=12), ext=dict(fn=0.62), nozzle="paw",
             aim=-6, tilt=3, eyes="determined", mouth="smile", scarf=0.3, wave=0.5),
        dict(legs=dict(bn=-14, bf=6, fn=80, ff=12), ext=dict(fn=0.64), nozzle="paw",
             aim=-10, tilt=2, root=(1, 0), eyes="determined", mouth="smile", scarf=0.35,
             wave=-0.5),
    ],
    "shoot": [
        dict(legs=dict(bn=-16, bf=4, fn=86, ff=14), ext=dict(fn=0.64), nozzle="paw", aim=0,
             tilt=2, eyes="determined", mouth="grit", scarf=0.3),
        dict(legs=dict(bn=-10, bf=8, fn=88, ff=18), ext=dict(fn=0.62), nozzle="paw", aim=8,
             tilt=6, root=(-4, 0), eyes="squint", mouth="grit", scarf=0.5, wave=0.6),
    ],
    "melee": [
        dict(legs=dict(bn=-28, bf=-20, fn=26, ff=18), root=(-8, 3), tilt=-4, head=-12,
             ears=-20, tail=30, eyes="determined", mouth="grit", scarf=0.3),
        dict(legs=dict(bn=-48, bf=-38, fn=38, ff=26), root=(9, -1), tilt=-10, head=-22,
             ears=-30, tail=20, eyes="angry", mouth="grit", scarf=1.0, wave=0.6),
        dict(legs=dict(bn=-50, bf=-40, fn=40, ff=30), root=(13, -1), tilt=-12, head=-26,
             ears=-32, tail=15, eyes="squint", mouth="grit", scarf=1.0, wave=-0.6),
        dict(legs=dict(bn=-12, bf=-4, fn=10, ff=6), root=(4, 0), tilt=-2, head=0, ears=0,
             tail=10, eyes="closed", mouth="smile", scarf=0.5),
    ],
}


def _effects(clip, i, pose, pal):
    """Effects drawn over the character, in the character's local frame."""
    rx, ry = pose.get("root", (0, 0))
    out = []
    if clip in ("spray", "shoot"):
        # the wand's tip, worked out as the rig does it
        tip = _leg_tip(HERO_BUILD["shoulder"], pose["legs"]["fn"],
                       HERO_BUILD["leg_len"] * pose["ext"]["fn"])
        a = math.radians(pose.get("aim", 0))
        x = rx + tip[0] + 2 + 18 * math.cos(a)
        y = ry + tip[1] - 2 - 18 * math.sin(a)
        if clip == "spray":
            out.append(fx_mist(x, y, i, pal))
        elif i == 1:
            out.append(fx_muzzle(x, y))
    if clip == "melee" and i == 2:
        out.append(fx_swoosh(52, -60))
        out.append(fx_impact(66, -58))
    if clip == "melee" and i == 1:
        out.append(fx_speedlines(-40, -56))
    if clip == "hurt":
        out.append(fx_hurt(56, -88))
        out.append(fx_sweat(10, -106))
    if clip == "dead" and i == 2:
        out.append(fx_stars(30, -70, 0))
    if clip == "dead" and i == 0:
        out.append(fx_hurt(58, -92))
    if clip == "wallslide":
        # he slides down, so the streaks trail above him
        for x, y0, l in ((-30, -112, 18), (-20, -124, 14), (-40, -96, 12)):
            out.append(line(x, y0, x, y0 + l, "#ffffff", 2.5, opacity=0.8))
    return "".join(out)


def draw_frame(clip, i, pal, shadow=True, build=HERO_BUILD):
    pose = POSES[clip][i]
    parts = []
    if shadow:
        lifted = pose.get("root", (0, 0))[1] < -5 or clip == "wallslide"
        parts.append(creature_shadow(22 if lifted else 30, 0.1 if lifted else 0.18))
    parts.append(creature(build, pal, pose))
    parts.append(_effects(clip, i, pose, pal))
    return "".join(parts)


CLIPS = ["idle", "run", "jump", "fall", "wallslide", "hurt", "dead", "spray", "shoot", "melee"]

DESCRIPTIONS = {
    "idle": "standing, breathing and wagging",
    "run": "gallop cycle",
    "jump": "rising, legs tucked",
    "fall": "dropping, legs reaching down",
    "wallslide": "sliding down a wall with the paws on it; the wall is at the side he faces",
    "hurt": "knocked back, eyes squeezed",
    "dead": "stagger, flop, dizzy stars (hold the last frame)",
    "spray": "the spray wand held forward, mist at its tip",
    "shoot": "aiming the wand, then the recoil with a muzzle pop",
    "melee": "wind-up, lunge, headbutt impact, recover",
}


def sheet(clip, pal, build):
    frames = POSES[clip]
    doc = Doc(CELL_W * len(frames), CELL_H)
    for i in range(len(frames)):
        doc.add(group(draw_frame(clip, i, pal, build=build),
                      translate(CELL_W * i + CELL_W / 2, CELL_H)))
    return doc


LOOKS = [
    ("hero", FENNICK, HERO_BUILD, "Fennick"),
    ("skye", SKYE, SKYE_BUILD, "Skye (husky look)"),
    ("hero_flash", flash_palette(FENNICK), HERO_BUILD, "Fennick damage flash"),
    ("skye_flash", flash_palette(SKYE), SKYE_BUILD, "Skye damage flash"),
]


def build():
    names = {}
    for look, pal, build, title in LOOKS:
        for clip in CLIPS:
            doc = sheet(clip, pal, build)
            rel = f"{look}/{look}_{clip}"
            n = len(POSES[clip])
            # Fennick's sheets are listed one by one; the other looks repeat them exactly.
            catalog.save("Hero", rel, doc, f"{title}: {DESCRIPTIONS[clip]}", pivot=(0.5, 0),
                         grid=(n, 1, n), listed=look == "hero")
            names[(look, clip)] = [f"art/{rel}.svg#{k}" for k in range(n)]
        if look != "hero":
            catalog.add_entry("Hero", f"art/{look}/{look}_<clip>",
                              f"{title}: the same ten sheets, frame for frame (<clip>: "
                              + ", ".join(CLIPS) + ")",
                              (CELL_W / 100, CELL_H / 100), (CELL_W, CELL_H), (0.5, 0))
    return names


if __name__ == "__main__":
    build()
