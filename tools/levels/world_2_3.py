"""Writes content/scenes/World 2-3.json, the storm cliffs: the last arena of world 2, where
the flyer (`BOSS_3`) circles its perches. Run it after changing the layout:

    python3 tools/levels/world_2_3.py

The approach: a fire ball's pit, a monster hanging over the path, a climb to a cliff with a
flame jet, a deep chasm crossed on a moving plank, the way down, and flame spirits let in by
their gate with a seed launcher behind them. Past the checkpoint the flyer drifts between its
perches from the start; the alarm sets it diving at the hero and starts the pipe, which drops
coins and fire balls. Each dive is the moment to shoot it (or to land on it from the moving
plank); every hit sends it back to a perch. A supply drop where the hero makes his stand puts
down bullet packs during the fight. It is the last level of world 2 yet not marked so: a
continue still starts at its checkpoint, and its next-level button leads home.
"""

import os

from arena_kit import (B, H, alarm, flame_jet, hanging_monster, layers, moving_platform, pickup,
                       screens)
from levelkit import CONTENT, T, Ground, Settings, clip, comp, copy, level_scene, obj, write_json

SETTINGS = Settings("World 2-3", level_no=3, next_level="MainMenu", timer=150,
                    checkpoints=[2, 74], camera_min=(-0.5, -4), camera_max=(114.5, 12),
                    music="MusicArenaCliffs", layers=layers("cliffs"))
LEVEL_RIGHT = 114.5

PROFILE = [
    ("flat", 14),   # the start
    ("pit", 2),     # a fire ball leaps out of this one
    ("flat", 8),    # the hanging monster
    ("gup", 6), ("flat", 10),  # up the cliff to its flame
    ("pit", 7),     # the chasm and its plank
    ("flat", 4), ("gdown", 6),
    ("flat", 16),   # flame spirits behind their gate, a seed launcher at the far end
    ("flat", 42),   # checkpoint, alarm, the flyer's ledge
]
PERCHES = [(86, 4.8), (90, 5.6), (94, 5.0), (98, 5.6)]


def approach(ground):
    return [
        copy(H + "FireBall.json", name="FireBall 0", position=[14.5, -0.4]),
        hanging_monster("MonsterIV 0", 20),
        flame_jet("FlameJet 0", ground, 33, 2),
        copy(H + "MonsterGate.json", name="MonsterGate 0", position=ground.on_ground(58),
             set_fields={"MonsterTriggerHelper": {
                 "Monsters": ["/Hazards/FireEvil 0", "/Hazards/FireEvil 1"]}}),
        copy(H + "FireEvil.json", name="FireEvil 0", position=[69, 2.3]),
        copy(H + "FireEvil.json", name="FireEvil 1", position=[74, 1.1]),
        copy(H + "SeedLauncher.json", name="SeedLauncher 0", position=[72, 1.37],
             set_fields={"PathedProjectileSpawner": {"fireRate": 3}}),
    ]


def arena(ground):
    perches = obj("Perches", children=[
        obj("Perch %d" % i, position=[x, y]) for i, (x, y) in enumerate(PERCHES)])
    return [
        perches,
        *alarm(78, ground.on_ground(78)[1],
              ["/Boss/Flyer", "/Boss/SpawnerPipe", "/Boss/SupplyDrop"]),
        # A few bullet packs dropped early in the fight, where the hero makes his stand (all
        # of them down before the flyer can fall, so none lands once the level is won).
        obj("SupplyDrop", position=ground.on_ground(79.5, 0.02), components=[
            comp("AutoSpawn", SpawnObjects=[T + "pickups/BulletPack.json"], maxItemsSpawned=5,
                 autoSpawn=False, TimeMin=1.5, TimeMax=2.5, spawnSound=clip("SpawnPop"),
                 spawnSoundVolume=0.4)]),
        copy(H + "SpawnerPipe.json", name="SpawnerPipe", position=[104, 4.8],
             set_fields={"AutoSpawn": {"maxItemsSpawned": 8, "TimeMin": 1.5, "TimeMax": 3}}),
        copy(B + "Flyer.json", name="Flyer", position=[92, 5.2], set_fields={"BOSS_3": {
            "PointBackUps": ["/Boss/Perches/Perch %d" % i for i in range(len(PERCHES))],
            "attackMin": 1.2, "attackMax": 2.4, "speedAttack": 6, "damagePerHit": 25}}),
    ]


def pickups(ground):
    spots = [("BulletPack", 6), ("Coin", 18), ("Coin", 19), ("HealthBone", 23),
             ("Coin", 31), ("Coin", 32), ("BulletPack", 35), ("BulletPack", 48), ("BulletPack", 53), ("HealthBone", 56),
             ("BulletPack", 60), ("Coin", 64), ("Coin", 65), ("HealthBone", 70),
             ("BulletPack", 75), ("BulletPack", 77), ("HealthBone", 80), ("BulletPack", 82)]
    return [pickup(kind, "%s %d" % (kind, i), ground.on_ground(x, 0.02))
            for i, (kind, x) in enumerate(spots)]


def build():
    ground = Ground(PROFILE, water_row=-1)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    top = ground.on_ground(34)[1]
    return level_scene(SETTINGS, ground, platforms=[
        moving_platform("MovingPlank 0", 41.5, top, [[0, 0], [4, 0]], speed=2),
        moving_platform("MovingPlank 1", 100, 2.4, [[0, 0], [8, 0]], speed=1.8, wait=1)],
        groups=[
        ("Pickups", pickups(ground)),
        ("Hazards", approach(ground)),
        ("Boss", arena(ground)),
    ], screens_set=screens("World 2-3", "The storm cliffs", "Beat the flyer!",
        "The skies are clear. World 2 is won!"))


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 2-3.json"), build())
