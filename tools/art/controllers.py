"""Writes the animation controllers and override sets in content/anim.

The hero's transition table is generated because every state needs the same interrupts and
the same locomotion choice; written by hand, one forgotten line leaves a trigger waiting or a
state with no way out.
"""

import json
import os

import catalog

ANIM = os.path.join(catalog.CONTENT, "anim")

# ---------------------------------------------------------------- hero

# slot -> (frames, fps, loop, events); the slot names are what override sets replace.
HERO_CLIPS = {
    "idle": (3, 5, True, []),
    "run": (6, 14, True, []),
    "jump": (1, 10, True, []),
    "fall": (1, 10, True, []),
    "wallslide": (1, 10, True, []),
    "spray": (2, 10, True, []),
    "shoot": (2, 12, False, []),
    # The hero stands still while striking; MoveAgain, on the last frame, lets him go.
    "melee": (4, 16, False, [{"time": 0.1875, "function": "MoveAgain"}]),
    "hurt": (1, 6, False, []),
    "dead": (3, 6, False, []),
}

HERO_PARAMETERS = [
    {"name": "speed", "type": "float"},
    {"name": "height_speed", "type": "float"},
    {"name": "isGrounded", "type": "bool", "default": True},
    {"name": "isWall", "type": "bool"},
    {"name": "spray", "type": "bool"},
    {"name": "melee_attack", "type": "trigger"},
    {"name": "range_attack", "type": "trigger"},
    {"name": "reset", "type": "trigger"},
    {"name": "respawn", "type": "trigger"},
    {"name": "dead", "type": "trigger"},
    {"name": "hurt", "type": "trigger"},
    # The sniff of the story scenes; the spray clears it so a sniff never follows a spray.
    {"name": "snif", "type": "trigger"},
    # The bow at the facility's finish; held by the level's last stop (no clip of its own yet).
    {"name": "bow", "type": "bool"},
]

RUN_THRESHOLD = 0.1


def is_true(p):
    return {"param": p, "op": "true"}


def is_false(p):
    return {"param": p, "op": "false"}


def above(p, v):
    return {"param": p, "op": "greater", "value": v}


def below(p, v):
    return {"param": p, "op": "less", "value": v}


def is_set(p):
    return {"param": p, "op": "set"}


# Which movement state the parameters ask for. The rows are mutually exclusive, so a state
# can take whichever holds without caring about order. Exactly 0 vertical speed in the air,
# or exactly the run threshold, matches no row: the current state simply carries on.
LOCOMOTION = [
    ("WallSlide", [is_true("isWall"), is_false("isGrounded")]),
    ("Spray", [is_true("spray"), is_false("isWall")]),
    ("Spray", [is_true("spray"), is_true("isGrounded")]),
    ("Jump", [is_false("isGrounded"), is_false("isWall"), is_false("spray"),
              above("height_speed", 0)]),
    ("Fall", [is_false("isGrounded"), is_false("isWall"), is_false("spray"),
              below("height_speed", 0)]),
    ("Run", [is_true("isGrounded"), is_false("spray"), above("speed", RUN_THRESHOLD)]),
    ("Idle", [is_true("isGrounded"), is_false("spray"), below("speed", RUN_THRESHOLD)]),
]

MOVEMENT_STATES = ["Idle", "Run", "Jump", "Fall", "WallSlide", "Spray"]


def to(state, conditions=None, exit_time=None):
    t = {"to": state}
    if conditions:
        t["conditions"] = conditions
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def life_and_death():
    # First in every state: dying, and a reset or respawn, which must never wait.
    return [to("Dead", [is_set("dead")]), to("Respawn", [is_set("reset")]),
            to("Respawn", [is_set("respawn")])]


def actions():
    return [to("Hurt", [is_set("hurt")]), to("Melee", [is_set("melee_attack")]),
            to("Shoot", [is_set("range_attack")])]


def locomotion_from(state, exit_time=None):
    return [to(target, conds, exit_time) for target, conds in LOCOMOTION if target != state]


def after_action(queue=True):
    # A finished action goes straight on to what waited for it (a hurt, a queued attack) or to
    # the movement state, never through Idle, so a hero who strikes in mid-air does not show a
    # standing frame.
    queued = [dict(t, exitTime=1) for t in actions()] if queue else []
    return queued + locomotion_from(None, 1) + [to("Idle", None, 1)]


def hero_states(clips):
    states = []
    for name in MOVEMENT_STATES:
        states.append({"name": name, "clip": name.lower(),
                       "transitions": life_and_death() + actions() + locomotion_from(name)})
    states.append({"name": "Melee", "clip": "melee",
                   # A hurt waits for the strike to end: MoveAgain must always fire.
                   "transitions": life_and_death() + after_action()})
    states.append({"name": "Shoot", "clip": "shoot",
                   "transitions": life_and_death() + actions() + after_action(queue=False)})
    states.append({"name": "Hurt", "clip": "hurt",
                   "transitions": life_and_death() + [to("Hurt", [is_set("hurt")])] +
                   after_action()})
    states.append({"name": "Dead", "clip": "dead",
                   "transitions": [to("Respawn", [is_set("reset")]),
                                   to("Respawn", [is_set("respawn")])]})
    # Coming back: triggers left over from the moment of death (a hurt in the same frame, an
    # attack pressed while down) are used up here, one per update, out of sight, so the new
    # life starts clean. Then on to whatever movement the parameters ask for.
    eaters = [to("Respawn", [is_set(t)]) for t in
              ("dead", "reset", "respawn", "hurt", "melee_attack", "range_attack")]
    states.append({"name": "Respawn", "clip": "idle",
                   "transitions": eaters + locomotion_from(None)})
    return states


def clip_entry(slot, timing, frames):
    count, fps, loop, events = timing
    assert len(frames) == count, (slot, frames)
    c = {"name": slot, "fps": fps}
    if not loop:
        c["loop"] = False
    c["frames"] = frames
    if events:
        c["events"] = events
    return c


def hero_frames(look, slot):
    count = HERO_CLIPS[slot][0]
    return [f"art/{look}/{look}_{slot}.svg#{k}" for k in range(count)]


def hero_controller():
    clips = [clip_entry(slot, timing, hero_frames("hero", slot))
             for slot, timing in HERO_CLIPS.items()]
    return {"parameters": HERO_PARAMETERS, "clips": clips, "entry": "Idle",
            "states": hero_states(clips)}


def override_set(look, rename):
    slots = {}
    for slot, timing in HERO_CLIPS.items():
        c = clip_entry(slot, timing, hero_frames(look, slot))
        c["name"] = rename(slot)
        slots[slot] = c
    return {"slots": slots}


# ---------------------------------------------------------------- bunny and wolf

def bunny_controller():
    frames = lambda clip: [f"art/characters/bunny_{clip}.svg#{k}" for k in range(2)]
    happy_done = 3  # hops before settling again
    # The story code holds the bool "Thank" for as long as the thanks are spoken; "thank"
    # (a trigger) gives a short burst of joy. Both hop.
    settle = [is_false("Thank")]
    return {
        "parameters": [{"name": "talk", "type": "bool"}, {"name": "thank", "type": "trigger"},
                       {"name": "Thank", "type": "bool"}],
        "clips": [
            {"name": "idle", "fps": 2, "frames": frames("idle")},
            {"name": "talk", "fps": 6, "frames": frames("talk")},
            {"name": "happy", "fps": 5, "frames": frames("happy")},
        ],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions": [
                to("Happy", [is_true("Thank")]), to("Happy", [is_set("thank")]),
                to("Talk", [is_true("talk")])]},
            {"name": "Talk", "clip": "talk", "transitions": [
                to("Happy", [is_true("Thank")]), to("Happy", [is_set("thank")]),
                to("Idle", [is_false("talk")])]},
            {"name": "Happy", "clip": "happy", "transitions": [
                to("Happy", [is_set("thank")]),
                to("Talk", settle + [is_true("talk")], happy_done),
                to("Idle", settle + [is_false("talk")], happy_done)]},
        ],
    }


def wolf_controller():
    frames = lambda clip, n: [f"art/characters/wolf_{clip}.svg#{k}" for k in range(n)]
    # The story code asks with bools ("walk"; "sorry" is its name for the threat); speed and
    # threat serve code that drives the wolf by its velocity. Either way works.
    calm = [is_false("threat"), is_false("sorry")]
    still = [is_false("walk"), above("speed", -RUN_THRESHOLD), below("speed", RUN_THRESHOLD)]
    # speed may come signed (the wolf's velocity) or as a magnitude: both directions walk.
    walking = [[is_true("walk")], [above("speed", RUN_THRESHOLD)],
               [below("speed", -RUN_THRESHOLD)]]
    threatening = [[is_true("threat")], [is_true("sorry")]]
    return {
        "parameters": [{"name": "speed", "type": "float"}, {"name": "threat", "type": "bool"},
                       {"name": "walk", "type": "bool"}, {"name": "sorry", "type": "bool"}],
        "clips": [
            {"name": "idle", "fps": 3, "frames": frames("idle", 2)},
            {"name": "walk", "fps": 8, "frames": frames("walk", 4)},
            {"name": "threaten", "fps": 6, "frames": frames("threaten", 2)},
        ],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "idle", "transitions":
                [to("Threaten", t) for t in threatening] + [to("Walk", w) for w in walking]},
            {"name": "Walk", "clip": "walk", "transitions":
                [to("Threaten", t) for t in threatening] + [to("Idle", still)]},
            {"name": "Threaten", "clip": "threaten", "transitions":
                [to("Idle", calm + still)] + [to("Walk", calm + w) for w in walking]},
        ],
    }


# ---------------------------------------------------------------- files

def compact_json(value, indent=0, width=100):
    """JSON with anything that fits on one line kept on one line, for readable diffs."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + compact_json(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + compact_json(v, indent + 2, width)
             for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


# ---------------------------------------------------------------- blocks and springs

BUMP_FPS = 20


def frames(sheet, count):
    return ["art/level/%s.svg#%d" % (sheet, i) for i in range(count)]


def bumped(still, bump, trigger, hits=1, last=None, after=None):
    """A look at rest that plays `bump` once per `trigger`. With `hits` above 1 it counts them:
    the last plays `last` and rests on `after` (a block's used-up look). The still looks are
    the sheets' last, resting frames, so every frame has the same size and pivot."""
    clips = [{"name": "still", "fps": 1, "frames": [frames(still, 4)[-1]]},
             {"name": "bump", "fps": BUMP_FPS, "loop": False, "frames": frames(bump, 4)}]
    states = []
    for n in range(hits):
        final = n == hits - 1 and last
        rest, knock = ("Idle" if n == 0 else "Idle%d" % (n + 1)), "Bump%d" % (n + 1)
        following = ("Used" if final else
                     ("Idle%d" % (n + 2) if n + 1 < hits else "Idle"))
        states.append({"name": rest, "clip": "still", "transitions": [
            {"to": knock, "conditions": [{"param": trigger, "op": "set"}]}]})
        states.append({"name": knock, "clip": "last_bump" if final else "bump",
                       "transitions": [{"to": following, "exitTime": 1}]})
    if last:
        clips += [{"name": "last_bump", "fps": BUMP_FPS, "loop": False, "frames": frames(last, 4)},
                  {"name": "used", "fps": 1, "frames": [frames(after, 4)[-1]]}]
        states.append({"name": "Used", "clip": "used"})
    return {"parameters": [{"name": trigger, "type": "trigger"}], "clips": clips,
            "entry": "Idle", "states": states}


def write(name, data):
    os.makedirs(ANIM, exist_ok=True)
    with open(os.path.join(ANIM, name), "w") as f:
        f.write(compact_json(data) + "\n")


def build():
    write("hero.anim.json", hero_controller())
    write("skye.override.json", override_set("skye", lambda s: "skye_" + s))
    write("hero_damage.override.json", override_set("hero_flash", lambda s: "flash_" + s))
    write("skye_damage.override.json", override_set("skye_flash", lambda s: "skye_flash_" + s))
    write("bunny.anim.json", bunny_controller())
    write("wolf.anim.json", wolf_controller())
    write("block_brick.anim.json", bumped("block_brick_bump", "block_brick_bump", "hit"))
    # The treasure block takes three bumps; the third leaves it used up.
    write("block_treasure.anim.json",
          bumped("block_treasure_bump", "block_treasure_bump", "hit", hits=3,
                 last="block_treasure_used_bump", after="block_treasure_used_bump"))
    write("spring.anim.json", bumped("spring_push", "spring_push", "push"))
    write("emoji.anim.json", emoji_controller())


def emoji_controller():
    """The hero's face bubble: nothing until "emoji" fires, then it pops up, holds about
    1.5 s and goes."""
    cell = ["art/story/emoji.svg#%d" % i for i in range(3)]
    return {
        "parameters": [{"name": "emoji", "type": "trigger"}],
        "clips": [
            {"name": "none", "fps": 1, "frames": [cell[0]]},
            {"name": "show", "fps": 8, "loop": False,
             "frames": [cell[1]] + [cell[2]] * 11 + [cell[1]]},
        ],
        "entry": "Idle",
        "states": [
            {"name": "Idle", "clip": "none",
             "transitions": [{"to": "Show", "conditions": [{"param": "emoji", "op": "set"}]}]},
            {"name": "Show", "clip": "show", "transitions": [{"to": "Idle", "exitTime": 1}]},
        ],
    }


if __name__ == "__main__":
    build()
