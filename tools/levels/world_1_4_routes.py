"""The playthroughs of "World 1-4" as routes for plan_replays.py, which writes them to
tests/replays/world14_<route>.json:

    python3 tools/levels/plan_replays.py world_1_4_routes          # both
    python3 tools/levels/plan_replays.py world_1_4_routes cave     # one of them

finish: every task of the farm, the cave and the orchard, then the flag and the cloaked man.
cave: the same road, but the hero waits under the first row of cones, dies, continues at the
cave's checkpoint and goes on to the finish.

Each replay's expected end is in tests/levels/World 1-4.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump
from replay_tool import summary

SCENE = "World 1-4"
REPLAY_PREFIX = "world14_"
HELI_RANGE = 341.0  # a helicopter left of this is within a shot from the deck


def tasks(n):
    return ("until", lambda d: (summary(d)["trash"] or 0) >= n)


def stopped():
    return ("until", lambda d: abs(summary(d)["vx"]) <= 0.5)


def halt(x):
    """Walking right: let go of the key at x and stand still."""
    return [("x", x), ("release", "D"), stopped()]


def spray(x, n):
    """Stop at x and spray ahead until the task counter shows n."""
    return halt(x) + [("hold", "E"), tasks(n), ("release", "E"), ("wait", 4), ("hold", "D")]


def shoot(x, shots, n, gap=20):
    """Stop at x, fire `shots` times, wait for the task counter to show n."""
    steps = halt(x)
    for _ in range(shots):
        steps += [("tap", "F", 3), ("wait", gap)]
    return steps + [tasks(n), ("hold", "D")]


def heli_in_range(d):
    for o in d["objects"]:
        if o["path"].endswith("/Helicopter") and o.get("activeInHierarchy"):
            if any(c["type"] == "Helicopter" for c in o["components"]):
                if o["position"][0] < HELI_RANGE:
                    return True
    return False


def helicopters(first_task):
    steps = []
    for n in range(first_task, first_task + 3):
        steps += [("until", heli_in_range), ("tap", "F", 3), tasks(n)]
    return steps


def farm():
    return ([("state", "Playing"), ("hold", "D")]
            + spray(6.4, 1)                       # the corn
            + spray(9.4, 2)                       # the lettuce
            + spray(14.6, 3)                      # the cow, when it comes by
            + spray(24.6, 4)                      # the root
            + shoot(24.8, 2, 5)                   # the scarecrow
            + [("x", 37.2), jump(16)]             # the first pit
            + shoot(42.5, 1, 6)                   # the stall
            + shoot(49.5, 3, 7)                   # the net thrower
            + spray(65.2, 8)                      # the tomato
            + shoot(70.5, 1, 9))                  # the spraying man


def cave(die=False):
    steps = [("x", 113.5)]                        # through the entrance
    if die:
        steps += [("x", 124.2), ("release", "D"), ("state", "Dead"),
                  ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
                  ("state", "Playing"), ("wait", 40), ("hold", "D")]
    steps += [("x", 140.9), ("release", "D"), stopped(),          # up the first stair
              ("hold", "T"), ("until", lambda d: summary(d)["y"] >= 5.8), ("release", "T"),
              ("hold", "D"), ("x", 152.0), ("release", "D"), stopped(),  # down the second
              ("hold", "G"), ("until", lambda d: summary(d)["y"] <= 0.6), ("release", "G"),
              ("hold", "D"), ("x", 164.4), jump(16),              # over the toxic pool
              ("x", 185.8), ("release", "D"), stopped(),          # up the climbing rock
              ("hold", "T"), ("until", lambda d: summary(d)["y"] >= 4.9), ("release", "T"),
              ("hold", "D"), ("x", 234.5)]        # out through the exit
    return steps


def orchard():
    return (spray(243.6, 10)                      # the second cow
            + shoot(248.5, 2, 11)                 # the second scarecrow
            + [("x", 263.2), jump(16)]            # the orchard's pit
            + spray(271.2, 12)                    # the second tomato
            + shoot(279.0, 3, 13)                 # the second net thrower
            + shoot(301.6, 3, 14)                 # the striker
            + spray(316.3, 15)                    # the lettuce
            + spray(320.5, 16)                    # the root
            + [("x", 324.6), jump(18), ("x", 327.3), ("release", "D"), stopped()]
            + helicopters(17)
            + [("hold", "D"), ("x", 358.6), ("release", "D"),
               ("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)])


ROUTES = {
    "finish": farm() + cave() + orchard(),
    "cave": farm() + cave(die=True) + orchard(),
}
