"""The playthrough of "World 2-2" as a route for plan_replays.py, which writes it to
tests/replays/world22_<route>.json (the fight, and a death in it with a continue):

    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_2_2_routes

The expected end is in tests/levels/World 2-2.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump

SCENE = "World 2-2"
REPLAY_PREFIX = "world22_"


def shots(n, gap=18):
    out = []
    for _ in range(n):
        out += [("tap", "F", 3), ("wait", gap)]
    return out


# From the start to the thrower's court.
APPROACH = ([("state", "Playing"), ("hold", "D"),
             ("x", 12.4), jump(18),                # over the piranha's pool
             ("x", 19.5), ("release", "D")]        # the launcher: shoot its seeds down
            + shots(3) +
            [("hold", "D"),
             ("x", 25.3), jump(14),                # over the launcher, up the raised walk
             ("x", 32.0), ("release", "D")]        # the flame spirits fly in: meet them
            + shots(4) +
            [("hold", "D"),
             ("x", 45.8), jump(16),                # onto the moving plank
             ("x", 49.9), jump(16),                # and off over the far lip
             ("x", 56.0), ("release", "D"), ("wait", 160), ("hold", "D"),  # the fire ball
             ("x", 58.6), jump(18),
             ("x", 64.2), ("release", "D"), ("tap", "A", 2), ("wait", 30)]  # the monster drops
            + shots(3) +
            [("hold", "D"),
             ("x", 71.2), jump(18),                # the two flame jets
             ("x", 75.2), jump(18)])

# Into the court and the thrower beaten from close by.
FIGHT = ([("hold", "D"), ("x", 108.0), ("release", "D"), ("wait", 10)]
         + shots(14) +
         [("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)])

# Standing before the thrower without a shot until his stones win, then on from the
# checkpoint: the alarm's gate arms it again, and he throws once more.
DEATH = [("hold", "D"), ("x", 108.0), ("release", "D"),
         ("state", "Dead"), ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
         ("state", "Playing"), ("wait", 25)]

ROUTES = {
    "boss": APPROACH + FIGHT,
    "continue": APPROACH + DEATH + FIGHT,
}
