"""Spawners and hazards: the flame jet, the fire ball, the flame spirit, the fish, the leaping
fish, the hanging monster, the launcher and its shot, and the spawner's pipe. Enemies face
left, as the game expects of them; the fire ball points up (it is turned over while falling).

Also writes their small animation controllers into content/anim.
"""

import math

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate,
                    smooth_closed, star_points, translate, darken, lighten)
import catalog
import controllers

SECTION = "Spawners and hazards"
DIR = "enemies/hazards/"

FIRE_OUT = "#c2410c"
FIRE = ["#ff4d1c", "#ff8a1f", "#ffd23f", "#fff6c2"]  # outer to core


def _flame(cx, base, height, width, phase, doc_ids=None):
    """A tongue of fire standing on (cx, base), `height` tall, wobbling with `phase`."""
    out = []
    for k, colour in enumerate(FIRE):
        s = 1 - k * 0.22
        h, w = height * s, width * s
        sway = math.sin(phase + k) * w * 0.18
        pts = [(cx - w / 2, base), (cx - w * 0.55, base - h * 0.35),
               (cx - w * 0.3 + sway, base - h * 0.7), (cx + sway * 1.6, base - h),
               (cx + w * 0.35 + sway, base - h * 0.62), (cx + w * 0.55, base - h * 0.3),
               (cx + w / 2, base)]
        out.append(path(smooth_closed(pts, 0.8), colour,
                        FIRE_OUT if k == 0 else None, 2.5 if k == 0 else None))
    return "".join(out)


# ---------------------------------------------------------------- flame jet

FLAME_W, FLAME_H = 80, 200


def flame_jet(frame):
    """Frame 0: the nozzle with its pilot light; 1 to 3: the burst growing and wobbling."""
    cx, base = FLAME_W / 2, FLAME_H - 26
    out = []
    if frame == 0:
        out.append(_flame(cx, base, 22, 16, 0.5))
    else:
        heights = {1: 120, 2: 168, 3: 150}
        out.append(_flame(cx, base + 4, heights[frame], 52, frame * 1.7))
    # The nozzle: a squat iron pipe with rivets, bolted into the ground.
    out.append(rect(cx - 22, base - 4, 44, 16, 4, "#6b7280", "#374151", 3))
    out.append(rect(cx - 28, base + 10, 56, 14, 3, "#4b5563", "#1f2937", 3))
    for x in (cx - 20, cx, cx + 20):
        out.append(circle(x, base + 17, 2.4, "#9ca3af"))
    return "".join(out)


# ---------------------------------------------------------------- fire ball

BALL_W, BALL_H = 70, 90


def fire_ball(frame):
    """A ball of fire rising, its tail trailing below."""
    cx, cy = BALL_W / 2, 32
    out = []
    for k, colour in enumerate(FIRE):
        r = 24 * (1 - k * 0.2)
        tail = 52 * (1 - k * 0.18) + (5 if frame else 0)
        wob = 5 if frame else -5
        pts = [(cx, cy - r), (cx + r, cy), (cx + r * 0.55 + wob * 0.3, cy + r * 0.9),
               (cx + wob, cy + tail), (cx - r * 0.55 + wob * 0.3, cy + r * 0.9), (cx - r, cy)]
        out.append(path(smooth_closed(pts, 0.9), colour,
                        FIRE_OUT if k == 0 else None, 2.5 if k == 0 else None))
    # Angry little eyes, so it reads as a creature and not as a light.
    for dx in (-8, 8):
        out.append(ellipse(cx + dx, cy - 2, 3.5, 4.5, "#3b1200"))
        out.append(circle(cx + dx + 1, cy - 3.5, 1.2, "#ffffff"))
    out.append(line(cx - 13, cy - 11, cx - 4, cy - 8, "#3b1200", 2.4))
    out.append(line(cx + 13, cy - 11, cx + 4, cy - 8, "#3b1200", 2.4))
    return "".join(out)


# ---------------------------------------------------------------- flame spirit

EVIL_W, EVIL_H = 100, 80


def fire_evil(frame):
    """A flame spirit flying left, its flames streaming back to the right."""
    cx, cy = 38, 42
    out = []
    for k, colour in enumerate(FIRE):
        r = 26 * (1 - k * 0.2)
        tail = 56 * (1 - k * 0.15)
        flick = 6 if frame else -6
        pts = [(cx - r, cy), (cx - r * 0.4, cy - r), (cx + r * 0.6, cy - r * 0.9),
               (cx + tail, cy - 10 + flick), (cx + r * 0.9, cy - 2),
               (cx + tail * 0.9, cy + 12 - flick), (cx + r * 0.5, cy + r * 0.9),
               (cx - r * 0.4, cy + r)]
        out.append(path(smooth_closed(pts, 0.8), colour,
                        FIRE_OUT if k == 0 else None, 2.5 if k == 0 else None))
    out.append(ellipse(cx - 10, cy - 4, 4.5, 6, "#2b0a00"))
    out.append(ellipse(cx + 4, cy - 4, 4, 5.5, "#2b0a00"))
    out.append(circle(cx - 11, cy - 6, 1.5, "#ffffff"))
    out.append(circle(cx + 3, cy - 6, 1.4, "#ffffff"))
    out.append(path(f"M{cx - 14} {cy + 9} Q{cx - 5} {cy + 15} {cx + 4} {cy + 8}", None,
                    "#2b0a00", 2.6))
    return "".join(out)


# ---------------------------------------------------------------- fish

FISH_W, FISH_H = 100, 60


def _fish_body(cx, cy, body, belly, outline, length, height, tail_swing):
    out = []
    tail = [(cx + length * 0.42, cy), (cx + length * 0.62, cy - height * 0.5 + tail_swing),
            (cx + length * 0.56, cy), (cx + length * 0.62, cy + height * 0.5 + tail_swing)]
    out.append(path(smooth_closed(tail, 0.4), darken(body, 0.1), outline, 3))
    pts = [(cx - length * 0.48, cy + 2), (cx - length * 0.2, cy - height * 0.5),
           (cx + length * 0.2, cy - height * 0.42), (cx + length * 0.46, cy),
           (cx + length * 0.2, cy + height * 0.42), (cx - length * 0.2, cy + height * 0.46)]
    out.append(path(smooth_closed(pts), body, outline, 3))
    out.append(path(smooth_closed([(cx - length * 0.36, cy + 6), (cx, cy + height * 0.18),
                                   (cx + length * 0.3, cy + 4), (cx, cy + height * 0.4)]),
                    belly))
    return out


def fish(frame):
    """A plain river fish swimming left."""
    cx, cy = 48, 30
    swing = 4 if frame else -4
    out = _fish_body(cx, cy, "#38bdf8", "#e0f2fe", "#0c4a6e", 84, 40, swing)
    out.append(path(f"M{cx - 2} {cy - 18} Q{cx + 10} {cy - 30} {cx + 20} {cy - 15}Z",
                    "#0ea5e9", "#0c4a6e", 2.5))
    out.append(circle(cx - 26, cy - 4, 6, "#ffffff", "#0c4a6e", 2))
    out.append(circle(cx - 27.5, cy - 4, 3, "#0f172a"))
    out.append(path(f"M{cx - 40} {cy + 6} Q{cx - 36} {cy + 9} {cx - 32} {cy + 6}", None,
                    "#0c4a6e", 2))
    return "".join(out)


LEAPER_W, LEAPER_H = 110, 70


def monster_fish(frame):
    """A purple piranha with a mouth full of teeth, nose to the left."""
    cx, cy = 54, 36
    swing = 5 if frame else -5
    out = _fish_body(cx, cy, "#8b5cf6", "#fde68a", "#3b0764", 92, 50, swing)
    # Spiny back fin.
    spines = [(cx - 14, cy - 22), (cx - 8, cy - 36), (cx, cy - 24), (cx + 6, cy - 38),
              (cx + 14, cy - 22), (cx + 20, cy - 32), (cx + 26, cy - 18)]
    out.append(polygon(spines, "#a78bfa", "#3b0764", 2.5))
    # The jaw, open wider in the second frame.
    gape = 11 if frame else 6
    out.append(path(f"M{cx - 44} {cy + 2} L{cx - 22} {cy - 1} L{cx - 44} {cy + 2 + gape}Z",
                    "#7f1d1d", "#3b0764", 2.5))
    for i in range(4):
        x = cx - 42 + i * 5
        out.append(polygon([(x, cy + 1), (x + 2.5, cy + 6), (x + 5, cy + 1)], "#ffffff"))
    out.append(circle(cx - 24, cy - 10, 7, "#fef08a", "#3b0764", 2))
    out.append(circle(cx - 25.5, cy - 10, 3.2, "#0f172a"))
    out.append(line(cx - 33, cy - 20, cx - 17, cy - 15, "#3b0764", 3))
    return "".join(out)


# ---------------------------------------------------------------- hanging monster

HANGER_W, HANGER_H = 90, 90


def monster_iv(frame):
    """A round, hairy spider-like critter; its thread is fixed at the top of its head."""
    cx, cy = HANGER_W / 2, 48
    out = []
    kick = 6 if frame else 0
    for side in (-1, 1):
        for i, ang in enumerate((20, 45, 70)):
            a = math.radians(ang + (kick if i % 2 == frame % 2 else -kick))
            x1, y1 = cx + side * 18, cy + 4
            kx, ky = cx + side * (18 + 18 * math.cos(a)), cy - 10 + 6 * i
            fx, fy = kx + side * 8, cy + 24 + 3 * i
            out.append(path(f"M{x1} {y1} Q{kx} {ky} {fx} {fy}", None, "#1e1b4b", 4))
    out.append(circle(cx, cy, 25, "#4c1d95", "#1e1b4b", 3))
    for ang in range(0, 360, 30):
        a = math.radians(ang)
        out.append(line(cx + 23 * math.cos(a), cy + 23 * math.sin(a), cx + 29 * math.cos(a),
                        cy + 29 * math.sin(a), "#1e1b4b", 2.5))
    out.append(ellipse(cx, cy + 8, 15, 9, "#7c3aed"))
    for dx, r in ((-9, 6), (9, 6), (0, 4)):
        out.append(circle(cx + dx, cy - 6 - (4 if dx == 0 else 0), r, "#fef3c7", "#1e1b4b", 2))
        out.append(circle(cx + dx - 1, cy - 6 - (4 if dx == 0 else 0), r * 0.45, "#dc2626"))
    out.append(path(f"M{cx - 8} {cy + 10} L{cx - 4} {cy + 15} L{cx} {cy + 10} L{cx + 4} "
                    f"{cy + 15} L{cx + 8} {cy + 10}", None, "#fef3c7", 2.2))
    out.append(circle(cx, cy - 25, 3, "#e5e7eb", "#1e1b4b", 1.5))  # where the thread ties
    return "".join(out)


# ---------------------------------------------------------------- launcher and shot

SHOT_W, SHOT_H = 50, 50


def pathed_shot(frame):
    """A glowing toxic seed with spikes, turning."""
    cx, cy = SHOT_W / 2, SHOT_H / 2
    rot = 22 if frame else 0
    out = [polygon(star_points(cx, cy, 22, 12, 8, -90 + rot), "#84cc16", "#365314", 2.5),
           circle(cx, cy, 11, "#d9f99d", "#365314", 2),
           circle(cx - 3, cy - 3, 3.5, "#f7fee7")]
    return "".join(out)


LAUNCHER_W, LAUNCHER_H = 120, 100


def launcher():
    """A toxic mortar on a stone base: the shots come out of its open mouth."""
    cx, base = LAUNCHER_W / 2, LAUNCHER_H - 4
    out = [rect(cx - 46, base - 26, 92, 26, 6, "#78716c", "#44403c", 3),
           rect(cx - 34, base - 34, 68, 12, 4, "#a8a29e", "#44403c", 3)]
    barrel = group([rect(-18, -52, 36, 56, 8, "#3f6212", "#1a2e05", 3),
                    rect(-22, -58, 44, 12, 5, "#4d7c0f", "#1a2e05", 3),
                    ellipse(0, -56, 14, 4, "#1a2e05"),
                    rect(-18, -30, 36, 6, 0, "#facc15"),
                    polygon([(-6, -28), (0, -36), (6, -28)], "#1a2e05")],
                   translate(cx, base - 34) + " " + rotate(-20))
    out.append(barrel)
    return "".join(out)


PIPE_W, PIPE_H = 120, 110


def spawner_pipe():
    """A rusty Pysanto pipe sticking out of the ground, dripping green: things come out of it."""
    out = [rect(14, 76, 92, 30, 6, "#57534e", "#292524", 3),
           rect(38, 18, 44, 64, 4, "#b45309", "#451a03", 3),
           rect(30, 10, 60, 18, 5, "#d97706", "#451a03", 3),
           ellipse(60, 19, 22, 5, "#1c1917"),
           path("M48 24 Q46 40 50 48 Q54 40 52 24Z", "#4ade80", "#166534", 2),
           rect(38, 50, 44, 8, 0, "#facc15"),
           polygon([(54, 51), (60, 57), (66, 51)], "#1c1917")]
    for x in (44, 76):
        out.append(circle(x, 36, 2.5, "#fde68a"))
    return "".join(out)


# ---------------------------------------------------------------- build

def _sheet(name, width, height, draw, frames, desc, pivot=(0.5, 0.5)):
    doc = Doc(width * frames, height)
    for i in range(frames):
        doc.add(group(draw(i), translate(width * i, 0)))
    catalog.save(SECTION, DIR + name, doc, desc, pivot=pivot,
                 grid=(frames, 1, frames) if frames > 1 else None)


def _single(name, width, height, draw, desc, pivot=(0.5, 0.5)):
    doc = Doc(width, height)
    doc.add(draw())
    catalog.save(SECTION, DIR + name, doc, desc, pivot=pivot)


def _loop(name, fps, frames):
    art = f"art/{DIR}{name}.svg"
    return {
        "parameters": [],
        "clips": [{"name": "idle", "fps": fps, "frames": [f"{art}#{k}" for k in range(frames)]}],
        "entry": "Idle",
        "states": [{"name": "Idle", "clip": "idle"}],
    }


def flame_controller():
    """Idle shows the pilot light; the trigger "fire" plays one burst, whose last frame calls
    `Stopped` (the flame burns nobody after that) and goes back to Idle."""
    art = f"art/{DIR}flame_jet.svg"
    burn = [f"{art}#{k}" for k in (1, 2, 3, 2, 3, 1)]
    fps = 8
    length = len(burn) / fps
    return {
        "parameters": [{"name": "fire", "type": "trigger"}],
        "clips": [
            {"name": "idle", "fps": 4, "frames": [f"{art}#0"]},
            {"name": "burn", "fps": fps, "loop": False, "frames": burn,
             "events": [{"time": length - 1 / fps, "function": "Stopped"}]},
        ],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [controllers.to("Burn", [
                controllers.is_set("fire")])]},
            {"name": "Burn", "clip": "burn", "transitions": [controllers.to("Idle", None, 1)]},
        ],
    }


def build():
    _sheet("flame_jet", FLAME_W, FLAME_H, flame_jet, 4,
           "flame jet: the nozzle with its pilot light, then three frames of the burst",
           pivot=(0.5, 0))
    _sheet("fire_ball", BALL_W, BALL_H, fire_ball, 2,
           "fire ball rising (turned over while falling), two flickers")
    _sheet("fire_evil", EVIL_W, EVIL_H, fire_evil, 2,
           "flame spirit flying left, two flickers")
    _sheet("fish", FISH_W, FISH_H, fish, 2, "river fish swimming left, tail swings")
    _sheet("monster_fish", LEAPER_W, LEAPER_H, monster_fish, 2,
           "leaping piranha facing left: mouth half open, wide open")
    _sheet("monster_iv", HANGER_W, HANGER_H, monster_iv, 2,
           "hanging spider-like monster, legs kicking; its thread ties at the top centre")
    _sheet("pathed_shot", SHOT_W, SHOT_H, pathed_shot, 2, "launcher's spiky toxic seed, turning")
    _single("launcher", LAUNCHER_W, LAUNCHER_H, launcher,
            "toxic mortar on a stone base", pivot=(0.5, 0))
    _single("spawner_pipe", PIPE_W, PIPE_H, spawner_pipe,
            "rusty dripping pipe that things come out of", pivot=(0.5, 0))
    controllers.write("flame_jet.anim.json", flame_controller())
    for name, fps in (("fire_ball", 8), ("fire_evil", 8), ("fish", 4), ("monster_fish", 6),
                      ("monster_iv", 4), ("pathed_shot", 10)):
        controllers.write(f"{name}.anim.json", _loop(name, fps, 2))


if __name__ == "__main__":
    build()
