"""The playthrough of "World 2-1" as a route for plan_replays.py, which writes it to
tests/replays/world21_<route>.json:

    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_2_1_routes

The expected end is in tests/levels/World 2-1.json ("playthroughs").
"""

from plan_replays import SCREENS, jump

SCENE = "World 2-1"
REPLAY_PREFIX = "world21_"


def shots(n, gap=18):
    out = []
    for _ in range(n):
        out += [("tap", "F", 3), ("wait", gap)]
    return out


ROUTES = {
    "boss": [("state", "Playing"), ("hold", "D"),
             ("x", 9.2), jump(16),                 # the first flame jet
             ("x", 14.8), jump(16),                # onto the moving plank
             ("x", 18.9), jump(16),                # off it again, over the far lip
             ("x", 27.6), jump(18),                # the fire ball's pit
             ("x", 50.6), jump(18),                # the terrace's flame
             ("x", 64.8), jump(16),                # the faster plank
             ("x", 68.9), jump(16),
             ("x", 74.0), ("release", "D"), ("wait", 110), ("hold", "D"),  # let it fall
             ("x", 77.6), jump(18),                # the second fire ball's pit
             ("x", 92.2), jump(18),                # the two flames
             ("x", 95.6), jump(18),
             ("x", 122.0), ("release", "D"), ("wait", 10)]
            + shots(40) +
            [("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)],
}
