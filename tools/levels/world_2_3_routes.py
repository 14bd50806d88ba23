"""The playthrough of "World 2-3" as a route for plan_replays.py, which writes it to
tests/replays/world23_<route>.json:

    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_2_3_routes

The expected end is in tests/levels/World 2-3.json ("playthroughs").
"""

from plan_replays import SCREENS, jump

SCENE = "World 2-3"
REPLAY_PREFIX = "world23_"


def shots(n, gap=18):
    out = []
    for _ in range(n):
        out += [("tap", "F", 3), ("wait", gap)]
    return out


def fight(rounds):
    """Shoot from the supply drop; each dive pushes the hero back, so walk back to it."""
    out = []
    for _ in range(rounds):
        out += [("hold", "D"), ("x", 79.0), ("release", "D")] + shots(8, gap=10)
    return out


ROUTES = {
    "boss": [("state", "Playing"), ("hold", "D"),
             ("x", 9.0), ("release", "D"), ("wait", 165), ("hold", "D"),  # let the fire ball fall
             ("x", 11.6), jump(18),                # and jump its pit
             ("x", 31.0), jump(18),                # the cliff's flame
             ("x", 36.5), ("release", "D"), ("wait", 150),  # wait at the chasm for the plank
             ("hold", "D"), ("x", 37.6), jump(16), # onto it
             ("x", 40.6), ("release", "D"), ("wait", 80),   # ride it over
             ("hold", "D"), jump(16),              # and off over the far lip
             ("x", 59.0), ("release", "D")]        # the flame spirits come: shoot them
            + shots(4) +
            [("hold", "D"), ("x", 64.0), ("release", "D")]  # the launcher's seeds
            + shots(4) +
            [("hold", "D"), ("x", 70.2), jump(14),  # over the launcher
             ("x", 79.0), ("release", "D"), ("wait", 10)]
            + fight(14) +
            [("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)],
}
