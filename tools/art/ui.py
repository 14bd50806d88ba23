"""Interface art: buttons, touch controls, icons, panels, the title logo and the loading cover.

Drawn at the size they are shown on a 1280x720 screen (or larger), so they stay crisp; the
interface places them in logical pixels, not world units.
"""

import math

from svgkit import (Doc, capsule_d, circle, ellipse, group, line, num, path, poly_d, polygon,
                    polyline, rect, rotate, rounded_star, scale, smooth_closed, smooth_open,
                    translate, lighten, darken, mix)
import catalog
from level import paw_print, question_mark
from pickups import droplet
import pickups
import hero
import backgrounds

WHITE = "#ffffff"

# ---------------------------------------------------------------- glyphs (in a +-40 box)


def _stroke_glyph(d, fill, edge, w=12):
    return path(d, None, edge, w + 8) + path(d, None, fill, w)


def _shape_glyph(d, fill, edge):
    return path(d, edge, edge, 8) + path(d, fill)


def g_play(fill, edge):
    return _shape_glyph("M-14 -26 Q-18 -28 -18 -22 L-18 22 Q-18 28 -13 25 L24 4 Q29 0 24 -4Z",
                        fill, edge)


def g_pause(fill, edge):
    return (_shape_glyph(capsule_d(-12, -22, -12, 22, 7), fill, edge) +
            _shape_glyph(capsule_d(12, -22, 12, 22, 7), fill, edge))


def g_resume(fill, edge):
    return (_shape_glyph(capsule_d(-22, -22, -22, 22, 6), fill, edge) +
            _shape_glyph("M-6 -24 Q-10 -26 -10 -20 L-10 20 Q-10 26 -5 23 L26 4 Q31 0 26 -4Z",
                         fill, edge))


def g_restart(fill, edge):
    arc = "M20 -14 A24 24 0 1 0 24 8"
    head = "M10 -24 L28 -22 L24 -4Z"
    return _stroke_glyph(arc, fill, edge, 11) + _shape_glyph(head, fill, edge)


def g_home(fill, edge):
    house = "M0 -28 L28 -4 L20 -4 L20 24 L6 24 L6 8 L-6 8 L-6 24 L-20 24 L-20 -4 L-28 -4Z"
    return _shape_glyph(house, fill, edge)


def g_next(fill, edge):
    return (_stroke_glyph("M-22 -20 L-2 0 L-22 20", fill, edge, 11) +
            _stroke_glyph("M2 -20 L22 0 L2 20", fill, edge, 11))


def g_back(fill, edge):
    return _stroke_glyph("M24 0 L-20 0 M-4 -18 L-22 0 L-4 18", fill, edge, 11)


def g_close(fill, edge):
    return _stroke_glyph("M-18 -18 L18 18 M18 -18 L-18 18", fill, edge, 12)


def _speaker(fill, edge):
    return _shape_glyph("M-28 -9 L-16 -9 L0 -24 L0 24 L-16 9 L-28 9Z", fill, edge)


def g_sound_on(fill, edge):
    return (_speaker(fill, edge) + _stroke_glyph("M9 -10 Q15 0 9 10", fill, edge, 6) +
            _stroke_glyph("M17 -19 Q28 0 17 19", fill, edge, 6))


def g_sound_off(fill, edge):
    return _speaker(fill, edge) + _stroke_glyph("M10 -10 L28 10 M28 -10 L10 10", fill, edge, 7)


def g_help(fill, edge):
    return question_mark(0, -2, 1.15, fill, edge)


def g_characters(fill, edge):
    # a dog's head: round face, floppy-tipped ears, a muzzle with a nose and a tongue
    out = ""
    for side in (-1, 1):
        ear = group(_shape_glyph("M-8 0 Q-10 -20 0 -30 Q10 -20 8 0Z", fill, edge),
                    translate(side * 18, -14) + " " + rotate(side * 150))
        out += ear
    out += _shape_glyph("M-22 4 A22 21 0 1 1 22 4 A22 21 0 1 1 -22 4Z", fill, edge)
    out += ellipse(0, 14, 12, 9, None, edge, 3.5)
    out += circle(-9, -1, 3.6, edge) + circle(9, -1, 3.6, edge)
    out += ellipse(0, 9, 5.5, 4, edge)
    out += path("M-4 19 Q0 28 4 19Z", "#ff7f8f", edge, 2)
    return out


def g_shop(fill, edge):
    bag = "M-22 -8 L22 -8 L26 26 L-26 26Z"
    return (_stroke_glyph("M-10 -8 Q-10 -26 0 -26 Q10 -26 10 -8", fill, edge, 6) +
            _shape_glyph(bag, fill, edge) + circle(0, 10, 5, edge))


def g_arrow(fill, edge, angle):
    d = "M0 -28 L26 2 L10 2 L10 26 L-10 26 L-10 2 L-26 2Z"
    return group(_shape_glyph(d, fill, edge), rotate(angle))


def g_drop(fill, edge):
    """A down arrow through a ledge: drop through a one-way platform."""
    return (g_arrow(fill, edge, 180) + _stroke_glyph("M-28 -14 L-14 -14 M14 -14 L28 -14",
                                                     fill, edge, 6))


def g_stair(fill, edge, up):
    """Three steps and an arrow along them."""
    steps = "M-28 26 L-28 10 L-10 10 L-10 -6 L8 -6 L8 -22 L28 -22"
    arrow = "M-18 -4 L6 -28 M6 -28 L-6 -28 M6 -28 L6 -16" if up else \
            "M6 -28 L-18 -4 M-18 -4 L-6 -4 M-18 -4 L-18 -16"
    return _stroke_glyph(steps, fill, edge, 6) + _stroke_glyph(arrow, fill, edge, 5)


def g_jump(fill, edge):
    return (group(_shape_glyph("M0 -30 L24 -4 L9 -4 L9 16 L-9 16 L-9 -4 L-24 -4Z", fill, edge)) +
            _stroke_glyph("M-16 28 L16 28", fill, edge, 6))


def g_shoot(fill, edge):
    return (droplet(4, 2, 1.55, fill, edge) +
            _stroke_glyph("M-30 -6 L-20 -6 M-32 6 L-18 6", fill, edge, 5))


def g_melee(fill, edge):
    return _paw(fill, edge)


def _paw(fill, edge):
    out = []
    for dx, dy, rx, ry in ((0, 10, 14, 11.5), (-16, -6, 6.2, 7.6), (-6, -15, 6.6, 8.2),
                           (6, -15, 6.6, 8.2), (16, -6, 6.2, 7.6)):
        out.append(ellipse(dx, dy, rx + 4, ry + 4, edge))
    for dx, dy, rx, ry in ((0, 10, 14, 11.5), (-16, -6, 6.2, 7.6), (-6, -15, 6.6, 8.2),
                           (6, -15, 6.6, 8.2), (16, -6, 6.2, 7.6)):
        out.append(ellipse(dx, dy, rx, ry, fill))
    return "".join(out)


def g_spray(fill, edge):
    out = _shape_glyph(capsule_d(-28, 10, -4, 10, 7), fill, edge)
    out += _shape_glyph("M-4 2 L6 2 L6 18 L-4 18Z", fill, edge)
    for x, y, r in ((16, 4, 5), (24, -6, 6), (26, 12, 5), (12, -10, 4)):
        out += circle(x, y, r + 4, edge) + circle(x, y, r, fill)
    return out


# ---------------------------------------------------------------- buttons

BUTTONS = {
    # name: (colour, glyph)
    "play": ("#4cc25a", g_play),
    "pause": ("#3fa8e0", g_pause),
    "resume": ("#4cc25a", g_resume),
    "restart": ("#ff9a3c", g_restart),
    "home": ("#3fa8e0", g_home),
    "next": ("#4cc25a", g_next),
    "sound_on": ("#9a6ae0", g_sound_on),
    "sound_off": ("#8d95a5", g_sound_off),
    "help": ("#ffc23c", g_help),
    "characters": ("#ff7aa8", g_characters),
    "shop": ("#ff9a3c", g_shop),
    "back": ("#ff6a5a", g_back),
    "close": ("#ff6a5a", g_close),
}

B = 140


def button_face(d, ox, colour, glyph, pressed, size=B, radius=34):
    lip = 3 if pressed else 10
    top = 8 if pressed else 2
    edge = darken(colour, 0.45)
    h = size - 14
    out = [rect(ox + 4, top + lip, size - 8, h, radius, edge)]
    face = d.linear([(0, lighten(colour, 0.18) if not pressed else colour),
                     (1, colour if not pressed else darken(colour, 0.12))])
    out.append(rect(ox + 4, top, size - 8, h, radius, face, edge, 4))
    if not pressed:
        out.append(rect(ox + 16, top + 9, size - 32, 18, 9, WHITE, opacity=0.35))
    g = glyph(WHITE, edge)
    s = size / B
    out.append(group(g, translate(ox + size / 2, top + h / 2 + 1) + " " + scale(1.15 * s)))
    return "".join(out)


def button_sheet(colour, glyph):
    d = Doc(B * 2, B)
    d.add(button_face(d, 0, colour, glyph, False))
    d.add(button_face(d, B, colour, glyph, True))
    return d


# ---------------------------------------------------------------- touch controls

TOUCH = {
    "left": lambda f, e: g_arrow(f, e, -90),
    "right": lambda f, e: g_arrow(f, e, 90),
    "jump": g_jump,
    "shoot": g_shoot,
    "melee": g_melee,
    "spray": g_spray,
    "down": lambda f, e: g_drop(f, e),
    "stair_up": lambda f, e: g_stair(f, e, True),
    "stair_down": lambda f, e: g_stair(f, e, False),
}

TC = 170


def touch_sheet(glyph):
    d = Doc(TC * 2, TC)
    for i, pressed in enumerate((False, True)):
        cx, cy = TC * i + TC / 2, TC / 2
        ring = "#ffffff"
        d.add(circle(cx, cy + 4, 74, "#1d2b3a", opacity=0.25))
        d.add(circle(cx, cy, 74, "#ffd23f" if pressed else "#ffffff", "#2b4a66", 5,
                     opacity=0.8 if pressed else 0.55))
        d.add(circle(cx, cy, 62, None, ring, 3, opacity=0.8))
        g = glyph("#ffffff" if not pressed else "#fff6d0", "#2b4a66")
        d.add(group(g, translate(cx, cy) + " " + scale(1.5 if not pressed else 1.4)))
    return d


# ---------------------------------------------------------------- icons

IC = 96


def icon_doc(markup):
    d = Doc(IC, IC)
    d.add(group(markup, translate(IC / 2, IC / 2)))
    return d


def i_coin():
    out = circle(0, 0, 40, "#eb9f1c", "#8a5410", 4) + circle(-2, -2, 33, "#ffc93c")
    out += circle(-2, -2, 25, None, "#eb9f1c", 3) + paw_print(-2, -1, 1.05, "#eb9f1c")
    out += path("M-24 -18 Q-16 -30 -4 -31", None, "#fff6c8", 4)
    return out


def i_heart():
    hd = "M0 38 C-34 16 -44 -4 -32 -20 C-20 -36 -4 -30 0 -16 C4 -30 20 -36 32 -20 C44 -4 34 16 0 38Z"
    return path(hd, "#ff5a78", "#a8203e", 4) + path("M-26 -14 Q-20 -24 -10 -22", None, "#ffd0da", 5)


def i_bullet():
    return droplet(0, 2, 2.4, "#58c0f0", "#1d5f8a") + ellipse(2, 10, 8, 5.5, "#7a4e2f")


def i_clock():
    out = circle(0, 2, 38, "#ffffff", "#2b4a66", 5)
    out += rect(-8, -46, 16, 10, 3, "#ff6a5a", "#2b4a66", 3)
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 28 if k % 3 else 24
        out += line(r0 * math.cos(a), 2 + r0 * math.sin(a), 32 * math.cos(a),
                    2 + 32 * math.sin(a), "#2b4a66", 3 if k % 3 else 4)
    out += line(0, 2, 0, -18, "#2b4a66", 5) + line(0, 2, 14, 10, "#ff6a5a", 4)
    out += circle(0, 2, 4, "#2b4a66")
    return out


def i_litter():
    # a bin with a leaf: the clean-up task
    out = path("M-26 -16 L26 -16 L20 38 L-20 38Z", "#4cc25a", "#1f6b2a", 4)
    out += rect(-32, -26, 64, 12, 5, "#6cd07a", "#1f6b2a", 4)
    out += rect(-8, -34, 16, 8, 3, "#6cd07a", "#1f6b2a", 3)
    for x in (-10, 0, 10):
        out += line(x, -6, x * 0.8, 30, "#1f6b2a", 3)
    out += path("M8 -44 Q30 -50 36 -28 Q18 -26 8 -44Z", "#a4e46e", "#1f6b2a", 3)
    return out


def i_lock():
    out = path("M-18 -6 L-18 -20 Q-18 -38 0 -38 Q18 -38 18 -20 L18 -6", None, "#5d6a7a", 10)
    out += path("M-18 -6 L-18 -20 Q-18 -38 0 -38 Q18 -38 18 -20 L18 -6", None, "#b9c3cf", 5)
    out += rect(-30, -8, 60, 46, 10, "#ffc93c", "#8a5410", 4)
    out += circle(0, 10, 7, "#8a5410") + rect(-3, 12, 6, 14, 3, "#8a5410")
    return out


def i_star():
    return (path(rounded_star(0, 2, 42, 20), "#ffc93c", "#8a5410", 4) +
            path(rounded_star(0, 2, 28, 13), "#ffe07a") +
            path("M-18 -12 Q-12 -20 -4 -20", None, "#fff6c8", 4))


ICONS = {"coin": i_coin, "heart": i_heart, "bullet": i_bullet, "clock": i_clock,
         "litter": i_litter, "lock": i_lock, "star": i_star}

# ---------------------------------------------------------------- panels and covers


def panel():
    d = Doc(800, 560)
    d.add(rect(8, 16, 784, 536, 44, "#1d2b3a", opacity=0.22))
    d.add(rect(4, 4, 792, 536, 44, "#fff8ec", "#8a6a44", 6))
    d.add(rect(22, 22, 756, 500, 32, None, "#f0dcc0", 4))
    d.add(rect(40, 28, 720, 14, 7, "#ffffff", opacity=0.7))
    return d


def level_button():
    s = 160
    d = Doc(s * 3, s)
    for i, kind in enumerate(("normal", "pressed", "locked")):
        ox = s * i
        colour = {"normal": "#3fa8e0", "pressed": "#3fa8e0", "locked": "#a3acb9"}[kind]
        pressed = kind == "pressed"
        d.add(button_face(d, ox, colour, lambda f, e: "", pressed, size=s, radius=30))
        # a slot of lighter colour where the level number is printed
        top = 8 if pressed else 2
        d.add(rect(ox + 30, top + 26, s - 60, s - 78, 20, lighten(colour, 0.35),
                   opacity=0.55))
        if kind == "locked":
            d.add(group(i_lock(), translate(ox + s / 2, top + 72) + " " + scale(0.75)))
    return d


def speech_bubble():
    d = Doc(640, 280)
    body = rect(8, 8, 624, 210, 60, "#ffffff", "#2b4a66", 6)
    tail = "M120 214 L96 272 L182 214Z"
    d.add(rect(12, 18, 624, 210, 60, "#1d2b3a", opacity=0.15))
    d.add(path(tail, "#ffffff", "#2b4a66", 6))
    d.add(body)
    d.add(path("M110 210 L186 210", None, "#ffffff", 10))
    return d


LETTERS = {
    # centre lines of chunky rounded letters in a 100-tall box; drawn as thick strokes
    "F": ["M0 100 L0 0 L52 0", "M0 46 L40 46"],
    "E": ["M52 0 L0 0 L0 100 L52 100", "M0 48 L42 48"],
    "N": ["M0 100 L0 0 L58 100 L58 0"],
    "I": ["M0 0 L0 100"],
    "C": ["M58 14 Q44 0 30 0 Q0 0 0 50 Q0 100 30 100 Q44 100 58 86"],
    "K": ["M0 0 L0 100", "M54 0 L6 56", "M18 44 L56 100"],
}
WIDTHS = {"F": 52, "E": 52, "N": 58, "I": 0, "C": 58, "K": 56}


def logo():
    d = Doc(980, 320)
    word = "FENNICK"
    gap = 38
    total = sum(WIDTHS[c] for c in word) + gap * (len(word) - 1)
    s = 1.45
    x = (980 - total * s) / 2
    y0 = 78
    strokes = []
    for c in word:
        for dd in LETTERS[c]:
            strokes.append((x, dd))
        x += (WIDTHS[c] + gap) * s

    def layer(colour, width, dy=0):
        return "".join(group(path(dd, None, colour, width),
                             translate(ox, y0 + dy) + " " + scale(s))
                       for ox, dd in strokes)

    d.add(layer("#1d2b3a", 40 / s, 12))  # drop shadow, as shapes
    d.add(layer("#1f5a2a", 40 / s, 6))
    d.add(layer("#1f5a2a", 40 / s))
    fill = d.linear([(0, "#b4f07a"), (0.5, "#5fd04c"), (1, "#2f9a3a")], 0, 0, 0, 1)
    d.add(layer(fill, 26 / s))
    d.add(group("".join(group(path(dd, None, "#ffffff", 6 / s, opacity=0.45),
                              translate(ox - 3, y0 - 4) + " " + scale(s)) for ox, dd in strokes)))
    # a leaf sprouting from the I
    fx = (980 - total * s) / 2
    ix = fx + (WIDTHS["F"] + WIDTHS["E"] + WIDTHS["N"] * 2 + gap * 4) * s
    d.add(path(f"M{num(ix)} 70 Q{num(ix - 4)} 30 {num(ix + 34)} 18 Q{num(ix + 34)} 58 "
               f"{num(ix)} 70Z", "#7fd35a", "#1f5a2a", 6))
    d.add(path(f"M{num(ix + 2)} 66 Q{num(ix + 12)} 44 {num(ix + 28)} 26", None, "#1f5a2a", 3))
    d.add(paw_print(900, 268, 1.2, "#ffc93c"))
    d.add(paw_print(80, 268, 1.2, "#ffc93c"))
    return d


def loading_cover():
    """The park at dawn-bright midday, Fennick running across it, a wide space for text."""
    d = Doc(1920, 1080)
    sky = backgrounds.sky()
    d.defs.extend(sky.defs)
    d.add(sky.body)
    d.add(circle(1430, 190, 130, "#fff6c8", opacity=0.6))
    d.add(circle(1430, 190, 95, "#ffe680"))
    cl = backgrounds.clouds()
    d.add(group(cl.body, translate(0, 40)))
    hills = backgrounds.far_hills()
    d.add(group(hills.body, translate(0, 380)))
    trees = backgrounds.near_trees()
    d.add(group(trees.body, translate(0, 440)))
    d.add(rect(0, 960, 1920, 120, 0, "#6cc644"))
    d.add(rect(0, 960, 1920, 10, 0, "#2f7a26"))
    d.add(rect(0, 976, 1920, 8, 0, "#a4e46e", opacity=0.9))
    d.add(rect(0, 1010, 1920, 70, 0, "#b98048"))
    for k, (x, y) in enumerate(((1640, 640), (1760, 600), (1880, 640))):
        d.add(group(pickups.coin_frame(0, 1.0 if k != 1 else 0.6, False),
                    translate(x - 48, y - 48) + " " + scale(1.5)))
    for x, cured in ((260, True), (420, True), (1000, False)):
        d.add(group(pickups.plant(cured).body, translate(x, 1000) + " " + scale(2.8) +
                    " translate(-50 -120)"))
    dog = hero.draw_frame("run", 1, hero.FENNICK)
    d.add(group(dog, translate(1320, 966) + " " + scale(3.2)))
    return d


# ---------------------------------------------------------------- build

def build():
    for name, (colour, glyph) in BUTTONS.items():
        catalog.save("Interface: buttons (normal and pressed)", f"ui/button_{name}",
                     button_sheet(colour, glyph), f"{name.replace('_', ' ')} button",
                     frames=[("normal", (0, 0, B, B)), ("pressed", (B, 0, B, B))])
    for name, glyph in TOUCH.items():
        catalog.save("Interface: touch controls (normal and pressed)", f"ui/touch_{name}",
                     touch_sheet(glyph), f"touch control: {name.replace('_', ' ')}",
                     frames=[("normal", (0, 0, TC, TC)), ("pressed", (TC, 0, TC, TC))])
    for name, fn in ICONS.items():
        catalog.save("Interface: icons", f"ui/icon_{name}", icon_doc(fn()), f"{name} icon")
    save = lambda rel, doc, desc, **kw: catalog.save("Interface: panels and screens", rel, doc,
                                                     desc, **kw)
    save("ui/panel", panel(), "rounded card for panels and dialogs")
    save("ui/level_button", level_button(), "level-select button background",
         frames=[("normal", (0, 0, 160, 160)), ("pressed", (160, 0, 160, 160)),
                 ("locked", (320, 0, 160, 160))])
    save("ui/speech_bubble", speech_bubble(), "speech bubble, tail at the lower left")
    save("ui/logo", logo(), "title logo FENNICK, drawn as shapes")
    save("ui/loading_cover", loading_cover(), "loading cover: the park with Fennick running")


if __name__ == "__main__":
    build()
