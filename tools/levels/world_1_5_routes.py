"""The playthroughs of "World 1-5" as routes for plan_replays.py, which writes them to
tests/replays/world15_<route>.json:

    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_1_5_routes
    FENNICK=build/fennick python3 tools/levels/plan_replays.py world_1_5_routes boss_death

Each replay's expected end is in tests/levels/World 1-5.json ("playthroughs").
"""

from plan_replays import CONTINUE, SCREENS, jump
from replay_tool import fields, find, hero_path

SCENE = "World 1-5"
REPLAY_PREFIX = "world15_"


def shoot(times=1, gap=20, settle=2):
    """Stand, let `settle` frames pass (to land first), fire `times` shots, then walk on."""
    steps = [("release", "D"), ("wait", settle)]
    for i in range(times):
        steps += [("tap", "F", 3), ("wait", gap)]
    return steps + [("hold", "D")]


def to_the_room():
    return [("state", "Playing"), ("hold", "D"),
            ("x", 9.8), jump(10),                      # onto the first crate
            ("x", 13.6)] + shoot(1, 24) + [            # the sludge
            ("x", 25.3), jump(20),                     # the first pit
            ("x", 47.0)] + shoot(1, 30) + [            # the first weed mixer
            ("x", 55.4), jump(20),                     # up the conveyor gantries
            ("x", 59.6), jump(20),
            ("x", 65.0)] + shoot(2, 24, 30) + [            # the sprayer minion ahead
            ("x", 79.3), jump(20),                     # the second pit
            ("x", 84.6)] + shoot(2, 24) + [               # the beetle
            ("x", 89.9), jump(16),                     # up the crates
            ("x", 92.5), ("wait", 14), jump(16),
            ("x", 96.0)] + shoot(1, 30) + [            # the second weed mixer
            ("x", 104.4), jump(20),                    # over the snake
            ("x", 120.4), jump(14),                    # the gantries over the wide pit
            ("x", 124.6), jump(16),
            ("x", 128.6), jump(16),
            ("x", 132.6), jump(16),
            ("x", 136.6), jump(8),
            ("x", 140.6), jump(8),
            ("x", 144.4), jump(6),
            ("x", 151.4), jump(20),                    # over the snake
            ("x", 155.0)] + shoot(1, 24) + [           # the sludge
            ("x", 162.9), jump(16),                    # over the crate
            ("x", 181.4), jump(20),                    # over the snake
            ("x", 187.3), jump(20),                    # the third pit
            ("x", 192.0)] + shoot(2, 24) + [              # the sprayer minion
            ("x", 202.5)] + shoot(1, 70) + [           # the weed mixer
            ("x", 207.0)] + shoot(2, 24) + [           # the last sprayer minion
            ("x", 236.5)]                              # through the gate


BOSS = "/Boss/PysantoBoss"


def shot_close_or_boss_down(dump):
    """A boss shot is about to reach the hero from either side, or the boss is beaten."""
    boss = fields(dump, BOSS, "BossFight")
    if boss is None or boss["bossHealth"] <= 0:
        return True
    hero = find(dump, hero_path(dump))
    hx = hero["position"][0]
    for o in dump["objects"]:
        name = o["path"].rsplit("/", 1)[-1]
        if name.startswith("BossOrb") and o["activeInHierarchy"]:
            d = o["position"][0] - hx
            if 0.6 <= abs(d) <= 2.3:
                return True
    return False


def fight(dodges=24):
    """Stand inside the room and fire; jump each orb as it comes close, firing on the way."""
    steps = [("x", 240.0), ("release", "D")]
    for _ in range(dodges):
        steps += [("tap_until", "F", 19, shot_close_or_boss_down), jump(12),
                  ("tap", "F", 3), ("wait", 22)]
    return steps


def walk_out():
    """The hero walks out by himself; the level finishes after his bow."""
    return [("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]


def die_at_the_boss():
    """Walk into the boss: a touch kills a hero without the power shield. Then continue: the
    room opens, the boss goes back to his place, whole again."""
    return [("x", 240.0), ("state", "Dead"), ("release", "D"),
            ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
            ("state", "Playing"), ("wait", 25), ("hold", "D")]


ROUTES = {
    "finish": to_the_room() + fight() + walk_out(),
    "boss_death": to_the_room() + die_at_the_boss() + fight() + walk_out(),
}
