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


MID = 247.5             # the middle of the room, far from both walls where the boss reappears
RUN_ENDS = (240.0, 255.0)
SHOTS = ("BossOrb", "BossAxe")


def boss_down(dump):
    boss = fields(dump, BOSS, "BossFight")
    return boss is None or boss["bossHealth"] <= 0


class Fighter:
    """What a practised player does in the room, looked at every few frames: while the boss
    walks and shoots (orbs, then axes) stand, face him, fire and jump each shot as it comes
    close; while he hangs above dropping skulls run from wall to wall, so that he never stands
    over the hero long enough to drop one; while he blinks away (he cannot be touched then),
    go to the middle, away from the walls where he comes back."""

    def __init__(self):
        self.held = None
        self.run = "D"

    def go(self, key):
        out = []
        if self.held and self.held != key:
            out.append(("release", self.held))
        if self.held != key and key:
            out.append(("hold", key))
        self.held = key
        return out

    def __call__(self, dump):
        boss = fields(dump, BOSS, "BossFight")
        bx = find(dump, BOSS)["position"][0]
        hero = find(dump, hero_path(dump))
        hx = hero["position"][0]
        kind = boss["attackType"] % 3
        if boss["isVanishing"]:
            if abs(hx - MID) > 0.4:
                return self.go("D" if hx < MID else "A")
            return self.go(None)
        if kind == 2:
            if hx >= RUN_ENDS[1]:
                self.run = "A"
            elif hx <= RUN_ENDS[0]:
                self.run = "D"
            return self.go(self.run)
        out = self.go(None)
        towards = "D" if bx > hx else "A"
        if (hero["localScale"][0] > 0) != (towards == "D"):
            return out + [("tap", towards, 2)]
        for o in dump["objects"]:
            name = o["path"].rsplit("/", 1)[-1]
            if name.startswith(SHOTS) and o["activeInHierarchy"]:
                d = o["position"][0] - hx
                # Late enough that the hero is still up while the shot passes under him.
                if 0.7 <= abs(d) <= 1.35 and (d > 0) == (bx > hx):
                    return out + [jump(16)]
        return out + [("tap", "F", 3)]


def fight():
    """A step into the room (the boss comes to meet the hero), then fight until he is down."""
    return [("x", 240.5), ("release", "D"), ("drive", 6, Fighter(), boss_down),
            ("release", "D"), ("release", "A")]


def walk_out():
    """The hero walks out by himself; the level finishes after his bow."""
    return [("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]


def die_at_the_boss():
    """Walk into the boss: a touch kills a hero without the power shield. Then continue: in
    the last level of the world that plays the level again from its start."""
    return [("x", 240.0), ("state", "Dead"), ("release", "D"),
            ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
            ("state", "Menu")]                       # the level loads again


ROUTES = {
    "finish": to_the_room() + fight() + walk_out(),
    "boss_death": to_the_room() + die_at_the_boss() + to_the_room() + fight() + walk_out(),
}
