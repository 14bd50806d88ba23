"""Writes content/scenes/World 1-4.json, the poisoned farm and its cave. Run it after changing
the layout:

    python3 tools/levels/world_1_4.py

Three stretches from left to right:
- the farm (x 0 to 106, the camera's right limit here until the cave): crops, the cow, a root
  and the tomato to spray; the scarecrow, a stall, the net thrower and the spraying man to
  shoot; the ghost that scares the sun;
- the cave (110 to 170) behind its entrance at 103: falling cones, the spider, a rock climbed
  by one stair (T) and left by another (G); its exit at 166 leads outside;
- the orchard (170 to 252): the striker, a lettuce and a root, the crop-spraying helicopters
  (shot from a platform as they pass), the barrier that waits for every task, the flag and
  the cloaked man.
"""

import os

from levelkit import (CONTENT, T, Ground, Settings, arc, box, comp, copy, level_scene, obj,
                      platform, sprite, tiled, write_json)

F = T + "farm/"
ENTRANCE_X, EXIT_X = 103, 166
FARM_RIGHT = 106             # the camera's right limit on the farm (the scene rule)
CAVE_LEFT, CAVE_RIGHT = 110, 170
LEVEL_RIGHT = 257.5
CAMERA_RIGHT = 252
FLAG_X = 240
CLOAK_X = 254
HELI_Y = 3.2                 # the helicopters' flight height (their box is 1.2 high)

FARM_LAYERS = [
    ("Sky", "farm_sky", [38.4, 11.2], 0.0, -100, 0, True),
    ("Clouds", "farm_smog", [38.4, 6], 2.4, -90, 0.004, True),
    ("Hills", "farm_fields", [38.4, 6], 3.4, -80, 0.012, False),
    ("Barns", "farm_barns", [38.4, 6], 3.3, -70, 0.026, False),
]

MUSIC = "MusicFarm"
LAYERS = FARM_LAYERS
ROCK_ART = "art/farm/cave_rock.svg"
FENCE_ART = "art/farm/fence.svg"
CRYSTAL_ART = "art/farm/cave_crystal.svg"

# Each task of the level: what it is, counted once it is done.
TASKS = [
    "corn", "lettuce", "cow", "root", "scarecrow", "stall", "net thrower", "tomato",
    "spraying man",                                         # the farm
    "striker", "lettuce 2", "root 2", "helicopter 1", "helicopter 2", "helicopter 3",
]

SETTINGS = Settings("World 1-4", level_no=4, next_level="World 1-5", timer=300, alarm=60,
                    checkpoints=[2, 49, 116, 156, 178],
                    camera_min=(-0.5, -4), camera_max=(CAMERA_RIGHT, 13),
                    music=MUSIC, layers=LAYERS, cures=True, tasks=len(TASKS))

PROFILE = [
    ("flat", 39),             # crops, cow, root, scarecrow
    ("pit", 3),               # the first pit
    ("flat", 44),             # the stall, the net thrower, the tomato, the spraying man
    ("gup", 4), ("flat", 4), ("gdown", 4),  # a small hill before the cave
    ("flat", 160),            # the cave's floor and the orchard
]


def at(ground, x, dy=0.0):
    return ground.on_ground(x, dy)


def marks(group, name, ground, left, right):
    return [obj(name + "Left", position=at(ground, left)),
            obj(name + "Right", position=at(ground, right))], \
        {"leftTransform": "/%s/%sLeft" % (group, name),
         "rightTransform": "/%s/%sRight" % (group, name)}


def walker(group, template, component, name, ground, x, left, right):
    m, fields = marks(group, name, ground, left, right)
    return m + [copy(F + template + ".json", name=name, position=at(ground, x),
                     set_fields={component: fields})]


def farm(ground):
    g = "Farm"
    cast = [copy(F + "InfectedCorn.json", name="Corn", position=at(ground, 8)),
            copy(F + "InfectedLettuce.json", name="Lettuce", position=at(ground, 11)),
            copy(F + "ToxicRoot.json", name="Root", position=at(ground, 26)),
            copy(F + "VeggieStall.json", name="Stall", position=at(ground, 46)),
            copy(T + "story/SprayingMan.json", name="SprayingMan", position=at(ground, 79))]
    cast += walker(g, "InfectedCow", "InfectedAnimal", "Cow", ground, 20, 17, 22)
    cast += walker(g, "ScareCrow", "ScareCrow", "Scarecrow", ground, 33, 31, 36)
    cast += walker(g, "NetThrower", "Level4Shooter", "NetThrower", ground, 58, 55, 62)
    cast += walker(g, "MutantTomato", "MutantVegitable", "Tomato", ground, 69, 67, 71)
    # The ghost shows up ahead when the hero passes 81, glides to him and is gone.
    cast += [obj("GhostStart", position=at(ground, 95)),
             copy(T + "story/Ghost.json", name="Ghost",
                  set_fields={"GhostController": {"startPoints": ["/Farm/GhostStart"]}}),
             copy(T + "story/GhostTrigger.json", name="GhostTrigger", position=at(ground, 81))]
    return cast


def sky():
    """The sun and the crows' spawner ride with the camera: the sun stays in the sky, the crows
    come in from the right of the view."""
    return [obj("SunPerch", position=[-6.5, 4.6], components=[
                comp("FollowObject", offset=[-6.2, 3.6])], children=[
                copy(F + "Sun.json", name="Sun")]),
            obj("CrowPerch", position=[12, 6.4], components=[
                comp("FollowObject", offset=[12, 3.4])], children=[
                copy(F + "CrowSpawner.json", name="Crows")])]


def cave_rock(name, x0, x1, y0, y1, order=3, solid=True, shade=0.5):
    c = [tiled(ROCK_ART, [x1 - x0, y1 - y0], [(x1 - x0) / 2, (y1 - y0) / 2],
               order=order, color=[shade, shade * 0.92, shade * 0.88, 1])]
    if solid:
        c.append(box([x1 - x0, y1 - y0]))
    return obj(name, layer="Ground" if solid else None,
               position=[(x0 + x1) / 2, (y0 + y1) / 2], components=c)


def cave(ground):
    y0 = at(ground, CAVE_LEFT)[1]
    doors = [
        copy(F + "CaveEntrance.json", name="CaveEntrance", position=at(ground, ENTRANCE_X),
             set_fields={"CaveEntrance": {
                 "outerPosition": at(ground, ENTRANCE_X - 2.5, 0.1) + [0],
                 "innerPosition": at(ground, CAVE_LEFT + 3, 0.1) + [0],
                 "exitCameraBoundX": FARM_RIGHT, "enteranceCameraBoundX": CAVE_RIGHT}}),
        copy(F + "CaveExit.json", name="CaveExit", position=at(ground, EXIT_X),
             set_fields={"CaveExit": {
                 "outerPosition": at(ground, CAVE_RIGHT + 4, 0.1) + [0],
                 "innerPosition": at(ground, EXIT_X - 2.5, 0.1) + [0],
                 "exitCameraBoundX": CAMERA_RIGHT, "enteranceCameraBoundX": CAVE_RIGHT}}),
    ]
    # Drawn in front of the sun and the far layers, behind everything that acts.
    rock = [cave_rock("Back", ENTRANCE_X + 0.6, CAVE_RIGHT + 0.5, -4.5, 14, order=-4, solid=False,
                      shade=0.2),
            cave_rock("Roof", ENTRANCE_X + 0.6, CAVE_RIGHT + 0.5, 9.2, 14, solid=False),
            cave_rock("Mouth", ENTRANCE_X + 0.4, ENTRANCE_X + 1.6, y0 + 2.6, 14, solid=False),
            cave_rock("LowRoof", 118, 137, 5.6, 9.4, solid=False),
            cave_rock("WallLeft", CAVE_LEFT - 2, CAVE_LEFT, -4.5, 14),
            cave_rock("WallRight", CAVE_RIGHT, CAVE_RIGHT + 0.5, -4.5, 14),
            # Climbed with the stair at 141 (T), left by the one at 152 (G).
            cave_rock("HighRock", 141.5, 147.5, -0.5, y0 + 5),
            cave_rock("LowRock", 147.5, 151.5, -0.5, y0 + 3)]
    hazards = [copy(F + "ConeRow.json", name="ConeRow", position=at(ground, 121)),
               copy(F + "SpiderInCave.json", name="SpiderInCave", position=at(ground, 133, 4.3)),
               copy(F + "Stair.json", name="StairUp", position=at(ground, 141)),
               copy(F + "Stair.json", name="StairDown", position=at(ground, 152.1)),
               copy(F + "ConeRow.json", name="ConeRow 2", position=at(ground, 157))]
    return rock + doors + hazards


def orchard(ground):
    g = "Orchard"
    cast = [copy(F + "InfectedLettuce.json", name="Lettuce", position=at(ground, 198)),
            copy(F + "ToxicRoot.json", name="Root", position=at(ground, 202)),
            # The helicopters fly between 212 and 232; the platform at 208 is where to shoot
            # them from, level with them.
            copy(F + "HelicopterHandler.json", name="Helicopters", position=[222, HELI_Y]),
            platform("ShootingDeck", 207.5, HELI_Y - 0.62),
            copy(T + "story/TaskBarrier.json", name="TaskBarrier", position=at(ground, 236)),
            copy(T + "level/FinishFlag.json", name="FinishFlag", position=at(ground, FLAG_X)),
            copy(F + "CloakManLevel4.json", name="CloakMan", position=at(ground, CLOAK_X))]
    cast += walker(g, "Striker", "Level4Shooter", "Striker", ground, 190, 186, 193)
    return cast


def coins(ground):
    spots = []
    spots += arc(ground, 3.5, 6.5, 4, 1.8)
    spots += arc(ground, 37.5, 43.5, 5, 2.6)                     # over the first pit
    spots += [at(ground, x, 0.9) for x in (50, 51, 52)]
    spots += arc(ground, 86, 97, 7, 1.6)                         # over the hill
    spots += [at(ground, x, 0.9) for x in (114, 115, 127, 128, 129)]
    spots += [[x, at(ground, x)[1] + 5.9] for x in (143, 144, 145, 146)]  # on the high rock
    spots += [at(ground, x, 0.9) for x in (160, 161, 162)]
    spots += [at(ground, x, 0.9) for x in (176, 177, 195, 196)]
    spots += [[x, HELI_Y + 0.4] for x in (206.5, 208.5)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups(ground):
    items = [("BulletPack", 14, 0), ("BulletPack", 48, 0), ("BulletPack", 181, 0),
             ("HealthBone", 65, 0.6), ("PointStar", 118, 1.2), ("PointStar", 150, 4.6)]
    return [copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                 position=at(ground, x, dy)) for n, (kind, x, dy) in enumerate(items)]


def decor(ground):
    out = []
    for i, x in enumerate((4, 16, 29, 52, 64, 84, 99, 175, 184, 205, 230, 246)):
        out.append(obj("Fence %d" % i, position=at(ground, x, -0.05), components=[
            sprite(FENCE_ART, order=-1)]))
    for i, x in enumerate((113, 131, 139, 158, 163)):
        out.append(obj("Crystal %d" % i, position=at(ground, x, -0.05), components=[
            sprite(CRYSTAL_ART, order=-1)]))
    return out


def build():
    ground = Ground(PROFILE)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    return level_scene(SETTINGS, ground, decor=decor(ground), groups=[
        ("Coins", coins(ground)),
        ("Pickups", pickups(ground)),
        ("Sky", sky()),
        ("Farm", farm(ground)),
        ("Cave", cave(ground)),
        ("Orchard", orchard(ground)),
    ])


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-4.json"), build())
