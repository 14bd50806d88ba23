"""The park's other characters: the white bunny, the grey wolf and the bee."""

import math

from svgkit import (Doc, circle, ellipse, group, line, num, path, polygon, rotate,
                    rounded_star, smooth_closed, translate, lighten, darken)
from creature import WOLF_BUILD, creature, creature_shadow
import catalog

# ---------------------------------------------------------------- bunny

BUNNY_W, BUNNY_H = 110, 134
BUNNY = dict(fur="#ffffff", shade="#e6ebf3", outline="#7d879c", inner="#ffb7c9",
             eye="#2a2433", nose="#ff8fab", blush="#ffa6bd", mouth="#a04660")


def _bunny_ear(base, angle, length, droop, p, near):
    """A long ear from `base`, leaning `angle` degrees back; `droop` folds the tip over."""
    fill = p["fur"] if near else p["shade"]
    w = 8
    out = []
    d = (f"M{-w} 0 Q{-w - 3} {num(-length * 0.55)} 0 {num(-length)} "
         f"Q{w + 3} {num(-length * 0.55)} {w} 0Z")
    inner = (f"M{-w + 4} -4 Q{-w + 2} {num(-length * 0.55)} 0 {num(-length + 7)} "
             f"Q{w - 2} {num(-length * 0.55)} {w - 4} -4Z")
    if droop:
        # the upper third folds forward
        d = (f"M{-w} 0 Q{-w - 3} {num(-length * 0.45)} {-2} {num(-length * 0.7)} "
             f"Q{6} {num(-length * 0.86)} {18} {num(-length * 0.62)} "
             f"Q{10} {num(-length * 0.56)} {w} {num(-length * 0.5)} L{w} 0Z")
        inner = (f"M{-w + 4} -4 Q{-w + 2} {num(-length * 0.45)} 0 {num(-length * 0.62)} "
                 f"Q{w - 3} {num(-length * 0.5)} {w - 4} -4Z")
    out.append(path(d, fill, p["outline"], 3))
    out.append(path(inner, p["inner"] if near else darken(p["inner"], 0.15)))
    return group(out, translate(*base) + " " + rotate(-angle))


def bunny(pose):
    p = BUNNY
    o = p["outline"]
    lift = pose.get("lift", 0)
    squash = pose.get("squash", 0)  # pixels the body sinks when crouching
    out = []
    out.append(creature_shadow(26 - lift * 0.4, 0.18 - lift * 0.004))
    body = []
    # far foot, tail, body, near haunch and foot, paws, head
    body.append(ellipse(8, -5, 14, 5, p["shade"], o, 3))
    body.append(circle(-25, -22 + squash * 0.5, 9, p["fur"], o, 3))
    body.append(ellipse(0, -30 + squash, 24, 27 - squash * 0.6, p["fur"], o, 3))
    body.append(ellipse(4, -24 + squash * 0.8, 12, 15 - squash * 0.4, p["shade"]))
    body.append(ellipse(-9, -17 + squash * 0.6, 16, 13, p["fur"], o, 3))
    stretch = pose.get("stretch", 0)
    body.append(ellipse(2 + stretch, -5 + stretch * 0.3, 17, 5.5, p["fur"], o, 3))
    body.append(ellipse(16, -22 + squash, 6, 5, p["fur"], o, 2.6))
    body.append(ellipse(9, -21 + squash, 5.5, 4.5, p["shade"], o, 2.6))
    # head
    hx, hy = 10, -66 + squash * 1.2
    head = []
    ears = pose.get("ears", 0)
    head.append(_bunny_ear((-4, -14), 18 + ears, 36, False, p, False))
    head.append(circle(0, 0, 20, p["fur"], o, 3))
    head.append(ellipse(12, 6, 9, 7, p["fur"]))
    head.append(_bunny_ear((4, -15), 6 + ears, 40, pose.get("droop", False), p, True))
    eyes = pose.get("eyes", "open")
    if eyes == "open":
        head.append(ellipse(8, -2, 4.4, 5.8, p["eye"]))
        head.append(circle(9.6, -4.2, 1.7, "#ffffff"))
    elif eyes == "blink":
        head.append(path("M3.5 -1 Q8 1.5 12.5 -1", None, p["eye"], 2.4))
    elif eyes == "happy":
        head.append(path("M3.5 0 Q8 -6 12.5 0", None, p["eye"], 2.6))
    head.append(ellipse(6, 7, 4.5, 2.8, p["blush"], opacity=0.6))
    head.append(ellipse(19.5, 3, 3, 2.4, p["nose"], o, 1.4))
    mouth = pose.get("mouth", "w")
    if mouth == "w":
        head.append(path("M19.5 5.5 Q18.5 9 15.5 8.5 M19.5 5.5 Q20 9 22.5 8.5", None, o, 1.8))
    elif mouth == "open":
        head.append(path("M14.5 8 Q18 16 22 8 Q18 9.5 14.5 8Z", p["mouth"], o, 1.8))
        head.append(ellipse(18, 11.6, 2.4, 1.5, "#ff8fa3"))
    elif mouth == "smile":
        head.append(path("M14 7.5 Q18.5 14 22.5 7", p["mouth"], o, 1.8))
    # whiskers
    head.append(line(23, 5, 30, 3, o, 1.2))
    head.append(line(23, 7, 30, 8, o, 1.2))
    body.append(group(head, translate(hx, hy) + " " + rotate(pose.get("tilt", 0))))
    out.append(group(body, translate(0, -lift)))
    for fx in pose.get("fx", []):
        out.append(fx)
    return "".join(out)


def heart(x, y, s, fill="#ff6f91", stroke="#c43c62"):
    d = (f"M{num(x)} {num(y + s * 0.9)} C{num(x - s * 1.4)} {num(y)} {num(x - s * 0.8)} "
         f"{num(y - s * 0.9)} {num(x)} {num(y - s * 0.3)} C{num(x + s * 0.8)} {num(y - s * 0.9)} "
         f"{num(x + s * 1.4)} {num(y)} {num(x)} {num(y + s * 0.9)}Z")
    return path(d, fill, stroke, 1.8)


BUNNY_POSES = {
    "idle": [dict(), dict(droop=True, eyes="blink", ears=-3)],
    "talk": [dict(mouth="w", tilt=-3), dict(mouth="open", tilt=2, ears=3)],
    "happy": [dict(squash=7, ears=14, eyes="happy", mouth="smile"),
              dict(lift=14, stretch=-3, ears=-8, eyes="happy", mouth="open", tilt=-6,
                   fx=[heart(-30, -104, 6), heart(38, -108, 5),
                       path(rounded_star(-34, -70, 5, 2, 4), "#ffe066", "#e0a030", 1.4)])],
}

BUNNY_DESC = {
    "idle": "sitting; the second frame blinks and folds an ear",
    "talk": "talking: mouth closed, mouth open",
    "happy": "happy hop: crouch, then in the air with hearts",
}

# ---------------------------------------------------------------- wolf

WOLF_W, WOLF_H = 200, 150
WOLF = dict(fur="#8c919e", light="#dfe2e8", dark="#6c717e", outline="#363a45",
            inner_ear="#c9a2a8", eye="#24262c", iris="#ffc933", nose="#24262c",
            mouth="#5a2431", tongue="#e06c80", blush="#000000", paw="#b9bec9", saddle=True)


def _walk_pose(k):
    phi = 2 * math.pi * k / 4
    a = 24
    return dict(legs=dict(bn=-a * math.sin(phi), bf=a * math.sin(phi),
                          fn=a * math.sin(phi), ff=-a * math.sin(phi)),
                root=(0, -2 * abs(math.cos(phi))), tilt=1.5 * math.sin(phi), head=-4,
                ears=0, tail=-6 + 4 * math.sin(phi), eyes="open", mouth="frown")


WOLF_POSES = {
    "idle": [dict(head=-2, tail=-8, eyes="open", mouth="frown"),
             dict(head=1, head_off=(0, -1), tail=-2, eyes="open", mouth="frown", ears=3)],
    "walk": [_walk_pose(k) for k in range(4)],
    "threaten": [
        dict(legs=dict(bn=-14, bf=-8, fn=22, ff=16), root=(0, -3), tilt=-8, head=-14,
             head_off=(2, 6), ears=-22, tail=18, eyes="angry", mouth="snarl"),
        dict(legs=dict(bn=-16, bf=-10, fn=24, ff=18), root=(3, -3), tilt=-9, head=-12,
             head_off=(3, 6), ears=-26, tail=22, eyes="angry", mouth="snarl"),
    ],
}

WOLF_DESC = {
    "idle": "standing watch, grumpy",
    "walk": "walk cycle",
    "threaten": "head low, teeth bared, growling",
}


def growl_marks(x, y, phase):
    out = []
    for i, (dx, dy) in enumerate(((0, -10), (6, 0), (0, 10))):
        off = 3 * phase
        out.append(path(f"M{num(x + dx + off)} {num(y + dy - 4)} q4 2 0 4 q-4 2 0 4", None,
                        "#5a2431", 2.2))
    return "".join(out)


def wolf(clip, i):
    pose = WOLF_POSES[clip][i]
    out = [creature_shadow(42, 0.18), creature(WOLF_BUILD, WOLF, pose)]
    if clip == "threaten":
        out.append(growl_marks(94, -78, i))
        if i == 1:
            out.append(path(rounded_star(-6, -92, 7, 3, 4), "#ff6b5a", "#b03a2e", 1.6))
    return "".join(out)


# ---------------------------------------------------------------- bee

BEE_W, BEE_H = 80, 70


def bee(frame):
    o = "#4a3516"
    out = []
    wing_up = frame == 0
    for dx, near in ((-4, False), (4, True)):
        ang = -35 if wing_up else 20
        ang += -10 if not near else 0
        w = ellipse(0, -13, 9, 15, "#e8f7ff", "#8ab8d0", 2, opacity=0.85 if near else 0.7)
        out.append(group(w, translate(40 + dx, 30) + " " + rotate(ang)))
    body = [ellipse(38, 40, 21, 16, "#ffcf3f", o, 3)]
    for x in (30, 40):
        body.append(path(f"M{x} 25.5 Q{x + 4} 40 {x} 54.5 L{x + 5} 54.5 Q{x + 9} 40 {x + 5} 25.5Z",
                         "#4a3516"))
    body.append(ellipse(38, 40, 21, 16, None, o, 3))
    body.append(polygon([(17, 38), (9, 41), (17, 44)], o))
    body.append(circle(58, 36, 12, "#ffcf3f", o, 3))
    body.append(ellipse(62, 34, 3, 4, "#2a1d10"))
    body.append(circle(63, 32.5, 1.2, "#ffffff"))
    body.append(path("M60 41 Q63 44 66 41", None, o, 1.8))
    body.append(ellipse(56, 41, 3, 2, "#ff9a7a", opacity=0.6))
    body.append(path("M60 25 Q62 16 67 14", None, o, 2))
    body.append(circle(67.5, 14, 2.6, o))
    out.append(group(body, translate(0, -2 if wing_up else 1)))
    return "".join(out)


# ---------------------------------------------------------------- build

def build():
    for clip, poses in BUNNY_POSES.items():
        doc = Doc(BUNNY_W * len(poses), BUNNY_H)
        for i, pose in enumerate(poses):
            doc.add(group(bunny(pose), translate(BUNNY_W * i + BUNNY_W / 2, BUNNY_H)))
        catalog.save("Characters", f"characters/bunny_{clip}", doc,
                     f"white bunny: {BUNNY_DESC[clip]}", pivot=(0.5, 0),
                     grid=(len(poses), 1, len(poses)))
    for clip, poses in WOLF_POSES.items():
        doc = Doc(WOLF_W * len(poses), WOLF_H)
        for i in range(len(poses)):
            doc.add(group(wolf(clip, i), translate(WOLF_W * i + WOLF_W / 2 - 8, WOLF_H)))
        catalog.save("Characters", f"characters/wolf_{clip}", doc,
                     f"grey wolf: {WOLF_DESC[clip]}", pivot=(0.5, 0),
                     grid=(len(poses), 1, len(poses)))
    doc = Doc(BEE_W * 2, BEE_H)
    for i in range(2):
        doc.add(group(bee(i), translate(BEE_W * i, 0)))
    catalog.save("Characters", "characters/bee", doc,
                 "bee, facing right: wings up, wings down", grid=(2, 1, 2))


if __name__ == "__main__":
    build()
