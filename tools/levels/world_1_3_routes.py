"""The playthroughs of "World 1-3" as routes for plan_replays.py, which writes them to
tests/replays/world13_<route>.json:

    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_1_3_routes
    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_1_3_routes death

Each replay's expected end is in tests/levels/World 1-3.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump

SCENE = "World 1-3"
REPLAY_PREFIX = "world13_"
FERRY = "/Props/Ferry"


def shoot(times, gap=22):
    steps = []
    for _ in range(times):
        steps += [("tap", "F", 3), ("wait", gap)]
    return steps


def road(die=False):
    steps = [("state", "Playing"), ("hold", "D"), ("x", 8.0), ("release", "D"),
             ("wait", 4)] + shoot(1) + [("wait", 20), ("hold", "D")]  # the first can
    steps += [("x", 14.5), ("release", "D")] + shoot(2) + [("wait", 10), ("hold", "D")]
    steps += [("x", 36.2), jump(16),                  # the spikes
              ("x", 42.5), ("release", "D"), ("wait", 4)] + shoot(1) + [
              ("wait", 100), ("hold", "D"),          # the first cage
              ("x", 50.3), jump(18)]                  # the first pit
    if die:
        # Walks into the first minion past the second checkpoint; on continuing, the minion
        # is back at its post.
        steps += [("x", 60.0), ("state", "Dead"), ("release", "D"),
                  ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
                  ("state", "Playing"), ("wait", 25), ("hold", "D")]
    steps += [("x", 62.0), ("release", "D")] + shoot(3) + [("wait", 60), ("hold", "D")]
    steps += [("x", 72.0), ("release", "D")] + shoot(1) + [("wait", 20), ("hold", "D")]
    steps += [("x", 77.3), jump(14),                  # onto the step
              ("x", 81.6), jump(16)]                  # the trap
    steps += [("x", 90.6), ("release", "D"), ("near", FERRY, 92.8, 0.25), ("hold", "D"),
              ("x", 92.6), ("release", "D"), ("near", FERRY, 102.2, 0.3), ("hold", "D")]
    steps += [("x", 114.0), ("release", "D")] + shoot(3) + [("wait", 40), ("hold", "D")]
    steps += [("x", 127.5), ("release", "D")] + shoot(1) + [("wait", 10), ("hold", "D"),
              ("x", 128.6), jump(20)]                 # the bag, then the shield leaf
    steps += [("x", 135.2), ("release", "D"), ("wait", 4)] + shoot(5) + [
              ("wait", 60), ("hold", "D")]            # the cage, the minion, the snail
    steps += [("x", 158.3), jump(18),                 # the second pit
              ("x", 163.4), jump(16),                 # the spikes
              ("x", 175.0), ("release", "D"), ("wait", 4)] + shoot(1) + [
              ("wait", 10), ("hold", "D"),
              ("x", 176.6), jump(20),                 # point stars
              ("x", 181.6), jump(16),                 # the trap
              ("shown", SCREENS + "Finish"), ("release", "D"),
              ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]
    return steps


ROUTES = {
    "finish": road(),
    "death": road(die=True),
}
