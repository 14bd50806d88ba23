"""Writes content/scenes/World 1-4.json, the poisoned farm and its cave. Run it after changing
the layout:

    python3 tools/levels/world_1_4.py

Three stretches from left to right:
- the farm (x 0 to 106, the camera's right limit here until the cave): crops, the cow, a root
  and the tomato to spray; the scarecrow, a stall, the net thrower and the spraying man to
  shoot; the ghost that scares the sun;
- the cave (110 to 230) behind its entrance at 103: falling cones, two spiders, a rock climbed
  by one stair (T) and left by another (G), a toxic pool, a second rock to climb; its exit at
  226 leads outside;
- the orchard (230 to 372): a second cow, scarecrow, tomato and net thrower, the striker, a
  lettuce and a root, the crop-spraying helicopters (shot from a deck as they pass), the
  barrier that waits for every task, the flag and the cloaked man.
"""

import os

from levelkit import (CONTENT, T, Ground, Settings, arc, box, comp, copy, level_scene, obj,
                      platform, sprite, start_and_finish, tiled, write_json)

F = T + "farm/"
ENTRANCE_X, EXIT_X = 103, 226
FARM_RIGHT = 106             # the camera's right limit on the farm (the scene rule)
CAVE_LEFT, CAVE_RIGHT = 110, 230
LEVEL_RIGHT = 377.5
CAMERA_RIGHT = 372
FLAG_X = 360
CLOAK_X = 374
HELI_X = 342                 # the launcher: the helicopters fly 10 units either side
HELI_Y = 3.2                 # their flight height (their box is 1.2 high)

FARM_LAYERS = [
    ("Sky", "farm_sky", [38.4, 11.2], 0.0, -100, 0, True),
    ("Clouds", "farm_smog", [38.4, 6], 2.4, -90, 0.004, True),
    ("Hills", "farm_fields", [38.4, 6], 3.4, -80, 0.012, False),
    ("Barns", "farm_barns", [38.4, 6], 3.3, -70, 0.026, False),
]
MUSIC = "MusicFarm"
ROCK_ART = "art/farm/cave_rock.svg"
FENCE_ART = "art/farm/fence.svg"
CRYSTAL_ART = "art/farm/cave_crystal.svg"

# Each task of the level, counted once it is done; the barrier before the flag waits for all.
TASKS = [
    "corn", "lettuce", "cow", "root", "scarecrow", "stall", "net thrower", "tomato",
    "spraying man",                                                       # the farm
    "cow 2", "scarecrow 2", "tomato 2", "net thrower 2", "striker", "lettuce 2", "root 2",
    "helicopter 1", "helicopter 2", "helicopter 3",                       # the orchard
]

SETTINGS = Settings("World 1-4", level_no=4, next_level="World 1-5", timer=300, alarm=60,
                    checkpoints=[2, 49, 116, 156, 200, 238, 296],
                    camera_min=(-0.5, -4), camera_max=(CAMERA_RIGHT, 13),
                    music=MUSIC, layers=FARM_LAYERS, cures=True, tasks=len(TASKS))

PROFILE = [
    ("flat", 39),             # crops, cow, root, scarecrow
    ("pit", 3),               # the first pit
    ("flat", 44),             # the stall, the net thrower, the tomato, the spraying man
    ("gup", 4), ("flat", 4), ("gdown", 4),  # a small hill before the cave
    ("flat", 68),             # the cave: cones, the spider, the two rocks and their stairs
    ("pit", 3),               # the cave's toxic pool
    ("flat", 96),             # the second spider, the climbing rock, the exit, the orchard
    ("pit", 3),               # the orchard's pit
    ("flat", 110),            # the tomato, the guards, the helicopters, the flag
]


def at(ground, x, dy=0.0):
    return ground.on_ground(x, dy)


def walker(group, template, component, name, ground, x, left, right):
    """A walker and its two marks, objects of the level (not children: they stay put)."""
    return [obj(name + "Left", position=at(ground, left)),
            obj(name + "Right", position=at(ground, right)),
            copy(F + template + ".json", name=name, position=at(ground, x), set_fields={
                component: {"leftTransform": "/%s/%sLeft" % (group, name),
                            "rightTransform": "/%s/%sRight" % (group, name)}})]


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
    return cast


def ghost(ground):
    """The ghost shows up ahead of the hero twice (when he passes 81 and 316), glides to him
    and is gone; the sun is shocked, then laughs."""
    return [obj("GhostStart 1", position=at(ground, 95)),
            obj("GhostStart 2", position=at(ground, 330)),
            copy(T + "story/Ghost.json", name="Ghost", set_fields={"GhostController": {
                "startPoints": ["/Ghost/GhostStart 1", "/Ghost/GhostStart 2"]}}),
            copy(T + "story/GhostTrigger.json", name="GhostTrigger 1", position=at(ground, 81)),
            copy(T + "story/GhostTrigger.json", name="GhostTrigger 2", position=at(ground, 316))]


def sky():
    """The sun and the crows' spawner ride with the camera: the sun stays in the sky, the crows
    come in from the right of the view."""
    return [obj("SunPerch", position=[-6.5, 4.6], components=[
                comp("FollowObject", offset=[-6.2, 3.6])], children=[
                copy(F + "Sun.json", name="Sun")]),
            obj("CrowPerch", position=[12, 6.4], components=[
                comp("FollowObject", offset=[12, 3.4])], children=[
                copy(F + "CrowSpawner.json", name="Crows")])]


def cave_rock(name, x0, x1, y0, y1, order=3, solid=True, shade=0.5, drawn_from=None):
    """Rock from (x0, y0) to (x1, y1), solid on "Ground" or only drawn; drawn from
    `drawn_from` up when given (a rock standing on the ground shows from the grass up). Behind
    the picture lies its twin shifted half a tile, so the renderer's hairlines between repeats
    show rock, not the sky."""
    low = y0 if drawn_from is None else drawn_from
    size = [x1 - x0, y1 - low]
    tiles = [size[0] / 2, size[1] / 2]
    colour = [shade, shade * 0.92, shade * 0.88, 1]
    look = [obj("Look", position=[0, (low - y0) / 2], components=[
                tiled(ROCK_ART, size, tiles, order=order, color=colour)]),
            obj("Twin", position=[0, (low - y0) / 2], components=[
                comp("TiledSpriteRenderer", sprite=ROCK_ART, size=size, tiling=tiles,
                     textureOffset=[0.5, 0.5], sortingOrder=order - 1, color=colour)])]
    return obj(name, layer="Ground" if solid else None,
               position=[(x0 + x1) / 2, (y0 + y1) / 2],
               components=[box([x1 - x0, y1 - y0])] if solid else None, children=look)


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
    floor = y0 - 0.1  # rocks on the ground show from just under the grass
    # The back wall stops at the grass: the dirt's hairlines must show the sky behind, as
    # everywhere else, not the dark wall.
    rock = [cave_rock("Back", ENTRANCE_X + 0.6, CAVE_RIGHT + 0.5, floor, 14, order=-3, solid=False,
                      shade=0.2),
            cave_rock("Roof", ENTRANCE_X + 0.6, CAVE_RIGHT + 0.5, 9.2, 14, solid=False),
            cave_rock("Mouth", ENTRANCE_X + 0.4, ENTRANCE_X + 1.6, y0 + 2.6, 14, solid=False),
            cave_rock("LowRoof", 118, 137, 5.6, 9.4, solid=False),
            cave_rock("LowRoof 2", 155, 181, 5.6, 9.4, solid=False),
            cave_rock("LowRoof 3", 203, 213, 5.6, 9.4, solid=False),
            cave_rock("WallLeft", CAVE_LEFT - 2, CAVE_LEFT, -4.5, 14, drawn_from=floor),
            cave_rock("WallRight", CAVE_RIGHT, CAVE_RIGHT + 0.5, -4.5, 14, drawn_from=floor),
            # Climbed with the stair at 141 (T), left by the one at 152 (G).
            cave_rock("HighRock", 141.5, 147.5, -0.5, y0 + 5, drawn_from=floor),
            cave_rock("LowRock", 147.5, 151.5, -0.5, y0 + 3, drawn_from=floor),
            # Climbed with the stair at 186, left by a drop.
            cave_rock("ClimbRock", 186.5, 196, -0.5, y0 + 4, drawn_from=floor)]
    hazards = [copy(F + "ConeRow.json", name="ConeRow", position=at(ground, 121)),
               copy(F + "SpiderInCave.json", name="SpiderInCave", position=at(ground, 133, 4.3)),
               copy(F + "Stair.json", name="StairUp", position=at(ground, 141)),
               copy(F + "Stair.json", name="StairDown", position=at(ground, 152.1)),
               copy(F + "ConeRow.json", name="ConeRow 2", position=at(ground, 157)),
               copy(F + "SpiderInCave.json", name="SpiderInCave 2",
                    position=at(ground, 176, 4.3)),
               copy(F + "Stair.json", name="StairClimb", position=at(ground, 186)),
               copy(F + "ConeRow.json", name="ConeRow 3", position=at(ground, 205))]
    return rock + doors + hazards


def orchard(ground):
    g = "Orchard"
    cast = [copy(F + "InfectedLettuce.json", name="Lettuce", position=at(ground, 318)),
            copy(F + "ToxicRoot.json", name="Root", position=at(ground, 322)),
            copy(F + "HelicopterHandler.json", name="Helicopters", position=[HELI_X, HELI_Y]),
            # Where to shoot the helicopters from: level with them, clear of their flight.
            platform("ShootingDeck", HELI_X - 14.5, HELI_Y - 0.62),
            copy(T + "story/TaskBarrier.json", name="TaskBarrier", position=at(ground, 356)),
            copy(T + "level/FinishFlag.json", name="FinishFlag", position=at(ground, FLAG_X)),
            copy(F + "CloakManLevel4.json", name="CloakMan", position=at(ground, CLOAK_X))]
    cast += walker(g, "InfectedCow", "InfectedAnimal", "Cow", ground, 249, 246, 251)
    cast += walker(g, "ScareCrow", "ScareCrow", "Scarecrow", ground, 258, 256, 261)
    cast += walker(g, "MutantTomato", "MutantVegitable", "Tomato", ground, 275, 273, 277)
    cast += walker(g, "NetThrower", "Level4Shooter", "NetThrower", ground, 287, 284, 291)
    cast += walker(g, "Striker", "Level4Shooter", "Striker", ground, 310, 306, 313)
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
    spots += arc(ground, 164, 170, 4, 2.6)                       # over the cave's pool
    spots += [[x, at(ground, x)[1] + 4.9] for x in (189, 190, 191, 192, 193)]  # the climb
    spots += [at(ground, x, 0.9) for x in (215, 216, 217, 236, 237)]
    spots += arc(ground, 263.5, 269.5, 5, 2.6)                   # over the orchard's pit
    spots += [at(ground, x, 0.9) for x in (297, 298, 299, 315)]
    spots += [[x, HELI_Y + 0.4] for x in (HELI_X - 15.5, HELI_X - 13.5)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups(ground):
    items = [("BulletPack", 14, 0), ("BulletPack", 48, 0), ("BulletPack", 241, 0),
             ("BulletPack", 270, 0), ("BulletPack", 300, 0),
             ("HealthBone", 65, 0.6), ("PointStar", 118, 1.2), ("PointStar", 150, 4.6),
             ("PointStar", 194, 5.6)]
    return [copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                 position=at(ground, x, dy)) for n, (kind, x, dy) in enumerate(items)]


def decor(ground):
    out = []
    for i, x in enumerate((4, 16, 29, 52, 64, 84, 99, 235, 244, 262, 281, 304, 325, 350, 366)):
        out.append(obj("Fence %d" % i, position=at(ground, x, -0.05), components=[
            sprite(FENCE_ART, order=-1)]))
    for i, x in enumerate((113, 131, 139, 158, 163, 179, 199, 209, 221)):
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
        ("Ghost", ghost(ground)),
        ("Farm", farm(ground)),
        ("Cave", cave(ground)),
        ("Orchard", orchard(ground)),
    ], screens_set=start_and_finish(
        "The poisoned farm", "Cure the farm with your spray and stop its poisoners: {n} tasks, "
        "then the flag!", "The farm can breathe again. Where is that cloaked man going?"))


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-4.json"), build())
