"""The people and places the spray cures: the coughing child, the pesticide sprayer, the clean
puddle with its smile, the toxic fumes and the heal sparkle."""

import math

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate,
                    rounded_star, translate, darken, lighten)
import catalog

SECTION = "Story: the spray and its cures"

# ---------------------------------------------------------------- the child

CHILD_W, CHILD_H = 90, 130
CHILD = dict(skin="#f2c29b", hair="#5a3a22", shirt="#4fa3e0", shorts="#3b5b8a",
             shoe="#3a2a20", outline="#3a2a26", cheek="#ff9a8a")


def child(pose):
    """A child of about 1.2 units, feet at the bottom centre. pose: idle, cough0/1, thank0/1."""
    p = CHILD
    o = p["outline"]
    cough = pose.startswith("cough")
    thank = pose.startswith("thank")
    k = int(pose[-1]) if pose[-1].isdigit() else 0
    bend = (6 if k else 3) if cough else 0
    hop = -6 if thank and k else 0
    out = [ellipse(0, -2, 22, 4, "#000000", opacity=0.15)]
    body = []
    for dx in (-8, 8):  # legs and shoes
        body.append(rect(dx - 5, -38, 10, 34, 4, p["skin"], o, 2.5))
        body.append(ellipse(dx + 2, -4, 9, 5, p["shoe"], o, 2.5))
    body.append(rect(-17, -50, 34, 18, 6, p["shorts"], o, 2.5))
    body.append(rect(-19, -86, 38, 40, 10, p["shirt"], o, 2.5))
    # arms: a hand to the mouth while coughing, both up while thanking
    if thank:
        body.append(path("M-16 -80 L-30 -108", None, o, 9))
        body.append(path("M-16 -80 L-30 -108", None, p["skin"], 5.5))
        body.append(path("M16 -80 L30 -108", None, o, 9))
        body.append(path("M16 -80 L30 -108", None, p["skin"], 5.5))
    elif cough:
        body.append(path("M14 -80 Q26 -70 12 -98", None, o, 9))
        body.append(path("M14 -80 Q26 -70 12 -98", None, p["skin"], 5.5))
        body.append(path("M-16 -80 L-22 -54", None, o, 9))
        body.append(path("M-16 -80 L-22 -54", None, p["skin"], 5.5))
    else:
        for s in (-1, 1):
            body.append(path(f"M{16 * s} -80 L{22 * s} -54", None, o, 9))
            body.append(path(f"M{16 * s} -80 L{22 * s} -54", None, p["skin"], 5.5))
    head = [circle(0, -104, 20, p["skin"], o, 2.5),
            path("M-20 -108 Q-18 -128 0 -126 Q18 -128 20 -108 Q8 -118 -20 -108Z", p["hair"], o,
                 2.5)]
    if cough:
        head += [path("M-10 -106 L-4 -104", None, o, 2.5), path("M4 -104 L10 -106", None, o, 2.5),
                 ellipse(4, -93, 4, 3 + k, "#7a2a2a", o, 1.5),
                 ellipse(-12, -96, 4, 2.5, "#9ab04a", opacity=0.8)]
    else:
        head += [circle(-7, -106, 2.6, o), circle(7, -106, 2.6, o),
                 ellipse(-12, -98, 4, 2.5, p["cheek"], opacity=0.7),
                 ellipse(12, -98, 4, 2.5, p["cheek"], opacity=0.7)]
        head.append(path("M-7 -96 Q0 -88 7 -96" if thank else "M-5 -95 Q0 -92 5 -95", None, o,
                         2.5))
    body.append(group(head, rotate(bend * 2, 0, -84)))
    out.append(group(body, translate(0, hop)))
    if cough:  # a puff of the poisoned air
        out.append(group([circle(24 + 6 * k, -96, 5, "#b8c86a", opacity=0.7),
                          circle(32 + 8 * k, -102, 4, "#a8b85a", opacity=0.55)]))
    if thank:
        out.append(path(rounded_star(34, -118, 6, 2.5, 4), "#ffe066", "#d89a2a", 1.2))
    return "".join(out)


CHILD_CLIPS = {"idle": ["idle"], "cough": ["cough0", "cough1"], "thank": ["thank0", "thank1"]}

# ---------------------------------------------------------------- the spraying man

MAN_W, MAN_H = 130, 180
MAN = dict(suit="#d8d13a", suit_shade="#b8b02a", mask="#5a6470", visor="#7fd0e8",
           tank="#8a4aa8", outline="#2e2a1a", glove="#3a3a3a")


def sprayer(pose, k, hurt=False):
    """A man in a yellow protective suit with a purple pesticide tank, facing right.
    pose: idle, spray or dead; k: the frame. The hurt look flashes red."""
    p = dict(MAN)
    if hurt:
        for key in ("suit", "suit_shade", "tank"):
            p[key] = lighten("#ff4a4a", 0.15 if key == "suit" else 0)
    o = p["outline"]
    out = [ellipse(0, -2, 34, 5, "#000000", opacity=0.18)]
    if pose == "dead":
        tilt = [0, 40, 85][k]
        sink = [0, 10, 26][k]
        fig = _man_figure(p, o, spraying=False)
        out.append(group(fig, translate(0, sink) + " " + rotate(tilt, 0, -10)))
        if k == 2:
            out.append(path(rounded_star(30, -60, 7, 3, 5), "#ffe066", "#d89a2a", 1.2))
        return "".join(out)
    bob = 2 if k else 0
    out.append(group(_man_figure(p, o, spraying=pose == "spray"), translate(0, bob)))
    if pose == "spray":
        for i in range(4):
            r = 5 + i * 3
            out.append(circle(62 + i * 14 + 4 * k, -88 - (i % 2) * 6, r, "#b05ac8",
                              opacity=0.55 - i * 0.1))
    return "".join(out)


def _man_figure(p, o, spraying):
    f = []
    f.append(rect(-34, -128, 26, 56, 10, p["tank"], o, 3))  # the tank on his back
    f.append(rect(-30, -136, 10, 10, 3, darken(p["tank"], 0.2), o, 2.5))
    for dx in (-10, 10):
        f.append(rect(dx - 7, -60, 14, 56, 5, p["suit_shade"], o, 3))
        f.append(ellipse(dx + 4, -6, 12, 6, p["glove"], o, 3))
    f.append(rect(-22, -132, 44, 80, 16, p["suit"], o, 3))
    f.append(path("M-8 -120 L-8 -60", None, p["suit_shade"], 3))
    # the head: hood, gas mask and visor
    f.append(circle(0, -148, 22, p["suit"], o, 3))
    f.append(rect(-4, -160, 26, 16, 7, p["visor"], o, 2.5))
    f.append(circle(16, -140, 8, p["mask"], o, 2.5))
    f.append(circle(16, -140, 3, darken(p["mask"], 0.3)))
    # the wand from the tank, held forward
    aim = -100 if spraying else -80
    f.append(path(f"M-24 -100 Q0 -70 30 {aim + 10}", None, "#3a3a3a", 4))
    f.append(line(30, aim + 10, 58, aim, "#5a5a5a", 6))
    f.append(path(f"M8 -110 L30 {aim + 8}", None, o, 11))
    f.append(path(f"M8 -110 L30 {aim + 8}", None, p["suit"], 7))
    f.append(circle(30, aim + 8, 6, p["glove"], o, 2.5))
    return "".join(f)


MAN_CLIPS = {"idle": ("idle", 2), "spray": ("spray", 2), "dead": ("dead", 3)}

# ---------------------------------------------------------------- the puddle and the rest


def clean_puddle():
    d = Doc(200, 50)
    from svgkit import smooth_closed
    outline = smooth_closed([(8, 32), (30, 16), (70, 12), (110, 16), (150, 10), (186, 20),
                             (194, 34), (170, 46), (120, 44), (80, 47), (30, 46)])
    d.add(path(outline, "#4fb8ec", "#2a6f9a", 3))
    d.add(path(smooth_closed([(26, 30), (60, 20), (110, 22), (160, 18), (180, 28), (150, 36),
                              (90, 38), (40, 38)]), "#8fd6f6"))
    d.add(path("M40 28 Q80 22 120 27", None, "#e2f6ff", 3, opacity=0.9))
    d.add(path("M130 24 Q150 20 168 25", None, "#e2f6ff", 2.5, opacity=0.8))
    return d


def smile():
    d = Doc(60, 60)
    d.add(circle(30, 30, 26, "#ffd23f", "#b8780e", 3))
    d.add(circle(21, 24, 3.5, "#4a3516"))
    d.add(circle(39, 24, 3.5, "#4a3516"))
    d.add(path("M16 34 Q30 50 44 34", None, "#4a3516", 3.5))
    return d


def fumes():
    d = Doc(4 * 50, 50)
    for i in range(4):
        cx = 25 + i * 50
        d.add(circle(cx - 6, 30 - i, 11 - i, "#a8c84a", opacity=0.7))
        d.add(circle(cx + 6, 22 + i, 8 + i * 0.5, "#8aa83a", opacity=0.6))
        d.add(circle(cx, 14 + i * 2, 5, "#c8e86a", opacity=0.55))
    return d


def heal_sparkle():
    d = Doc(4 * 30, 30)
    for i in range(4):
        cx = 15 + i * 30
        r = 11 - i * 1.5
        d.add(path(rounded_star(cx, 15, r, r * 0.4, 4, rot=-90 + i * 20), "#c8ffd8", "#3aa86a",
                   1.5))
    return d


def heart():
    d = Doc(40, 36)
    d.add(path("M20 33 C4 22 0 12 6 6 C12 0 20 4 20 10 C20 4 28 0 34 6 C40 12 36 22 20 33Z",
               "#ff5a78", "#b02a48", 2.5))
    d.add(circle(12, 11, 3, "#ffd0da"))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save(SECTION, rel, doc, desc, **kw)

    for clip, poses in CHILD_CLIPS.items():
        doc = Doc(CHILD_W * len(poses), CHILD_H)
        for i, pose in enumerate(poses):
            doc.add(group(child(pose), translate(CHILD_W * i + CHILD_W / 2, CHILD_H - 2)))
        save(f"story/child_{clip}", doc, f"child: {clip}", pivot=(0.5, 0),
             grid=(len(poses), 1, len(poses)))
    for hurt in (False, True):
        for clip, (pose, n) in MAN_CLIPS.items():
            doc = Doc(MAN_W * n, MAN_H)
            for k in range(n):
                doc.add(group(sprayer(pose, k, hurt), translate(MAN_W * k + MAN_W / 2 - 14,
                                                               MAN_H - 2)))
            name = f"story/sprayman_{'hurt_' if hurt else ''}{clip}"
            save(name, doc, f"pesticide sprayer{' (hurt flash)' if hurt else ''}: {clip}",
                 pivot=(0.5, 0), grid=(n, 1, n))
    save("story/puddle_clean", clean_puddle(), "the puddle once clean", pivot=(0.5, 0))
    save("story/smile", smile(), "a smile over clean water")
    save("story/fumes", fumes(), "toxic fumes, four puffs", grid=(4, 1, 4))
    save("story/heal_sparkle", heal_sparkle(), "heal sparkle of the spray, four variants",
         grid=(4, 1, 4))
    save("story/heart", heart(), "a heart of thanks")


if __name__ == "__main__":
    build()


# ---------------------------------------------------------------- controllers

def _frames(sheet, n):
    return [f"art/story/{sheet}.svg#{k}" for k in range(n)]


def child_controller():
    from controllers import is_false, is_true, to
    idle = [is_false("cough"), is_false("thank")]
    return {
        "parameters": [{"name": "cough", "type": "bool"}, {"name": "thank", "type": "bool"}],
        "clips": [{"name": "idle", "fps": 2, "frames": _frames("child_idle", 1)},
                  {"name": "cough", "fps": 4, "frames": _frames("child_cough", 2)},
                  {"name": "thank", "fps": 5, "frames": _frames("child_thank", 2)}],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                to("Thank", [is_true("thank")]), to("Cough", [is_true("cough")])]},
            {"name": "Cough", "clip": "cough", "transitions": [
                to("Thank", [is_true("thank")]), to("Idle", idle)]},
            {"name": "Thank", "clip": "thank", "transitions": [
                to("Cough", [is_true("cough"), is_false("thank")]), to("Idle", idle)]},
        ],
    }


def sprayman_clips(look):
    """The three clip slots; the end of the death calls OnDead, in the hurt look too."""
    return [
        {"name": "ManSprayingIdle", "fps": 3, "frames": _frames(f"sprayman_{look}idle", 2)},
        {"name": "ManSprayingAnim", "fps": 6, "frames": _frames(f"sprayman_{look}spray", 2)},
        {"name": "SprayManDead", "fps": 5, "loop": False,
         "frames": _frames(f"sprayman_{look}dead", 3),
         "events": [{"time": 0.6, "function": "OnDead"}]},
    ]


def sprayman_controller():
    from controllers import is_false, is_true, to
    return {
        "parameters": [{"name": "spray", "type": "bool"}, {"name": "dead", "type": "bool"}],
        "clips": sprayman_clips(""),
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "ManSprayingIdle", "transitions": [
                to("Spray", [is_true("spray")])]},
            {"name": "Spray", "clip": "ManSprayingAnim", "transitions": [
                to("Idle", [is_false("spray")])]},
            {"name": "Dead", "clip": "SprayManDead"},
        ],
        "anyState": [{"to": "Dead", "conditions": [is_true("dead")],
                      "canTransitionToSelf": False}],
    }


def build_controllers():
    import controllers
    controllers.write("bee.anim.json", bee_controller())
    controllers.write("child.anim.json", child_controller())
    controllers.write("sprayman.anim.json", sprayman_controller())
    controllers.write("sprayman_hurt.override.json",
                      {"slots": {c["name"]: c for c in sprayman_clips("hurt_")}})


def bee_controller():
    return {"clips": [{"name": "fly", "fps": 10,
                       "frames": [f"art/characters/bee.svg#{k}" for k in range(2)]}],
            "states": [{"name": "Fly", "clip": "fly"}]}
