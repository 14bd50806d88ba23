"""The playthroughs of "World 1-1" as routes for plan_replays.py, which writes them to
tests/replays/world11_<route>.json:

    python3 tools/levels/plan_replays.py world_1_1_routes          # both
    python3 tools/levels/plan_replays.py world_1_1_routes death    # one of them

Each replay's expected end is in tests/levels/World 1-1.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump
from replay_tool import fields, find, summary

SCENE = "World 1-1"
REPLAY_PREFIX = "world11_"


def sludge(n):
    return "/Enemies/Sludge %d" % n


def dead(n):
    return ("until", lambda d: (fields(d, sludge(n), "MonsterSimpleAI") or {}).get("isDead"))


def stomp(n):
    """Hop when a short jump comes down on the sludge: from further off when it walks towards
    the hero (it faces left with a positive x scale) than when it walks away."""
    def ready(d):
        o = find(d, sludge(n))
        if not o:
            return False
        towards = o["localScale"][0] > 0
        return o["position"][0] - summary(d)["x"] <= (2.5 if towards else 1.6)
    return [("until", ready), jump(3), dead(n)]


def wait_and_stomp(n, stand_x):
    """Stop short of the sludge's walk, let it turn at the hilltop's edge and walk away, then
    run after it and come down on it."""
    def turned(d):
        o = find(d, sludge(n))
        return bool(o) and o["localScale"][0] < 0 and o["position"][0] - stand_x <= 2.2
    return [("x", stand_x), ("release", "D"), ("wait", 15), ("until", turned), ("hold", "D"),
            *stomp(n)]


def cured(n):
    return ("until", lambda d: (fields(d, "/Cures/SickPlant %d" % n, "PlantsOutDoor")
                                or {}).get("happy"))


def spray(n, stand_x):
    """Stop before the sick plant, spray it until it is well, walk on."""
    return [("x", stand_x), ("release", "D"), ("wait", 20), ("hold", "E"), cured(n),
            ("release", "E"), ("hold", "D")]


# The common road from the start to the flag. `die_in_pit` swaps in a fall into the small pit.
def road(die_in_pit=False):
    steps = [("state", "Playing"), ("hold", "D"),
             ("x", 8.5), jump(16),                  # the coin arc
             ("x", 16.2), jump(6),                  # onto the first hill's coins
             *stomp(0),                             # land on the hilltop sludge
             ("x", 37.6), jump(20),                 # up on the one-way platforms
             ("x", 42.2), jump(20),
             ("x", 47.4), jump(8)]
    if die_in_pit:
        steps += [("x", 56.0), ("state", "Dead"), ("release", "D"),
                  ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
                  ("state", "Playing"), ("wait", 25), ("hold", "D")]
    steps += [("x", 55.3), jump(18),                # over the small pit
              ("x", 62.6), jump(20),                # bump the treasure block
              ("x", 66.6), jump(20),                # break bricks
              ("x", 68.6), jump(20),
              ("x", 72.9), jump(2),                 # a hop onto the spring, up to the ledge
              ("x", 84.7), ("wait", 1)]
    steps += [("x", 87.0), ("release", "D"), ("wait", 6), ("tap", "F", 3), ("wait", 22),
              ("tap", "F", 3), ("wait", 22), ("tap", "F", 3), ("wait", 22), ("tap", "F", 3),
              ("wait", 30), ("hold", "D"),
              ("x", 101.6), ("release", "D"),       # shoot the sludge by the thorn bush
              ("near", sludge(1), 6), ("tap", "F", 3), dead(1), ("hold", "D"),
              ("x", 104.8), jump(20),               # the thorn bush
              ("x", 117.4), jump(8),                # the shield leaf
              *wait_and_stomp(2, 125.6)]            # the sludge by the speed sprout
    steps += spray(0, 137.2)
    steps += [("x", 140.4), jump(20),               # the wide pit: the stepping stone
              ("x", 145.6), jump(20),
              ("x", 157.0), jump(18),               # the toxic puddle
              ("x", 162.2), jump(20),               # point stars
              ("x", 167.6), jump(20),               # the second treasure block
              ("x", 174.8), jump(20)]               # the second thorn bush
    steps += spray(1, 190.2)
    steps += [("x", 201.9), ("release", "D"),
              ("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]
    return steps


ROUTES = {
    "finish": road(),
    "death": road(die_in_pit=True),
}
