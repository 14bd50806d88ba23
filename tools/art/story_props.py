"""The story's props and the actors of the wolf's cave: the spider on its thread, the talking
tree, spikes, a snapping trap, the boat, a sign that changes, the cave mouth, the wolf's trap
net and a speech bubble; and the controllers of the story dogs, the spider, the tree, the
thread and the trap (plus the wolf's run)."""

from svgkit import Doc, circle, ellipse, group, line, path, polygon, rect, translate, rotate

import catalog

SECTION = "Story: the wolf's cave, the spider and the props"
O = "#2e2a26"  # outlines

# ---------------------------------------------------------------- the spider


def spider(k, thank):
    """A round black-and-purple spider, about 0.6 units, hanging from its top centre."""
    out = []
    sway = (-4 if k else 4) if thank else (2 if k else -2)
    for s in (-1, 1):  # four legs a side
        for i in range(4):
            y = 22 + i * 7
            out.append(path(f"M{6 * s} {y} Q{26 * s} {y - 14 + sway} {34 * s} {y + 8}", None, O,
                            4))
    out.append(ellipse(0, 34, 18, 16, "#4a3a6a", O, 3))
    out.append(circle(0, 16, 11, "#5e4a86", O, 3))
    for s in (-1, 1):
        out.append(circle(5 * s, 14, 4, "#ffffff", O, 1.5))
        out.append(circle(5 * s + (1 if thank else 0), 14, 1.8, O))
    out.append(path("M-5 21 Q0 27 5 21" if thank else "M-4 22 L4 22", None, O, 2))
    if thank:
        out.append(path("M26 4 l4 -6 l4 6 l-4 6z", "#ffe066", "#d89a2a", 1.2))
    return "".join(out)


# ---------------------------------------------------------------- the tree


def tree(k, talking):
    """A broad old tree, about 3 x 4 units, feet at the bottom centre, with a face in its bark."""
    out = [ellipse(0, -4, 70, 8, "#000000", opacity=0.15),
           path("M-34 0 Q-26 -90 -30 -190 L30 -190 Q26 -90 34 0Z", "#8a5a32", O, 3),
           path("M-34 0 Q-48 -6 -58 0 M34 0 Q48 -6 58 0", None, O, 3)]
    for cx, cy, r in ((-70, -230, 62), (60, -240, 66), (0, -300, 80), (-20, -220, 60),
                      (40, -200, 50)):
        out.append(circle(cx, cy, r, "#4da534", "#2f7a22", 3))
    out.append(circle(-30, -290, 18, "#6cc644", opacity=0.7))
    # the face
    for s in (-1, 1):
        out.append(ellipse(12 * s, -130, 7, 9 if not talking else 8, "#ffffff", O, 2))
        out.append(circle(12 * s, -128, 3.5, O))
    if talking:
        out.append(ellipse(0, -100, 10, 6 + 6 * k, "#5a2a1a", O, 2))
    else:
        out.append(path("M-10 -102 Q0 -96 10 -102", None, O, 2.5))
    return "".join(out)


# ---------------------------------------------------------------- the web thread


def webline(length):
    """A silver thread hanging from a branch, `length` px long, from the top centre."""
    return "".join([line(0, 0, 0, length, "#e8eef4", 3), line(0, 0, 0, length, "#9aa6b2", 1),
                    circle(0, length, 3, "#e8eef4", "#9aa6b2", 1)])


WEB_LENGTHS = [20, 60, 100, 140]

# ---------------------------------------------------------------- hazards


def spikes():
    d = Doc(100, 40)
    d.add(rect(0, 30, 100, 10, 2, "#6a6a72", O, 2))
    for i in range(5):
        x = 10 + i * 20
        d.add(polygon([(x - 9, 31), (x, 2), (x + 9, 31)], "#c8ccd4", O, 2))
        d.add(line(x, 6, x - 3, 28, "#ffffff", 1.5, opacity=0.7))
    return d


def trap(k):
    """A toothed snap trap, 1 unit wide: open (k 0), half shut (1), shut (2). Each jaw is a
    quarter ring hinged at its outer foot; shut, the two meet in an arch over the plate."""
    import math
    out = [rect(-48, -10, 96, 10, 4, "#6a5a4a", O, 2.5), circle(0, -10, 6, "#d8b040", O, 2)]
    opened = [80, 40, 0][k]  # degrees each jaw is folded out from the arch
    for s in (-1, 1):
        outer, inner = [], []
        for i in range(10):
            t = math.radians(90 * i / 9)
            outer.append((s * 40 * math.cos(t), -40 * math.sin(t)))
            r = 30 if i % 2 else 24  # teeth on the inside
            inner.append((s * r * math.cos(t), -r * math.sin(t)))
        jaw = polygon(outer + inner[::-1], "#c8ccd4", O, 2.5)
        out.append(group([jaw], f"translate({s * 40} -10) rotate({s * opened}) "
                                f"translate({-s * 40} 0)"))
    return "".join(out)


# ---------------------------------------------------------------- props


def boat():
    d = Doc(260, 90)
    d.add(path("M6 30 L254 30 Q236 86 130 86 Q24 86 6 30Z", "#b06a34", O, 3))
    d.add(path("M20 44 L240 44", None, "#8a4a22", 3))
    d.add(rect(6, 24, 248, 10, 4, "#d8904a", O, 3))
    for x in (60, 130, 200):
        d.add(circle(x, 60, 6, "#f0e0c0", O, 2))
    return d


def sign(fixed):
    d = Doc(90, 110)
    d.add(rect(40, 40, 10, 70, 2, "#8a5a32", O, 2.5))
    if fixed:
        d.add(rect(6, 8, 78, 44, 6, "#6cc644", O, 3))
        d.add(path("M26 30 L40 42 L64 18", None, "#ffffff", 6))
    else:
        d.add(group([rect(6, 8, 78, 44, 6, "#9a8a7a", O, 3),
                     path("M20 20 L40 40 M60 16 L48 44", None, O, 3)], rotate(-12, 45, 30)))
    return d


def cave_mouth():
    d = Doc(300, 260)
    d.add(path("M0 260 Q10 40 150 20 Q290 40 300 260Z", "#7a6a5a", O, 4))
    d.add(path("M60 260 Q70 100 150 90 Q230 100 240 260Z", "#1a1418", O, 3))
    for x, y, r in ((40, 120, 20), (250, 150, 24), (150, 40, 16)):
        d.add(circle(x, y, r, "#8e7e6e", opacity=0.7))
    return d


def trap_net():
    """The net the wolf is caught in, 2 x 2 units, drawn over him."""
    d = Doc(200, 200)
    d.add(path("M20 200 Q0 60 100 10 Q200 60 180 200", None, "#c8a86a", 4))
    for i in range(1, 6):
        x = 20 + i * 27
        d.add(path(f"M{x} 200 Q{100 + (x - 100) * 0.4} 60 100 10", None, "#c8a86a", 2.5))
    for i in range(1, 5):
        y = 200 - i * 38
        w = 80 + (i < 4) * 10 - i * 12
        d.add(path(f"M{100 - w} {y} Q100 {y - 14} {100 + w} {y}", None, "#c8a86a", 2.5))
    d.add(circle(100, 10, 8, "#8a6a3a", O, 2))
    return d


def bubble():
    d = Doc(160, 100)
    d.add(path("M20 6 L140 6 Q154 6 154 20 L154 62 Q154 76 140 76 L60 76 L36 96 L42 76 L20 76"
               " Q6 76 6 62 L6 20 Q6 6 20 6Z", "#ffffff", O, 3))
    for x in (54, 80, 106):
        d.add(circle(x, 41, 6, "#8a8a92"))
    return d


def line_bubble():
    # Room for a spoken line of two short rows; the words are the scene's, drawn on top.
    d = Doc(320, 130)
    d.add(path("M20 6 L300 6 Q314 6 314 20 L314 86 Q314 100 300 100 L100 100 L70 126 L78 100"
               " L20 100 Q6 100 6 86 L6 20 Q6 6 20 6Z", "#ffffff", O, 3))
    return d


def emoji_face(size):
    """The hero's cross face in a round bubble, `size` of its full size, bottom-centred in a
    100x100 cell: shown when he first meets the sprayers."""
    d = Doc(100, 100)
    body = [path("M50 4 C76 4 92 20 92 42 C92 64 76 78 56 78 L50 94 L44 78 C24 78 8 64 8 42"
                 " C8 20 24 4 50 4Z", "#ffffff", O, 4),
            circle(50, 41, 26, "#ffd23f", O, 3),
            path("M33 30 L45 36", None, O, 4), path("M67 30 L55 36", None, O, 4),
            circle(40, 41, 3.5, O), circle(60, 41, 3.5, O),
            path("M39 56 Q50 48 61 56", None, O, 4)]
    s = size
    d.add(group(body, transform="translate(%g %g) scale(%g)" % (50 - 50 * s, 96 - 96 * s, s)))
    return d


def emoji_sheet():
    d = Doc(300, 100)
    for i, size in enumerate((0, 0.6, 1)):
        if size:
            d.add(group(emoji_face(size).body, transform="translate(%d 0)" % (i * 100)))
    return d


def build():
    def save(rel, doc, desc, **kw):
        catalog.save(SECTION, rel, doc, desc, **kw)

    for clip, thank in (("idle", False), ("thank", True)):
        d = Doc(160, 70)
        for k in range(2):
            d.add(group(spider(k, thank), translate(80 * k + 40, 0)))
        save(f"story/spider_{clip}", d, f"spider: {clip}", pivot=(0.5, 1), grid=(2, 1, 2))
    for clip, n, talking in (("idle", 1, False), ("talk", 2, True)):
        d = Doc(320 * n, 400)
        for k in range(n):
            d.add(group(tree(k, talking), translate(320 * k + 160, 396)))
        save(f"story/tree_{clip}", d, f"talking tree: {clip}", pivot=(0.5, 0),
             grid=(n, 1, n))
    d = Doc(40 * len(WEB_LENGTHS), 150)
    for k, length in enumerate(WEB_LENGTHS):
        d.add(group(webline(length), translate(40 * k + 20, 2)))
    save("story/webline", d, "the spider's thread, lowering in four steps", pivot=(0.5, 1),
         grid=(len(WEB_LENGTHS), 1, len(WEB_LENGTHS)))
    save("story/spikes", spikes(), "a row of spikes", pivot=(0.5, 0))
    d = Doc(480, 70)  # wide cells: the open jaws lie flat beside the plate
    for k in range(3):
        d.add(group(trap(k), translate(160 * k + 80, 68)))
    save("story/trap", d, "snap trap: open, closing, shut", pivot=(0.5, 0), grid=(3, 1, 3))
    save("story/boat", boat(), "a rowing boat", pivot=(0.5, 0))
    save("story/sign_broken", sign(False), "a broken sign", pivot=(0.5, 0))
    save("story/sign_fixed", sign(True), "the sign mended", pivot=(0.5, 0))
    save("story/cave_mouth", cave_mouth(), "the mouth of the wolf's cave", pivot=(0.5, 0))
    save("story/trap_net", trap_net(), "the net over the trapped wolf", pivot=(0.5, 0))
    save("story/speech_bubble", bubble(), "a speech bubble", pivot=(0.25, 0))
    save("story/speech_line", line_bubble(), "a speech bubble for a spoken line",
         pivot=(0.23, 0))
    save("story/emoji", emoji_sheet(), "the hero's cross face: none, popping up, shown",
         pivot=(0.5, 0), grid=(3, 1, 3))


# ---------------------------------------------------------------- controllers


def _frames(sheet, n):
    return [f"art/story/{sheet}.svg#{k}" for k in range(n)]


def _hero(sheet, n):
    return [f"art/hero/hero_{sheet}.svg#{k}" for k in range(n)]


def wolf_with_run():
    """The wolf's controller with the run of the cave level: "run" sprints on the walk frames."""
    from controllers import is_false, is_true, to, wolf_controller
    c = wolf_controller()
    c["parameters"].append({"name": "run", "type": "bool"})
    c["clips"].append({"name": "run", "fps": 14, "frames": c["clips"][1]["frames"]})
    for state in c["states"]:
        state["transitions"].insert(0, to("Run", [is_true("run")]))
    c["states"].append({"name": "Run", "clip": "run",
                        "transitions": [to("Idle", [is_false("run")])]})
    return c


def story_dog():
    """Fennick as a story actor: walks and talks as the scene's script asks, howls on the
    "howlAnim" state, sniffs on "snif"."""
    from controllers import is_false, is_set, is_true, to
    return {
        "parameters": [{"name": "walk", "type": "bool"}, {"name": "talk", "type": "bool"},
                       {"name": "snif", "type": "trigger"}],
        "clips": [{"name": "idle", "fps": 5, "frames": _hero("idle", 3)},
                  {"name": "walk", "fps": 10, "frames": _hero("run", 6)},
                  {"name": "talk", "fps": 6, "frames": _hero("idle", 3)[:2]},
                  {"name": "howl", "fps": 4, "frames": _hero("jump", 1) + _hero("idle", 1)},
                  {"name": "snif", "fps": 6, "loop": False, "frames": _hero("spray", 2)}],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                to("Walk", [is_true("walk")]), to("Talk", [is_true("talk")]),
                to("Snif", [is_set("snif")])]},
            {"name": "Walk", "clip": "walk", "transitions": [
                to("Talk", [is_true("talk")]), to("Idle", [is_false("walk")])]},
            {"name": "Talk", "clip": "talk", "transitions": [
                to("Walk", [is_false("talk"), is_true("walk")]),
                to("Idle", [is_false("talk"), is_false("walk")])]},
            {"name": "howlAnim", "clip": "howl", "transitions": []},
            {"name": "Snif", "clip": "snif", "transitions": [to("Idle", None, 1)]},
        ],
    }


def one_bool(param, still, still_frames, moving, moving_frames, fps=6, loop=True):
    from controllers import is_false, is_true, to
    clip = {"name": moving, "fps": fps, "frames": moving_frames}
    if not loop:
        clip["loop"] = False
    return {
        "parameters": [{"name": param, "type": "bool"}],
        "clips": [{"name": still, "fps": 2, "frames": still_frames}, clip],
        "entry": still.capitalize(),
        "states": [
            {"name": still.capitalize(), "clip": still,
             "transitions": [to(moving.capitalize(), [is_true(param)])]},
            {"name": moving.capitalize(), "clip": moving,
             "transitions": [to(still.capitalize(), [is_false(param)])]},
        ],
    }


def trap_controller():
    from controllers import is_set, to
    return {
        "parameters": [{"name": "bite", "type": "trigger"}],
        "clips": [{"name": "open", "fps": 2, "frames": _frames("trap", 1)},
                  {"name": "bite", "fps": 10, "loop": False, "frames": _frames("trap", 3)[1:]}],
        "entry": "Open",
        "states": [
            {"name": "Open", "clip": "open", "transitions": [to("Bite", [is_set("bite")])]},
            {"name": "Bite", "clip": "bite", "transitions": [to("Open", None, 4)]},
        ],
    }


def build_controllers():
    import controllers
    controllers.write("wolf.anim.json", wolf_with_run())
    controllers.write("fennick_story.anim.json", story_dog())
    controllers.write("spider.anim.json", one_bool("Thank", "idle", _frames("spider_idle", 2),
                                                   "thank", _frames("spider_thank", 2)))
    controllers.write("tree.anim.json", one_bool("talk", "idle", _frames("tree_idle", 1),
                                                 "talk", _frames("tree_talk", 2)))
    controllers.write("webline.anim.json",
                      one_bool("descend", "up", _frames("webline", 1), "descend",
                               _frames("webline", len(WEB_LENGTHS)), fps=2, loop=False))
    controllers.write("trap.anim.json", trap_controller())


CONTROLLERS = """
### `wolf.anim.json`, added: `run`

| parameter | kind | meaning |
|---|---|---|
| `run` | bool | sprints on the walk frames (Run), from any state; false goes back to Idle |

### `fennick_story.anim.json`: Fennick as a story actor

| parameter / state | kind | meaning |
|---|---|---|
| `walk` | bool | walks (Walk) |
| `talk` | bool | speaks (Talk); wins over walking |
| `snif` | trigger | sniffs once (Snif), then Idle |
| `howlAnim` | state | howls, entered by `Play("howlAnim")` |

### `spider.anim.json`, `tree.anim.json`, `webline.anim.json`, `trap.anim.json`

| file | parameter | meaning |
|---|---|---|
| `spider.anim.json` | `Thank` (bool) | the spider waves its legs while true |
| `tree.anim.json` | `talk` (bool) | the tree's mouth moves while true |
| `webline.anim.json` | `descend` (bool) | the thread lowers in four steps (2 s) and stays down |
| `trap.anim.json` | `bite` (trigger) | the jaws snap shut, stay shut 0.2 s, open again |
"""


if __name__ == "__main__":
    build()
