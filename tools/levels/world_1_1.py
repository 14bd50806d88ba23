"""Writes content/scenes/World 1-1.json, the park level. Run it after changing the layout:

    python3 tools/levels/world_1_1.py

The ground is a run of segments (flat, slopes, pits) from left to right; the level kit turns
it into tiles, water and the collision outline. Everything else is placed here by x on that
ground.
"""

import os

from levelkit import (CONTENT, SCREENS, T, Ground, Settings, arc, copy, level_scene, obj,
                      platform, right_end_camera_x, screen_x, sprite, write_json)

SETTINGS = Settings("World 1-1", level_no=1, next_level="World 1-2", timer=120,
                    # x of each checkpoint, in the order the hero meets them
                    checkpoints=[2, 52, 114, 153],
                    camera_min=(-0.5, -4), camera_max=(214, 13), cures=True)
LEVEL_RIGHT = 217.5  # the right edge of the ground

PROFILE = [
    ("flat", 18),   # the start: coins in an arc teach the jump
    ("gup", 2), ("flat", 5), ("gup", 2), ("flat", 6), ("gdown", 4),
    ("flat", 20),   # one-way platforms, the second checkpoint
    ("pit", 3),     # the small pit
    ("flat", 40),   # blocks, the spring and its ledge, bullets and litter
    ("up", 1), ("flat", 10),  # the thorn bush on a step
    ("down", 1), ("flat", 12),  # third checkpoint, shield leaf
    ("gup", 4), ("flat", 4), ("gdown", 4), ("flat", 6),  # the speed sprout on a hill
    ("pit", 8),     # the wide pit with its stepping stone
    ("flat", 68),   # fourth checkpoint, point stars, the clearing with the flag
]

FLAG_X = 203
BUNNY_X = 207
WOLF_X = 217


def coins(ground):
    spots = []
    spots += arc(ground, 8, 12, 5, 2.2)                          # first jump
    spots += [ground.on_ground(x, 0.9) for x in (21, 22, 23)]   # up the hill
    spots += [ground.on_ground(x, 0.9) for x in (28, 29, 30, 31)]
    spots += [[x, 4.3] for x in (40, 41, 44, 45, 46, 49, 50)]   # over the platform row
    spots += arc(ground, 55.5, 60.5, 4, 2.4)                     # over the small pit
    spots += [[x, 6.1] for x in (67, 68, 69)]                    # above the brick row
    spots += [[x, 5.8] for x in (78, 79, 80, 81, 82, 83, 84)]    # the spring's ledge
    spots += [ground.on_ground(x, 0.9) for x in (125, 126, 127)]
    spots += arc(ground, 140, 145.5, 4, 2.6)                     # towards the stepping stone
    spots += [[x, 2.6 + 0.5 * (x == 147.5)] for x in (146.5, 147.5, 148.5)]
    spots += [ground.on_ground(x, 0.9) for x in (185, 186, 187, 188)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups(ground):
    items = [
        ("BulletPack", 86, 0), ("BulletPack", 112, 0),
        ("HealthBone", 112.5 + 2, 0.6), ("HealthBone", 180, 0.6),
        ("ShieldLeaf", 119, 1.6), ("SpeedSprout", 131, 1.8),
    ]
    out = []
    for n, (kind, x, dy) in enumerate(items):
        out.append(copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                        position=ground.on_ground(x, dy)))
    for i, p in enumerate(arc(ground, 163, 171, 5, 2.4, base_dy=1.0)):
        out.append(copy(T + "pickups/PointStar.json", name="PointStar %d" % i, position=p))
    out.append(copy(T + "pickups/PointStar.json", name="PointStar 5", position=[145.5, 4.2]))
    return out


def blocks():
    y = 3.0
    out = [copy(T + "level/TreasureBlock.json", name="TreasureBlock 0", position=[63, y])]
    for x in (67, 68, 69):
        out.append(copy(T + "level/BrickBlock.json", name="BrickBlock %d" % x,
                        position=[x, y]))
    out.append(copy(T + "level/TreasureBlock.json", name="TreasureBlock 1",
                    position=[168, 3.5]))
    return out


def platforms():
    return [platform("Platform 40", 40.5, 2.9), platform("Platform 45", 45, 3.7),
            platform("Platform 49", 49.5, 2.9),
            platform("Platform 68", 68, 5.3),
            platform("Ledge 78", 79.5, 5.0), platform("Ledge 82", 82.5, 5.0),
            platform("Stepping 145", 145.5, 1.6)]


def hazards(ground):
    return [copy(T + "level/ThornBush.json", name="ThornBush 0",
                 position=ground.on_ground(107)),
            copy(T + "level/ToxicPuddle.json", name="ToxicPuddle 0",
                 position=ground.on_ground(159)),
            copy(T + "level/ThornBush.json", name="ThornBush 1",
                 position=ground.on_ground(177))]


def litter(ground):
    return [copy(T + "level/Litter.json", name="Litter %d" % i, position=ground.on_ground(x))
            for i, x in enumerate((89, 92, 95, 98))]


# Each verb gets a first easy use before the second level tests it: a slow sludge on the
# hilltop to land on, one on the step of the thorn bush to shoot from the step's edge, one
# on the speed sprout's hill; two wilting flowers to spray back to health where he can stop.
SLUDGES = [("Sludge 0", 31.5), ("Sludge 1", 109), ("Sludge 2", 130)]
SICK_PLANTS = [("SickPlant 0", 139), ("SickPlant 1", 192)]


def enemies(ground):
    return [copy(T + "enemies/walkers/Sludge.json", name=name, position=ground.on_ground(x))
            for name, x in SLUDGES]


def cures(ground):
    return [copy(T + "story/SickPlant.json", name=name, position=ground.on_ground(x))
            for name, x in SICK_PLANTS]


def decor(ground):
    out = []
    for i, x in enumerate((5, 15, 34, 58.5 + 4, 88, 121, 156, 175, 211)):
        out.append(obj("Flower %d" % i, position=ground.on_ground(x, -0.05), components=[
            sprite("art/plants/plant_cured.svg", order=-1)]))
    return out


def story(ground):
    """The flag, and the bunny and the wolf who speak there once the view stands at its right
    end: their bubbles are placed over them on that view."""
    bubbles = "Canvas/Bubbles/"  # inside the screens copy
    end_cam = right_end_camera_x(SETTINGS)
    cast = [
        copy(T + "level/FinishFlag.json", name="FinishFlag", position=ground.on_ground(FLAG_X)),
        copy(T + "characters/Bunny.json", name="Bunny", position=ground.on_ground(BUNNY_X),
             set_fields={"Rabbit": {"dialogueBubble": SCREENS + "Bubbles/Bunny"}}),
        copy(T + "characters/Wolf.json", name="Wolf", position=ground.on_ground(WOLF_X),
             set_fields={"WolfGivingThreat": {"wolfBubble": SCREENS + "Bubbles/Wolf"}}),
    ]
    places = {
        bubbles + "Bunny:RectTransform": {
            "anchoredPosition": [screen_x(BUNNY_X + 2.3, end_cam), 330]},
        bubbles + "Wolf:RectTransform": {
            "anchoredPosition": [screen_x(BUNNY_X + 3.2, end_cam), 310]}}
    return cast, places


def build():
    # The pits' water lies a row down, and the hero sinks into it before it kills him.
    ground = Ground(PROFILE, water_row=-1, sink=0.8)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    cast, bubble_places = story(ground)
    return level_scene(SETTINGS, ground, platforms=platforms(), decor=decor(ground), groups=[
        ("Coins", coins(ground)),
        ("Pickups", pickups(ground)),
        ("Blocks", blocks()),
        ("Springs", [copy(T + "level/Spring.json", name="Spring 0",
                          position=ground.on_ground(75, -0.03))]),
        ("Hazards", hazards(ground)),
        ("Litter", litter(ground)),
        ("Enemies", enemies(ground)),
        ("Cures", cures(ground)),
        ("Story", cast),
    ], screens_set=bubble_places)


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-1.json"), build())
