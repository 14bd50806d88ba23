"""Writes content/scenes/World 2-1.json, the quarry: the first arena of world 2, where the
brute (`BOSS_1`) waits. Run it after changing the layout:

    python3 tools/levels/world_2_1.py

The approach: a flame jet, a wide pit crossed on a moving plank that will not wait, a fire
ball's pit, a monster hanging from the crane, a flame on the terrace, a second, faster
plank, then another fire ball, another monster and a terrace with two flames. The checkpoint stands before the quarry floor; the alarm wakes the brute and the
spawner pipe, which drops coins and fire balls while the fight lasts, and a seed launcher at
the far wall lobs seeds that a bullet shoots down. Bullet packs lie along the way, enough for
the brute's twenty-five hits with some to spare; a jump on his head counts as a hit too.
"""

import os

from arena_kit import (B, H, alarm, flame_jet, hanging_monster, layers, moving_platform, pickup,
                       screens)
from levelkit import CONTENT, Ground, Settings, copy, level_scene, write_json

SETTINGS = Settings("World 2-1", level_no=1, next_level="World 2-2", timer=150,
                    checkpoints=[2, 107], camera_min=(-0.5, -4), camera_max=(154.5, 12),
                    music="MusicArenaQuarry", layers=layers("quarry"))
LEVEL_RIGHT = 154.5

PROFILE = [
    ("flat", 16),   # the start and the first flame jet
    ("pit", 7),     # the moving plank: a stepping stone that will not wait
    ("flat", 6),
    ("pit", 2),     # a fire ball leaps out of this one
    ("flat", 14),   # the hanging monster
    ("gup", 4), ("flat", 8), ("gdown", 4),  # the terrace and its flame
    ("flat", 5),
    ("pit", 7),     # the faster plank
    ("flat", 6),
    ("pit", 2),     # a second fire ball
    ("flat", 8),    # a second hanging monster
    ("gup", 4), ("flat", 6), ("gdown", 4),  # the last terrace: two flames in a row
    ("flat", 52),   # checkpoint, alarm, the quarry floor
]
BRUTE_X = 134


def approach(ground):
    return [
        copy(H + "FlameJet.json", name="FlameJet 0", position=ground.on_ground(11)),
        copy(H + "FireBall.json", name="FireBall 0", position=[29.5, -0.4]),
        hanging_monster("MonsterIV 0", 39),
        flame_jet("FlameJet 1", ground, 53, 2.5),
        copy(H + "FireBall.json", name="FireBall 1", position=[79.5, -0.4],
             set_fields={"SimplePathedMoving": {"waitTime": 0.9}}),
        hanging_monster("MonsterIV 1", 85),
        flame_jet("FlameJet 2", ground, 94, 3),
        flame_jet("FlameJet 3", ground, 97, 2),
    ]


def arena(ground):
    return [
        *alarm(118, ground.on_ground(118)[1],
              ["/Boss/Brute", "/Boss/SpawnerPipe"]),
        copy(H + "SpawnerPipe.json", name="SpawnerPipe", position=[127, 4.8],
             set_fields={"AutoSpawn": {"maxItemsSpawned": 10, "TimeMin": 1.2, "TimeMax": 2.2}}),
        copy(H + "SeedLauncher.json", name="SeedLauncher", position=[152, 1.37],
             set_fields={"PathedProjectileSpawner": {"fireRate": 3.5}}),
        copy(B + "Brute.json", name="Brute", position=ground.on_ground(BRUTE_X),
             set_fields={"BOSS_1": {"damagePerHit": 4, "speed": 2}}),
    ]


def pickups(ground):
    spots = [("BulletPack", 6), ("Coin", 9), ("Coin", 10), ("HealthBone", 26),
             ("BulletPack", 33), ("Coin", 50), ("Coin", 51), ("Coin", 52), ("HealthBone", 62),
             ("Coin", 76), ("Coin", 77), ("HealthBone", 91),
             ("BulletPack", 109), ("BulletPack", 116), ("BulletPack", 121), ("BulletPack", 123),
             ("HealthBone", 125)]
    return [pickup(kind, "%s %d" % (kind, i), ground.on_ground(x, 0.02))
            for i, (kind, x) in enumerate(spots)]


def build():
    ground = Ground(PROFILE, water_row=-1)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    return level_scene(SETTINGS, ground, platforms=[
        moving_platform("MovingPlank 0", 17.5, 0.5, [[0, 0], [4, 0]]),
        moving_platform("MovingPlank 1", 67.5, 0.5, [[0, 0], [4, 0]], speed=2.4, wait=0.3)],
        groups=[
        ("Pickups", pickups(ground)),
        ("Hazards", approach(ground)),
        ("Boss", arena(ground)),
    ], screens_set=screens("World 2-1", "The quarry", "Beat the brute!",
        "The brute is down. On to the ruins!"))


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 2-1.json"), build())
