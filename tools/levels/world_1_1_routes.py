"""The playthroughs of "World 1-1" as routes for plan_replays.py, which writes them to
tests/replays/world11_<route>.json:

    python3 tools/levels/plan_replays.py world_1_1_routes          # both
    python3 tools/levels/plan_replays.py world_1_1_routes death    # one of them

Each replay's expected end is in tests/levels/World 1-1.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump

SCENE = "World 1-1"
REPLAY_PREFIX = "world11_"


# The common road from the start to the flag. `die_in_pit` swaps in a fall into the small pit.
def road(die_in_pit=False):
    steps = [("state", "Playing"), ("hold", "D"),
             ("x", 8.5), jump(16),                  # the coin arc
             ("x", 16.2), jump(6),                  # onto the first hill's coins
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
              ("x", 104.8), jump(20),               # the thorn bush
              ("x", 117.4), jump(8),                # the shield leaf
              ("x", 127.8), jump(14),               # the speed sprout
              ("x", 140.4), jump(20),               # the wide pit: the stepping stone
              ("x", 145.6), jump(20),
              ("x", 157.0), jump(18),               # the toxic puddle
              ("x", 162.2), jump(20),               # point stars
              ("x", 167.6), jump(20),               # the second treasure block
              ("x", 174.8), jump(20),               # the second thorn bush
              ("x", 201.9), ("release", "D"),
              ("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]
    return steps


ROUTES = {
    "finish": road(),
    "death": road(die_in_pit=True),
}
