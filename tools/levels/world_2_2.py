"""Writes content/scenes/World 2-2.json, the sunken ruins: the second arena of world 2, where
the stone thrower (`BOSS_2`) waits. Run it after changing the layout:

    python3 tools/levels/world_2_2.py

The approach: a pit with a piranha that leaps when the hero passes its lookout, a seed
launcher lobbing at the path, a raised walk where flame spirits fly in once the hero passes
their gate, a pit crossed on a moving plank, a fire ball's pit, a hanging monster and two
flame jets. Past the checkpoint the alarm wakes the
thrower and a pipe in the ruins that drops fire balls and coins; the thrower stands still
and throws stones at where the hero is, so the way to beat him is to keep moving between
volleys and shoot from close by.
"""

import os

from arena_kit import (B, H, alarm, flame_jet, hanging_monster, layers, moving_platform, pickup,
                       screens)
from levelkit import CONTENT, Ground, Settings, copy, level_scene, write_json

SETTINGS = Settings("World 2-2", level_no=2, next_level="World 2-3", timer=150,
                    checkpoints=[2, 83], camera_min=(-0.5, -4), camera_max=(122.5, 12),
                    music="MusicArenaRuins", layers=layers("ruins"))
LEVEL_RIGHT = 122.5

PROFILE = [
    ("flat", 14),   # the start
    ("pit", 3),     # the piranha's pool
    ("flat", 10),   # the seed launcher's reach
    ("up", 2), ("flat", 10), ("gdown", 4),  # the raised walk and the flame spirits
    ("flat", 4),
    ("pit", 7),     # the moving plank
    ("flat", 6),
    ("pit", 2),     # a fire ball leaps out of this one
    ("flat", 8),    # a monster hangs from the arch
    ("flat", 10),   # two flame jets in the old floor
    ("flat", 43),   # checkpoint, alarm, the thrower's court
]
THROWER_X = 114


def approach(ground):
    top = ground.on_ground(30)[1]
    return [
        copy(H + "MonsterFish.json", name="MonsterFish 0", position=[16.2, -1.3]),
        copy(H + "SeedLauncher.json", name="SeedLauncher 0", position=[26, 1.37],
             set_fields={"PathedProjectileSpawner": {"fireRate": 3}}),
        copy(H + "MonsterGate.json", name="MonsterGate 0", position=ground.on_ground(31),
             set_fields={"MonsterTriggerHelper": {
                 "Monsters": ["/Hazards/FireEvil 0", "/Hazards/FireEvil 1"]}}),
        copy(H + "FireEvil.json", name="FireEvil 0", position=[45, top + 1.8]),
        copy(H + "FireEvil.json", name="FireEvil 1", position=[51, top + 0.6]),
        copy(H + "FireBall.json", name="FireBall 0", position=[60.5, -0.4],
             set_fields={"SimplePathedMoving": {"waitTime": 0.9}}),
        hanging_monster("MonsterIV 0", 67),
        flame_jet("FlameJet 0", ground, 73, 2.5),
        flame_jet("FlameJet 1", ground, 77, 2),
    ]


def arena(ground):
    return [
        *alarm(90, ground.on_ground(90)[1], ["/Boss/Thrower", "/Boss/SpawnerPipe"]),
        copy(H + "SpawnerPipe.json", name="SpawnerPipe", position=[102, 4.8],
             set_fields={"AutoSpawn": {"maxItemsSpawned": 8, "TimeMin": 1.5, "TimeMax": 2.5}}),
        copy(B + "Thrower.json", name="Thrower", position=ground.on_ground(THROWER_X),
             set_fields={"BOSS_2": {"MinAttackTime": 1.6, "MaxAttackTime": 3}}),
    ]


def pickups(ground):
    spots = [("BulletPack", 6), ("Coin", 19), ("Coin", 20), ("HealthBone", 23),
             ("Coin", 33), ("Coin", 34), ("Coin", 35), ("BulletPack", 43), ("HealthBone", 55),
             ("Coin", 64), ("Coin", 65), ("BulletPack", 86), ("HealthBone", 96), ("BulletPack", 100)]
    return [pickup(kind, "%s %d" % (kind, i), ground.on_ground(x, 0.02))
            for i, (kind, x) in enumerate(spots)]


def build():
    ground = Ground(PROFILE, water_row=-1)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    return level_scene(SETTINGS, ground, platforms=[
        moving_platform("MovingPlank 0", 48.5, 0.5, [[0, 0], [4, 0]], speed=2)],
        groups=[
        ("Pickups", pickups(ground)),
        ("Hazards", approach(ground)),
        ("Boss", arena(ground)),
    ], screens_set=screens("World 2-2", "The sunken ruins", "Beat the stone thrower!",
        "No more stones! The cliffs are next."))


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 2-2.json"), build())
