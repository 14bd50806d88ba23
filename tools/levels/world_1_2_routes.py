"""The playthroughs of "World 1-2" as routes for plan_replays.py, which writes them to
tests/replays/world12_<route>.json:

    python3 tools/levels/plan_replays.py world_1_2_routes          # every route
    python3 tools/levels/plan_replays.py world_1_2_routes death    # one of them

Each replay's expected end is in tests/levels/World 1-2.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump

SCENE = "World 1-2"
REPLAY_PREFIX = "world12_"
FERRY = "/Level/Platforms/Ferry 53"
CROW = "/Enemies/Crow %d"
BEETLE = "/Enemies/Beetle %d"


def spray(frames):
    """Stop and hold the spray for `frames` (it starts once the hero stands still)."""
    return [("release", "D"), ("tap", "E", frames), ("wait", frames + 2)]


def road(die=False):
    steps = [("state", "Playing"), ("hold", "D"),
             ("x", 6.0), jump(12),                  # stomp the sludge
             ("x", 15.0), jump(12),                 # onto the snail
             ("x", 34.6), jump(16),                 # the small pit
             ("x", 38.8), ("release", "D"), ("wait", 4),   # the beetle comes: two shots
             ("tap", "F", 3), ("wait", 22), ("tap", "F", 3), ("wait", 10),
             ("tap", "A", 2), ("object_x", CROW % 0, ">=", 38.2), ("tap", "X", 3),  # headbutt
             ("wait", 20), ("hold", "D")]
    steps += [("x", 51.5), ("release", "D"),         # wait for the ferry
              ("object_x", FERRY, ">=", 58.3), ("object_x", FERRY, "<=", 54.7),
              ("hold", "D"), ("x", 54.6), ("release", "D"),
              ("x", 57.8), ("hold", "D"),
              ("x", 70.6), jump(14),                 # stomp the sludge on the step
              ("x", 75.4), *spray(80),               # the sick plant
              ("hold", "D"), ("x", 87.2), *spray(80),  # the bee
              ("hold", "D"), ("x", 91.2), *spray(30),  # the child
              ("hold", "D"), ("x", 95.8), *spray(30),  # the pond
              ("hold", "D"), ("x", 99.0), *spray(80),  # the second plant
              ("hold", "D"), ("x", 101.7), jump(20),  # onto the lift, then the swing
              ("x", 104.9), ("release", "D"), ("wait", 20), ("hold", "D"),
              ("x", 105.9), jump(20),
              ("x", 111.2), jump(14),                # off the swing
              ("x", 123.0), ("release", "D"), ("tap", "A", 2),   # shoot the crow behind
              ("object_x", CROW % 1, ">=", 120.6), ("tap", "F", 3), ("wait", 20),
              ("tap", "D", 2), ("wait", 20),
              ("hold", "D"), ("x", 130.6), ("release", "D"), ("wait", 6),  # the beetle
              ("tap", "F", 3), ("wait", 22), ("tap", "F", 3), ("wait", 30), ("hold", "D"),
              ("x", 132.6), jump(10),                # the snail
              ("x", 179.4)]
    if die:
        # Into the last small pit; back at the fourth checkpoint, the litter still counted.
        steps += [("x", 181.0), ("state", "Dead"), ("release", "D"),
                  ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
                  ("state", "Playing"), ("wait", 25), ("hold", "D"), ("x", 179.4)]
    steps += [jump(14),                             # the last small pit
              ("x", 213.0), jump(14),                # the sludge by the cave
              ("x", 233.0), ("release", "D"),        # into the cave after the wolf
              # The trapped wolf's scene and the bunny's play by themselves.
              ("shown", SCREENS + "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"),
              ("wait", 260)]
    return steps


ROUTES = {
    "finish": road(),
    "death": road(die=True),
}
