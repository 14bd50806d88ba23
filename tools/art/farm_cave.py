"""The farm's guards (the net thrower and the close-combat striker), their net, the cave's
hanging cones with their burst and warning mark, the cave doors, the spider and the stair."""

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate, translate,
                    darken, lighten)
import catalog

SECTION = "Farm: guards, cave and cones"

# ---------------------------------------------------------------- the guards

GUARD_W, GUARD_H = 120, 150
THROWER = dict(coat="#7a9a3a", trim="#5a7a2a", skin="#c8d89a", boot="#4a3a2a",
               outline="#2a3218", tool="#8a6a3a")
STRIKER = dict(coat="#a8503a", trim="#7a3a2a", skin="#d8c89a", boot="#3a2a22",
               outline="#321a14", tool="#9a9aa8")


def guard(p, kind, pose, k):
    """A stout farm guard in a work coat and cap, feet at the bottom centre, facing right.
    pose: walk (4 frames), shoot (2), dead (2)."""
    o = p["outline"]
    out = [ellipse(0, -2, 30, 5, "#000000", opacity=0.16)]
    if pose == "dead":
        tilt = [35, 85][k]
        body = _guard_body(p, o, kind, "walk", 0)
        out.append(group(body, rotate(tilt, 0, -8) + " " + translate(0, 8 * k)))
        out.append(group([circle(30 - 10 * k, -70 + 30 * k, 5, "#ffe066", opacity=0.9),
                          circle(44 - 10 * k, -60 + 30 * k, 3.5, "#ffe066", opacity=0.8)]))
        return "".join(out)
    bob = -3 if pose == "walk" and k % 2 else 0
    out.append(group(_guard_body(p, o, kind, pose, k), translate(0, bob)))
    return "".join(out)


def _guard_body(p, o, kind, pose, k):
    f = []
    swing = [-10, 0, 10, 0][k] if pose == "walk" else 0
    for dx, s in ((-10, swing), (10, -swing)):
        f.append(group([rect(dx - 7, -46, 14, 42, 5, darken(p["coat"], 0.25), o, 3),
                        ellipse(dx + 4, -5, 12, 6, p["boot"], o, 3)], rotate(s, dx, -46)))
    f.append(path("M-26 -52 Q-30 -100 -18 -112 L18 -112 Q30 -100 26 -52 Z", p["coat"], o, 3))
    f.append(path("M-4 -110 L-4 -56", None, p["trim"], 3))
    f.append(circle(4, -92, 2.5, p["trim"]))
    f.append(circle(4, -76, 2.5, p["trim"]))
    # the head with its cap
    f.append(circle(2, -126, 18, p["skin"], o, 3))
    f.append(path("M-16 -130 Q0 -150 18 -132 L30 -128 L-16 -126 Z", p["trim"], o, 2.5))
    f.append(circle(9, -124, 2.8, o))
    f.append(path("M4 -114 Q10 -111 15 -115", None, o, 2.5))
    f.append(ellipse(14, -120, 4, 2.5, "#e0a0a0", opacity=0.6))
    # the arm and the tool
    if kind == "thrower":
        aim = -96 if pose == "shoot" else -80
        f.append(path(f"M6 -100 L28 {aim}", None, o, 12))
        f.append(path(f"M6 -100 L28 {aim}", None, p["coat"], 8))
        f.append(rect(22, aim - 10, 34, 14, 4, p["tool"], o, 2.5))  # the net launcher
        f.append(circle(58, aim - 3, 7, darken(p["tool"], 0.2), o, 2.5))
        if pose == "shoot" and k == 1:
            f.append(circle(70, aim - 3, 6, "#ffffff", opacity=0.7))
    else:
        up = pose == "shoot" and k == 0
        hand = (24, -118) if up else (34, -84)
        tip = (30, -160) if up else (66, -70)
        f.append(path(f"M6 -100 L{hand[0]} {hand[1]}", None, o, 12))
        f.append(path(f"M6 -100 L{hand[0]} {hand[1]}", None, p["coat"], 8))
        f.append(line(hand[0] - (tip[0] - hand[0]) * 0.3, hand[1] - (tip[1] - hand[1]) * 0.3,
                      tip[0], tip[1], "#6a4a2a", 5))
        f.append(circle(tip[0], tip[1], 8, p["tool"], o, 2.5))  # the cudgel's head
        f.append(circle(hand[0], hand[1], 5, p["skin"], o, 2))
    return f


GUARD_CLIPS = {"walk": 4, "shoot": 2, "dead": 2}

# ---------------------------------------------------------------- small things


def net():
    d = Doc(70, 70)
    d.add(circle(35, 35, 30, "#e8e0c8", "#8a7a5a", 3, opacity=0.35))
    for i in range(-2, 3):
        d.add(line(35 + i * 11 - 18, 8, 35 + i * 11 + 18, 62, "#8a7a5a", 2.5))
        d.add(line(35 + i * 11 + 18, 8, 35 + i * 11 - 18, 62, "#8a7a5a", 2.5))
    for a, b in ((12, 14), (58, 14), (12, 56), (58, 56)):
        d.add(circle(a, b, 5, "#6a5a3a", "#3a2a1a", 2))
    return d


def walnut():
    d = Doc(40, 44)
    d.add(ellipse(20, 24, 15, 17, "#b07a40", "#5a3a1a", 3))
    d.add(path("M20 8 Q14 24 20 40", None, "#5a3a1a", 2.5))
    d.add(path("M10 18 Q14 22 12 30", None, "#7a5028", 2))
    d.add(path("M30 18 Q26 22 28 30", None, "#7a5028", 2))
    return d


def strike():
    d = Doc(100, 100)
    d.add(path("M14 18 Q86 20 86 82 Q66 42 14 18 Z", "#ffffff", "#c8c8d8", 2, opacity=0.8))
    d.add(path("M24 34 Q70 38 74 74", None, "#e8e8ff", 3, opacity=0.8))
    return d


def cone():
    d = Doc(50, 110)
    d.add(path("M4 4 Q25 0 46 4 L30 70 L25 106 L20 70 Z", "#8a7a6a", "#4a3e34", 3))
    d.add(path("M14 8 L24 80", None, "#a89888", 3))
    d.add(path("M34 10 L28 60", None, darken("#8a7a6a", 0.2), 2.5))
    return d


def cone_burst():
    d = Doc(90, 70)
    for x, y, r, s in ((20, 50, 9, 20), (45, 30, 12, -15), (70, 48, 8, 40), (55, 60, 6, 0),
                       (30, 24, 6, 60)):
        d.add(group([polygon([(-r, r * 0.6), (0, -r), (r, r * 0.4), (r * 0.2, r)], "#8a7a6a",
                             "#4a3e34", 2)], translate(x, y) + " " + rotate(s)))
    d.add(circle(45, 40, 22, "#d8d0c0", opacity=0.35))
    return d


def exclamation():
    d = Doc(44, 90)
    d.add(path("M10 6 L34 6 L28 60 L16 60 Z", "#ff4a3a", "#8a1a12", 3))
    d.add(circle(22, 76, 9, "#ff4a3a", "#8a1a12", 3))
    d.add(path("M15 12 L19 50", None, "#ffb0a0", 3, opacity=0.8))
    return d


def cave_door():
    d = Doc(200, 260)
    rock, dark = "#6a5e52", "#2a2420"
    d.add(path("M4 258 L8 120 Q14 20 100 10 Q186 20 192 120 L196 258 Z", rock, "#3a322a", 4))
    d.add(path("M40 258 L42 140 Q50 60 100 56 Q150 60 158 140 L160 258 Z", dark, "#1a1612", 3))
    for x, y, r in ((30, 80, 10), (168, 96, 12), (22, 180, 9), (178, 200, 10), (100, 30, 8)):
        d.add(circle(x, y, r, lighten(rock, 0.15), "#3a322a", 2))
    d.add(path("M60 258 Q100 236 140 258 Z", "#3a322a"))
    return d


SPIDER_W, SPIDER_H = 110, 90


def spider(k):
    out = []
    body, o = "#3a2a4a", "#140c1c"
    lift = [0, 4][k]
    for s in (-1, 1):
        for i, (kx, ky, fx, fy) in enumerate(((30, -58, 46, -30), (36, -50, 54, -16),
                                              (30, -40, 50, -4), (22, -34, 38, 0))):
            dy = lift if (i + k) % 2 else 0
            out.append(path(f"M{6 * s} -44 L{kx * s} {ky - dy} L{fx * s} {fy - dy}", None, o, 5))
    out.append(ellipse(0, -46, 24, 20, body, o, 3))
    out.append(circle(0, -66, 14, body, o, 3))
    for x in (-6, 6):
        out.append(circle(x, -68, 4.5, "#ffffff"))
        out.append(circle(x + 1, -68, 2.2, "#e8202a"))
    out.append(path("M-6 -56 L-3 -50 M6 -56 L3 -50", None, "#d8d0e0", 2.5))
    out.append(path("M-12 -44 Q0 -36 12 -44", None, "#6a4a8a", 3))
    return "".join(out)


def stair():
    d = Doc(100, 200)
    wood, o = "#a8784a", "#5a3a1a"
    d.add(rect(8, 0, 14, 200, 4, wood, o, 3))
    d.add(rect(78, 0, 14, 200, 4, wood, o, 3))
    for y in range(16, 200, 36):
        d.add(rect(14, y, 72, 10, 3, lighten(wood, 0.1), o, 2.5))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save(SECTION, rel, doc, desc, **kw)

    for kind, palette in (("thrower", THROWER), ("striker", STRIKER)):
        for clip, n in GUARD_CLIPS.items():
            doc = Doc(GUARD_W * n, GUARD_H)
            for k in range(n):
                doc.add(group(guard(palette, kind, clip, k),
                              translate(GUARD_W * k + GUARD_W / 2 - 12, GUARD_H - 2)))
            save(f"farm/{kind}_{clip}", doc, f"farm guard, {kind}: {clip}", pivot=(0.5, 0),
                 grid=(n, 1, n))
    doc = Doc(SPIDER_W * 2, SPIDER_H)
    for k in range(2):
        doc.add(group(spider(k), translate(SPIDER_W * k + SPIDER_W / 2, SPIDER_H - 2)))
    save("farm/spider", doc, "cave spider, two frames", pivot=(0.5, 0), grid=(2, 1, 2))
    save("farm/net", net(), "a thrown net")
    save("farm/walnut", walnut(), "the walnut over a guard, gone at its first hit")
    save("farm/strike", strike(), "the striker's swing")
    save("farm/cone", cone(), "a hanging cone (stalactite)", pivot=(0.5, 1))
    save("farm/cone_burst", cone_burst(), "a cone breaking")
    save("farm/exclamation", exclamation(), "the warning over a row of cones")
    save("farm/cave_door", cave_door(), "a cave door in the rock", pivot=(0.5, 0))
    save("farm/stair", stair(), "a wooden stair (ladder)", pivot=(0.5, 0))


# ---------------------------------------------------------------- controllers

def _frames(sheet, n):
    return [f"art/farm/{sheet}.svg#{k}" for k in range(n)]


def _guard_clips(kind):
    return [
        {"name": "guardIdle", "fps": 2, "frames": _frames(f"{kind}_walk", 1)},
        {"name": "guardWalk", "fps": 8, "frames": _frames(f"{kind}_walk", 4)},
        # The throw (or the swing) happens on the second frame.
        {"name": "guardShoot", "fps": 6, "loop": False, "frames": _frames(f"{kind}_shoot", 2),
         "events": [{"time": 1 / 6, "function": "FireBullet"}]},
        {"name": "guardDead", "fps": 4, "loop": False, "frames": _frames(f"{kind}_dead", 2)},
    ]


def shooter_controller():
    from controllers import is_false, is_true, to
    return {
        "parameters": [{"name": "walk", "type": "bool"}, {"name": "shoot", "type": "bool"},
                       {"name": "dead", "type": "bool"}],
        "clips": _guard_clips("thrower"),
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "guardIdle", "transitions": [
                to("Dead", [is_true("dead")]), to("Shoot", [is_true("shoot")]),
                to("Walk", [is_true("walk")])]},
            {"name": "Walk", "clip": "guardWalk", "transitions": [
                to("Dead", [is_true("dead")]), to("Shoot", [is_true("shoot")]),
                to("Idle", [is_false("walk")])]},
            {"name": "Shoot", "clip": "guardShoot", "transitions": [
                to("Dead", [is_true("dead")]), to("Idle", exit_time=1)]},
            {"name": "Dead", "clip": "guardDead"},
        ],
    }


def striker_override():
    return {"slots": {c["name"]: c for c in _guard_clips("striker")}}


def spider_controller():
    return {"parameters": [], "clips": [{"name": "spiderIdle", "fps": 3,
                                          "frames": _frames("spider", 2)}],
            "entry": "Idle", "states": [{"name": "Idle", "clip": "spiderIdle"}]}


def build_controllers():
    from controllers import write
    write("shooter.anim.json", shooter_controller())
    write("shooter_striker.override.json", striker_override())
    write("cave_spider.anim.json", spider_controller())


if __name__ == "__main__":
    build()
    build_controllers()
