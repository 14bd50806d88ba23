"""The infected farm of level 4: crops, the cow, toxic roots, the mutant tomato, the
scarecrow, the vegetable stall, the sun's faces, the crow, the crop-spraying helicopter and
the cloaked man of the ending, with their hint icons and controllers."""

from svgkit import (Doc, circle, ellipse, group, line, path, polygon, rect, rotate,
                    rounded_star, translate, darken, lighten)
import catalog

SECTION = "Level 4: the infected farm"
SICK = "#9ab04a"      # the poison's green
POISON = "#b05ac8"    # the spray's purple


def sheet(rel, desc, cell, frames, draw, pivot=(0.5, 0), base=2):
    """A sheet of equal cells; draw(frame) returns the markup of one frame drawn around its
    foot point (0, 0), bottom centre of the cell unless pivot says the middle."""
    w, h = cell
    doc = Doc(w * len(frames), h)
    for i, f in enumerate(frames):
        y = h - base if pivot[1] == 0 else h / 2
        doc.add(group(draw(f), translate(w * i + w / 2, y)))
    catalog.save(SECTION, rel, doc, desc, pivot=pivot, grid=(len(frames), 1, len(frames)))


def single(rel, desc, size, markup, pivot=(0.5, 0), base=2):
    w, h = size
    doc = Doc(w, h)
    y = h - base if pivot[1] == 0 else h / 2
    doc.add(group(markup, translate(w / 2, y)))
    catalog.save(SECTION, rel, doc, desc, pivot=pivot)


def face(x, y, mood, o="#2a2a2a", r=1.0):
    """Eyes and a mouth for a mood: angry, happy, sick, plain, sad, laugh, shock."""
    out = []
    ex, ey = 9 * r, -4 * r
    if mood == "shock":
        out += [circle(x - ex, y + ey, 4 * r, "#ffffff", o, 2), circle(x + ex, y + ey, 4 * r,
                                                                       "#ffffff", o, 2),
                circle(x - ex, y + ey, 1.6 * r, o), circle(x + ex, y + ey, 1.6 * r, o),
                ellipse(x, y + 10 * r, 5 * r, 7 * r, "#7a2a2a", o, 2)]
        return "".join(out)
    if mood in ("happy", "laugh"):
        out += [path(f"M{x - ex - 4 * r} {y + ey} Q{x - ex} {y + ey - 5 * r} {x - ex + 4 * r} "
                     f"{y + ey}", None, o, 2.5),
                path(f"M{x + ex - 4 * r} {y + ey} Q{x + ex} {y + ey - 5 * r} {x + ex + 4 * r} "
                     f"{y + ey}", None, o, 2.5)]
    else:
        out += [circle(x - ex, y + ey, 2.6 * r, o), circle(x + ex, y + ey, 2.6 * r, o)]
    if mood == "angry":
        out += [line(x - ex - 5 * r, y + ey - 7 * r, x - ex + 4 * r, y + ey - 4 * r, o, 2.5),
                line(x + ex + 5 * r, y + ey - 7 * r, x + ex - 4 * r, y + ey - 4 * r, o, 2.5),
                path(f"M{x - 7 * r} {y + 10 * r} Q{x} {y + 5 * r} {x + 7 * r} {y + 10 * r}",
                     None, o, 2.5)]
    elif mood in ("sick", "sad"):
        out.append(path(f"M{x - 7 * r} {y + 11 * r} Q{x} {y + 5 * r} {x + 7 * r} {y + 11 * r}",
                        None, o, 2.5))
        if mood == "sad":
            out.append(ellipse(x + ex + 1, y + ey + 6 * r, 1.8 * r, 3 * r, "#4fb8ec"))
    elif mood == "laugh":
        out.append(path(f"M{x - 9 * r} {y + 4 * r} Q{x} {y + 18 * r} {x + 9 * r} {y + 4 * r}Z",
                        "#7a2a2a", o, 2))
    elif mood == "happy":
        out.append(path(f"M{x - 8 * r} {y + 5 * r} Q{x} {y + 14 * r} {x + 8 * r} {y + 5 * r}",
                        None, o, 2.5))
    else:
        out.append(line(x - 6 * r, y + 8 * r, x + 6 * r, y + 8 * r, o, 2.5))
    return "".join(out)


# ---------------------------------------------------------------- crops and roots

def corn(well):
    stalk = "#6cc644" if well else SICK
    cob = "#ffd23c" if well else "#b8a850"
    o = darken(stalk, 0.4)
    out = [path("M0 0 L0 -140", None, o, 9), path("M0 0 L0 -140", None, stalk, 5)]
    for s, y in ((-1, -40), (1, -70), (-1, -100)):
        droop = 0 if well else 18
        out.append(path(f"M0 {y} Q{30 * s} {y - 20 + droop} {44 * s} {y + 4 + droop}", stalk, o,
                        2.5))
    out.append(ellipse(10, -110, 11, 26, cob, darken(cob, 0.35), 2.5))
    for k in range(4):
        out.append(line(2, -128 + k * 10, 18, -128 + k * 10, darken(cob, 0.2), 1.5))
    if not well:
        out += [circle(-14, -130, 5, POISON, opacity=0.6), circle(22, -146, 4, POISON,
                                                                   opacity=0.5)]
    return "".join(out)


def lettuce(well):
    leaf = "#8ad450" if well else SICK
    o = darken(leaf, 0.4)
    out = [ellipse(0, -6, 44, 6, "#000000", opacity=0.15)]
    for dx, r in ((-26, 22), (26, 22), (-12, 28), (12, 28), (0, 30)):
        out.append(circle(dx, -28 if abs(dx) > 20 else -34, r, leaf, o, 2.5))
    out.append(path("M0 -58 L0 -16 M-12 -44 L0 -30 M12 -44 L0 -30", None, lighten(leaf, 0.4),
                    2.5))
    if not well:
        out += [circle(-20, -46, 5, POISON, opacity=0.6), circle(24, -40, 4, POISON,
                                                                  opacity=0.5)]
    return "".join(out)


def root(clean):
    wood = "#a8784a" if clean else "#6a6a3a"
    o = darken(wood, 0.45)
    out = [ellipse(0, -4, 56, 8, "#5a3a22", opacity=0.5)]
    for d in ("M-50 -2 Q-36 -40 -8 -34 Q-2 -60 14 -44 Q40 -52 52 -2Z",):
        out.append(path(d, wood, o, 3))
    out += [path("M-30 -10 Q-20 -24 -6 -20", None, o, 2.5),
            path("M10 -12 Q24 -30 38 -12", None, o, 2.5)]
    if clean:
        out.append(path("M4 -44 Q10 -62 22 -66 Q18 -50 4 -44Z", "#6cc644", "#3a7a22", 2))
    else:
        out += [circle(-12, -42, 6, POISON, opacity=0.7), circle(20, -50, 5, POISON,
                                                                  opacity=0.6)]
    return "".join(out)


# ---------------------------------------------------------------- the cow

def cow(k, happy):
    hide = "#f6f2ea" if happy else "#d8dcb8"
    spot = "#3a2a26" if happy else "#5a6a3a"
    o = "#2e2a26"
    out = [ellipse(0, -3, 62, 6, "#000000", opacity=0.15)]
    swing = 6 if k else -6
    for dx, s in ((-38, 1), (-20, -1), (22, 1), (40, -1)):
        out.append(rect(dx - 6 + swing * s * 0.5, -40, 12, 38, 4, hide, o, 2.5))
        out.append(rect(dx - 6 + swing * s * 0.5, -8, 12, 8, 2, "#5a4a40", o, 2))
    out.append(ellipse(0, -58, 56, 30, hide, o, 3))
    out += [ellipse(-18, -66, 14, 10, spot), ellipse(16, -50, 12, 8, spot)]
    out.append(path("M-56 -66 Q-70 -60 -66 -40", None, o, 3))  # the tail
    hy = -78 - (3 if happy and k else 0)
    out.append(ellipse(58, hy, 22, 20, hide, o, 3))
    out.append(ellipse(66, hy + 10, 14, 9, "#f2b8b0", o, 2))
    out += [circle(62, hy + 9, 2, o), circle(71, hy + 9, 2, o)]
    out += [path(f"M44 {hy - 16} L38 {hy - 28} L50 {hy - 18}Z", "#e8d8b0", o, 2),
            path(f"M70 {hy - 16} L78 {hy - 28} L72 {hy - 14}Z", "#e8d8b0", o, 2)]
    mood = "happy" if happy else "sick"
    out.append(face(56, hy - 2, mood, o, 0.6))
    if not happy:
        out.append(circle(30, -96, 5, POISON, opacity=0.55))
    return "".join(out)


# ---------------------------------------------------------------- the mutant tomato

def tomato(k, happy):
    skin = "#f0523a" if happy else "#9a4a8a"
    o = darken(skin, 0.45)
    hop = -4 if k else 0
    out = [ellipse(0, -3, 34, 5, "#000000", opacity=0.18)]
    legs = 6 if k else -6
    out += [line(-12, -20, -14 - legs, -2, o, 5), line(12, -20, 14 + legs, -2, o, 5)]
    body = [ellipse(0, -46, 38, 32, skin, o, 3),
            ellipse(-12, -58, 10, 7, lighten(skin, 0.35), opacity=0.7),
            polygon([(-14, -76), (0, -70), (14, -76), (6, -66), (-6, -66)], "#4da534", "#2a6a1a",
                    2)]
    if happy:
        body.append(face(0, -46, "happy", o, 1.0))
    else:
        body.append(face(0, -46, "angry", o, 1.0))
        body += [path("M-30 -30 L-40 -24 M30 -30 L40 -24", None, o, 3)]
    out.append(group(body, translate(0, hop)))
    return "".join(out)


# ---------------------------------------------------------------- the scarecrow

def scarecrow(frame):
    kind, k = frame
    o = "#3a2a1a"
    coat, straw, sack = "#7a5a9a", "#e8c45a", "#d8c098"
    lift = {0: 0, 1: -14, 2: -4}[k] if kind == "hop" else 0
    tilt = {0: 0, 1: 40, 2: 85}[k] if kind == "dead" else 0
    sink = {0: 0, 1: 10, 2: 30}[k] if kind == "dead" else 0
    fig = [line(0, -10, 0, -150, "#8a6a3a", 8),
           line(-56, -110, 56, -110, "#8a6a3a", 7),
           path("M-30 -130 L30 -130 L36 -60 L-36 -60Z", coat, o, 3),
           rect(-10, -126, 20, 60, 2, darken(coat, 0.15)),
           path("M-58 -112 L-66 -96 L-52 -104 L-56 -90 L-46 -106Z", straw, darken(straw, 0.3), 2),
           path("M58 -112 L66 -96 L52 -104 L56 -90 L46 -106Z", straw, darken(straw, 0.3), 2),
           circle(0, -160, 22, sack, o, 3),
           path("M-30 -172 L30 -172 L18 -186 L-18 -186Z", "#5a3a22", o, 3),
           rect(-34, -176, 68, 8, 3, "#5a3a22", o, 2.5),
           path("M-8 -154 L-12 -148 M-4 -154 L-8 -148 M4 -154 L8 -148", None, o, 2),
           polygon([(-12, -166), (-4, -162), (-12, -158)], "#2a2a2a"),
           polygon([(12, -166), (4, -162), (12, -158)], "#2a2a2a"),
           path("M-10 -148 L10 -148", None, o, 2.5),
           path("M-20 -60 L-26 -40 L-16 -52 L-12 -34 L-6 -56Z", straw, darken(straw, 0.3), 2)]
    out = [ellipse(0, -3, 30, 5, "#000000", opacity=0.18)]
    out.append(group(fig, translate(0, lift + sink) + " " + rotate(tilt, 0, -10)))
    return "".join(out)


# ---------------------------------------------------------------- the stall

def stall(clean):
    o = "#3a2a1a"
    wood = "#b98048"
    out = [rect(-110, -90, 220, 88, 6, wood, o, 3),
           line(-100, -2, -100, -150, darken(wood, 0.2), 8),
           line(100, -2, 100, -150, darken(wood, 0.2), 8)]
    for i in range(5):  # the awning stripes
        col = "#ff5a5a" if i % 2 == 0 else "#ffffff"
        out.append(path(f"M{-120 + i * 48} -150 L{-72 + i * 48} -150 L{-72 + i * 48} -176 "
                        f"L{-120 + i * 48} -176Z", col, o, 2))
    goods = [(-70, "#f0523a"), (-30, "#ffd23c"), (10, "#8ad450"), (50, "#ff9a3a")]
    for x, col in goods:
        c = col if clean else SICK
        for j in range(3):
            out.append(circle(x + j * 10, -96 - (j % 2) * 8, 11, c, darken(c, 0.4), 2))
    if not clean:
        out += [circle(-40, -124, 7, POISON, opacity=0.6), circle(30, -130, 6, POISON,
                                                                   opacity=0.55)]
        out.append(path("M-60 -50 L60 -50", None, "#5a3a22", 3))
    else:
        out.append(path(rounded_star(0, -50, 16, 7, 5), "#ffe066", "#d89a2a", 2))
    return "".join(out)


# ---------------------------------------------------------------- the sun

SUN_FACES = ["plain", "sad", "angry", "laugh", "shock", "happy"]


def sun(mood):
    o = "#c8841a"
    out = []
    for i in range(12):
        out.append(group([polygon([(-8, -84), (8, -84), (0, -100)], "#ffc93c", o, 2)],
                         rotate(i * 30)))
    disc = "#ffd23c" if mood not in ("sad", "angry") else "#f2c04a"
    out.append(circle(0, 0, 76, disc, o, 3))
    out.append(circle(-26, 18, 10, "#ff9a6a", opacity=0.5 if mood != "angry" else 0))
    out.append(circle(26, 18, 10, "#ff9a6a", opacity=0.5 if mood != "angry" else 0))
    f = "happy" if mood == "happy" else mood
    out.append(face(0, 0, f, "#6a3a10", 2.6))
    if mood == "happy":
        out.append(path(rounded_star(56, -56, 10, 4, 4), "#ffffff", o, 1.5))
    return "".join(out)


# ---------------------------------------------------------------- crow and helicopter

def crow(k):
    o = "#101018"
    body = "#2a2a3a"
    wing = "M0 -10 Q20 -40 44 -30 Q24 -18 8 -4Z" if k == 0 else "M0 -10 Q20 10 44 18 Q24 0 8 -4Z"
    return "".join([
        ellipse(0, 0, 34, 16, body, o, 2.5),
        path(wing, darken(body, 0.2), o, 2.5),
        circle(-32, -8, 12, body, o, 2.5),
        polygon([(-42, -10), (-56, -6), (-42, -2)], "#ffb03a", "#a86a1a", 1.5),
        circle(-35, -11, 2.5, "#ffffff"),
        path("M30 0 L52 -6 L50 6Z", body, o, 2),
    ])


def helicopter(k):
    o = "#2a2a30"
    body = "#e05a3a"
    out = [
        rect(-150, -6, 100, 12, 5, darken(body, 0.1), o, 2.5),         # the tail boom
        path("M-150 -6 L-162 -30 L-146 -30 L-138 -6Z", body, o, 2.5),
        ellipse(-10, 8, 62, 40, body, o, 3),
        path("M10 -18 Q52 -16 50 14 L10 14Z", "#9ad8f0", o, 2.5),      # the canopy
        rect(-50, 50, 110, 6, 3, "#5a5a60", o, 2),                      # the skids
        line(-30, 40, -30, 52, o, 3), line(30, 40, 30, 52, o, 3),
        rect(-36, 24, 40, 18, 4, "#8a4aa8", o, 2.5),                    # the poison tank
        line(-4, -32, -4, -50, o, 5),
    ]
    span = 130 if k == 0 else 60
    out.append(rect(-4 - span, -56, span * 2, 7, 3, "#4a4a50", o, 2))
    tail = 14 if k == 0 else 6
    out.append(rect(-160 - tail / 2, -40, tail, 30, 2, "#4a4a50"))
    return "".join(out)


# ---------------------------------------------------------------- the cloaked man

def cloakman(frame):
    kind, k = frame
    o = "#14121a"
    cloak = "#3a3048"
    step = (6 if k else -6) if kind == "walk" else 0
    shake = (-3 if k else 3) if kind == "laugh" else 0
    out = [ellipse(0, -3, 34, 5, "#000000", opacity=0.2)]
    fig = [line(-10, -40, -10 - step, -2, o, 8), line(10, -40, 10 + step, -2, o, 8),
           path("M-34 -30 Q-30 -120 0 -150 Q30 -120 34 -30Z", cloak, o, 3),
           path("M-26 -150 Q0 -196 26 -150 Q24 -120 0 -118 Q-24 -120 -26 -150Z",
                darken(cloak, 0.15), o, 3),
           ellipse(0, -140, 15, 16, "#0a0a10")]
    eyes = "#ff4a4a" if kind != "walk" else "#d8d8ff"
    fig += [circle(-6, -142, 2.6, eyes), circle(6, -142, 2.6, eyes)]
    if kind == "laugh":
        fig.append(path("M-8 -132 Q0 -122 8 -132Z", "#ff4a4a"))
        fig += [path("M-34 -96 L-48 -120", None, cloak, 9), path("M34 -96 L48 -120", None,
                                                                 cloak, 9)]
    elif kind == "talk":
        fig.append(ellipse(0, -131, 4, 2 + 2 * k, "#ff4a4a"))
        fig.append(path("M-34 -96 L-58 -96" if k else "M-34 -96 L-54 -106", None, cloak, 9))
    out.append(group(fig, translate(0, shake)))
    return "".join(out)


def message_bubble():
    d = Doc(400, 150)
    d.add(path("M20 10 L380 10 Q390 10 390 20 L390 100 Q390 110 380 110 L120 110 L80 140 "
               "L90 110 L20 110 Q10 110 10 100 L10 20 Q10 10 20 10Z", "#ffffff", "#14121a", 4))
    return d


# ---------------------------------------------------------------- icons and mist

def shower_icon():
    o = "#2a6f9a"
    return "".join([
        path("M-18 -4 L18 -4 L12 -22 L-12 -22Z", "#8fd6f6", o, 2.5),
        path("M0 -22 Q0 -40 18 -40", None, o, 4),
        circle(-10, 8, 3, "#4fb8ec"), circle(0, 12, 3, "#4fb8ec"), circle(10, 8, 3, "#4fb8ec"),
    ])


def walnut_icon():
    o = "#5a3a1a"
    return "".join([
        ellipse(0, 0, 20, 24, "#c8904a", o, 3),
        path("M0 -24 L0 24", None, o, 2.5),
        path("M-12 -12 Q-4 -6 -12 0 Q-4 6 -12 12", None, o, 2),
        path("M12 -12 Q4 -6 12 0 Q4 6 12 12", None, o, 2),
    ])


def poison_mist():
    out = []
    for i, (x, y, r) in enumerate(((-30, -20, 16), (0, -30, 20), (30, -18, 16), (-14, 10, 18),
                                   (18, 14, 16), (0, 40, 14))):
        out.append(circle(x, y, r, POISON, opacity=0.45 - 0.04 * i))
    return "".join(out)


def build():
    for well in (False, True):
        tag = "well" if well else "sick"
        single(f"farm/corn_{tag}", f"corn, {'cured' if well else 'infected'}", (120, 160),
               corn(well))
        single(f"farm/lettuce_{tag}", f"lettuce, {'cured' if well else 'infected'}", (110, 80),
               lettuce(well))
        single(f"farm/root_{'clean' if well else 'toxic'}",
               f"root, {'clean' if well else 'toxic'}", (120, 80), root(well))
        single(f"farm/stall_{'clean' if well else 'spoilt'}",
               f"vegetable stall, {'cleared' if well else 'spoilt'}", (250, 190), stall(well))
    sheet("farm/cow_sick", "cow, infected: walk", (180, 130), [0, 1], lambda k: cow(k, False))
    sheet("farm/cow_happy", "cow, cured: walk", (180, 130), [0, 1], lambda k: cow(k, True))
    sheet("farm/tomato_angry", "mutant tomato, angry: walk", (100, 90), [0, 1],
          lambda k: tomato(k, False))
    sheet("farm/tomato_happy", "mutant tomato, cured: walk", (100, 90), [0, 1],
          lambda k: tomato(k, True))
    sheet("farm/scarecrow_hop", "scarecrow: stand, hop", (150, 200),
          [("hop", 0), ("hop", 1), ("hop", 2)], scarecrow)
    sheet("farm/scarecrow_dead", "scarecrow: falling down", (150, 200),
          [("dead", 0), ("dead", 1), ("dead", 2)], scarecrow)
    sun_doc = Doc(200 * len(SUN_FACES), 200)
    for i, mood in enumerate(SUN_FACES):
        sun_doc.add(group(sun(mood), translate(200 * i + 100, 100)))
    catalog.save(SECTION, "farm/sun", sun_doc, "the sun's faces",
                 frames=[(m, (200 * i, 0, 200, 200)) for i, m in enumerate(SUN_FACES)])
    sheet("farm/crow", "crow: flap", (120, 70), [0, 1], crow, pivot=(0.5, 0.5))
    sheet("farm/helicopter", "crop-spraying helicopter: rotor", (340, 140), [0, 1], helicopter,
          pivot=(0.5, 0.5))
    for kind in ("walk", "laugh", "talk"):
        sheet(f"farm/cloakman_{kind}", f"cloaked man: {kind}", (120, 200),
              [(kind, 0), (kind, 1)], cloakman)
    catalog.save(SECTION, "farm/message_bubble", message_bubble(),
                 "the cloaked man's speech bubble")
    single("farm/shower_icon", "hint: spray me", (50, 60), shower_icon(), pivot=(0.5, 0.5))
    single("farm/walnut_icon", "hint: shoot me", (50, 56), walnut_icon(), pivot=(0.5, 0.5))
    single("farm/poison_mist", "poison mist of a root or a helicopter", (100, 110),
           poison_mist(), pivot=(0.5, 0.5))


# ---------------------------------------------------------------- controllers

def _frames(sheet_name, n):
    return [f"art/farm/{sheet_name}.svg#{k}" for k in range(n)]


def build_controllers():
    from controllers import is_false, is_true, to, write
    happy_walker = lambda sick, well: {  # noqa: E731
        "parameters": [{"name": "happy", "type": "bool"}],
        "clips": [{"name": "sick", "fps": 4, "frames": _frames(sick, 2)},
                  {"name": "happy", "fps": 4, "frames": _frames(well, 2)}],
        "entry": "Sick",
        "states": [{"name": "Sick", "clip": "sick", "transitions": [to("Happy", [is_true("happy")])]},
                   {"name": "Happy", "clip": "happy"}],
    }
    write("cow.anim.json", happy_walker("cow_sick", "cow_happy"))
    write("tomato.anim.json", happy_walker("tomato_angry", "tomato_happy"))
    write("scarecrow.anim.json", {
        "parameters": [{"name": "move", "type": "trigger"}, {"name": "dead", "type": "trigger"}],
        "clips": [
            {"name": "idle", "fps": 2, "frames": _frames("scarecrow_hop", 1)},
            # One hop; its end lets the next one start.
            {"name": "hop", "fps": 6, "loop": False, "frames": _frames("scarecrow_hop", 3),
             "events": [{"time": 0.45, "function": "OnStopMoving"}]},
            {"name": "dead", "fps": 5, "loop": False, "frames": _frames("scarecrow_dead", 3),
             "events": [{"time": 0.55, "function": "OnDeath"}]},
        ],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                {"to": "Hop", "conditions": [{"param": "move", "op": "set"}]}]},
            {"name": "Hop", "clip": "hop", "transitions": [to("Idle", exit_time=1)]},
            {"name": "Dead", "clip": "dead"},
        ],
        "anyState": [{"to": "Dead", "conditions": [{"param": "dead", "op": "set"}],
                      "canTransitionToSelf": False}],
    })
    faces = ["sad", "angry", "laugh", "shock", "happay"]
    state_of = {"sad": "Sad", "angry": "Angry", "laugh": "Laugh", "shock": "Shock",
                "happay": "Happy"}
    frame_of = {"sad": "sad", "angry": "angry", "laugh": "laugh", "shock": "shock",
                "happay": "happy"}
    clips = [{"name": "plain", "fps": 1, "frames": ["art/farm/sun.svg#plain"]}]
    clips += [{"name": frame_of[f], "fps": 1, "frames": [f"art/farm/sun.svg#{frame_of[f]}"]}
              for f in faces]
    # The end face wins over the ghost's, the ghost's over the five-second faces.
    order = ["happay", "shock", "laugh", "angry", "sad"]
    any_state = []
    for i, f in enumerate(order):
        any_state.append({"to": state_of[f],
                          "conditions": [is_true(f)] + [is_false(g) for g in order[:i]],
                          "canTransitionToSelf": False})
    any_state.append({"to": "Plain", "conditions": [is_false(g) for g in order],
                      "canTransitionToSelf": False})
    write("sun.anim.json", {
        "parameters": [{"name": f, "type": "bool"} for f in faces],
        "clips": clips,
        "entry": "Plain",
        "states": [{"name": "Plain", "clip": "plain"}]
        + [{"name": state_of[f], "clip": frame_of[f]} for f in faces],
        "anyState": any_state,
    })
    write("farmcrow.anim.json", {"clips": [{"name": "fly", "fps": 6, "frames": _frames("crow", 2)}],
                             "states": [{"name": "Fly", "clip": "fly"}]})
    write("helicopter.anim.json", {
        "clips": [{"name": "fly", "fps": 16, "frames": _frames("helicopter", 2)}],
        "states": [{"name": "Fly", "clip": "fly"}]})
    write("cloakman_farm.anim.json", {
        "parameters": [{"name": "LHU", "type": "bool"}, {"name": "THU", "type": "bool"}],
        "clips": [{"name": "walk", "fps": 5, "frames": _frames("cloakman_walk", 2)},
                  {"name": "laugh", "fps": 6, "frames": _frames("cloakman_laugh", 2)},
                  {"name": "talk", "fps": 5, "frames": _frames("cloakman_talk", 2)}],
        "entry": "Walk",
        "states": [{"name": "Walk", "clip": "walk", "transitions": [
                       to("Talk", [is_true("THU")]), to("Laugh", [is_true("LHU")])]},
                   {"name": "Laugh", "clip": "laugh", "transitions": [to("Talk", [is_true("THU")])]},
                   {"name": "Talk", "clip": "talk"}],
    })


if __name__ == "__main__":
    build()


DOC = """
### The farm (`tools/art/farm.py`)

| file | parameters and events |
|---|---|
| `cow.anim.json`, `tomato.anim.json` | bool `happy`: the sick (angry) walk until it is set, then the happy walk |
| `scarecrow.anim.json` | trigger `move`: one hop (0.5 s), whose last frame calls `OnStopMoving` at 0.45 s; trigger `dead`: the fall (0.6 s), whose last frame calls `OnDeath` at 0.55 s |
| `sun.anim.json` | bools `sad`, `angry`, `laugh`, `shock`, `happay` (the end face): the first set of `happay`, `shock`, `laugh`, `angry`, `sad` shows, none set is the plain face |
| `farmcrow.anim.json`, `helicopter.anim.json` | none: one looping flight |
| `cloakman_farm.anim.json` | bools `LHU` (laughs) and `THU` (talks; wins over the laugh); walks until one is set |
"""
