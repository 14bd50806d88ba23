"""Writes content/scenes/World 1-2.json, the wood. Run it after changing the layout:

    python3 tools/levels/world_1_2.py

The second level teaches, then tests, what the park left out: the walking enemies (stomp the
sludge, shoot or strike the beetle, the crow that swoops once alerted, the snail that hides in
its shell), platforms that carry the hero over pits, the spray on a sick plant, a toxic bee, a
coughing child and a toxic pond, and the littering wolf, whose litter the hero must gather
before the barrier lets him pass. At its end the wolf flees into its cave and the hero follows.
"""

import os

from levelkit import (CONTENT, T, Ground, Settings, box, comp, copy, kinematic, level_scene,
                      obj, sprite, start_and_finish, write_json)
from levelkit.ground import ART as LEVEL_ART

S = T + "story/"
E = T + "enemies/walkers/"

WOOD_LAYERS = [("Sky", "wood_sky", [38.4, 11.2], 0.0, -100, 0, True),
               ("Canopy", "wood_canopy", [38.4, 6], 2.6, -90, 0.004, True),
               ("FarTrees", "wood_far", [38.4, 6], 3.6, -80, 0.012, False),
               ("NearTrees", "wood_near", [38.4, 6], 3.3, -70, 0.026, False)]

SETTINGS = Settings("World 1-2", level_no=2, next_level="WolfTrappedScene", timer=180,
                    # x of each checkpoint, in the order the hero meets them
                    checkpoints=[2, 41, 83, 142, 192],
                    camera_min=(-0.5, -4), camera_max=(233, 13), cures=True,
                    music="MusicWood", layers=WOOD_LAYERS)
LEVEL_RIGHT = 235.5

PROFILE = [
    ("flat", 16),   # the start: a sludge to stomp
    ("gup", 2), ("flat", 6), ("gdown", 2),  # a snail on a low hill
    ("flat", 10),   # the crow over the path
    ("pit", 3),     # a small pit
    ("flat", 14),   # second checkpoint, bullets, a beetle that spits
    ("pit", 7),     # the ferry: a platform that goes across
    ("flat", 12),   # another sludge
    ("up", 1), ("flat", 8), ("down", 1),  # the first sick plant on a step
    ("flat", 21),   # third checkpoint: the bee, the coughing child, the toxic pond, a plant
    ("pit", 10),    # two platforms that bob up and down
    ("flat", 14),   # a beetle and a crow together
    ("gup", 4), ("flat", 6), ("gdown", 4),  # a snail on the hill
    ("flat", 40),   # fourth checkpoint: the littering wolf's two runs, the bin
    ("pit", 3),
    ("flat", 52),   # the barrier, the last checkpoint, the wolf's flight to its cave
]

LITTER_WOLF_X = 146    # its first home is 12 ahead (the template's), the second 32
WOLF_FALL_X = 212
RUNNING_WOLF_X = 218
CAVE_X = 231


def coins(ground):
    from levelkit import arc
    spots = []
    spots += [ground.on_ground(x, 0.9) for x in (5, 6, 7)]
    spots += arc(ground, 35.2, 39.8, 4, 2.2)                     # over the small pit
    spots += [[x, 2.2] for x in (55, 56, 57, 58)]                # over the ferry
    spots += [ground.on_ground(x, 0.9) for x in (75, 76.2, 77.4)]
    spots += [[x, 3.6] for x in (105, 110)]                      # over the bobbing platforms
    spots += [ground.on_ground(x, 0.9) for x in (131, 132, 133, 134)]
    spots += [ground.on_ground(x, 0.9) for x in (196, 197, 198, 199)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups(ground):
    items = [("BulletPack", 43, 0), ("BulletPack", 114, 0), ("HealthBone", 86, 0.6),
             ("HealthBone", 145, 0.6), ("BulletPack", 194, 0)]
    out = [copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                position=ground.on_ground(x, dy)) for n, (kind, x, dy) in enumerate(items)]
    out.append(copy(T + "level/TreasureBlock.json", name="TreasureBlock 0", position=[67, 3.0]))
    return out


PERCHED = {"BirdAI": {"moveSpeed": 0}}


def enemies(ground):
    on = ground.on_ground
    return [
        copy(E + "Sludge.json", name="Sludge 0", position=on(12)),
        copy(E + "Snail.json", name="Snail 0", position=on(21)),
        # The crows wait on their perch until the hero walks under them.
        copy(E + "Crow.json", name="Crow 0", position=[31, 4.4], set_fields=PERCHED),
        copy(E + "Beetle.json", name="Beetle 0", position=on(50)),
        copy(E + "Sludge.json", name="Sludge 1", position=on(68)),
        copy(E + "Beetle.json", name="Beetle 1", position=on(122)),
        copy(E + "Crow.json", name="Crow 1", position=[117, 4.6], set_fields=PERCHED),
        copy(E + "Snail.json", name="Snail 1", position=on(134)),
        copy(E + "Sludge.json", name="Sludge 2", position=on(204)),
    ]


def walkway(top_y):
    """What the hero stands on: a one-way edge, tagged so he may jump up through it."""
    return obj("Top", tag="Through", layer="Through", position=[0, top_y], components=[
        comp("EdgeCollider2D", points=[[-1.5, 0], [1.5, 0]])])


def carrier(name, x, top, travel, speed=2.0):
    """A platform that carries what stands on it along `travel` and back. Its box (on a layer
    the hero's rays ignore) finds the riders; its rays are spaced closer than the hero is
    wide, so a rider is always found."""
    return obj(name, layer="Platform", position=[x, top - 0.2], components=[
        sprite(LEVEL_ART + "platform_oneway.svg", order=1), kinematic(),
        box([3, 0.4]),
        comp("PlatformController", passengerMask=["Player"], verticalRayCount=6,
             horizontalRayCount=3, localWaypoints=[[0, 0, 0], list(travel) + [0]],
             speed=speed, waitTime=0.6, easeAmount=1.5)], children=[walkway(0.2)])


def swing(name, x, top, amplitude, frequency):
    """A platform that swings from side to side and takes the hero along while he stands on
    it (in its trigger, on a layer his rays ignore)."""
    return obj(name, layer="Trigger", position=[x, top - 0.2], components=[
        sprite(LEVEL_ART + "platform_oneway.svg", order=1), kinematic(),
        box([2.8, 0.6], offset=[0, 0.5], trigger=True),
        comp("OscillatePlatforms", amplitude=amplitude, frequency=frequency, moveSpeed=0,
             horizontalOscillation=True)], children=[walkway(0.2)])


def platforms():
    return [carrier("Ferry 53", 54.5, 0.47, (4, 0)),     # across the pit and back
            carrier("Lift 105", 105, 0.6, (0, 1.6), speed=1.2),  # up and down in the next
            swing("Swing 110", 110, 1.4, 0.9, 0.3)]


def cures(ground):
    on = ground.on_ground
    return [copy(S + "SickPlant.json", name="SickPlant 0", position=on(77)),
            copy(S + "ToxicBee.json", name="ToxicBee 0", position=on(89, 1.0)),
            copy(S + "CoughingChild.json", name="CoughingChild 0", position=on(93)),
            copy(S + "ToxicPond.json", name="ToxicPond 0", position=on(97.5)),
            copy(S + "SickPlant.json", name="SickPlant 1", position=on(100.5))]


LYING_LITTER = [("LitterBottle", 153), ("LitterBag", 172)]
WOLF_RUNS = 2
TASKS = len(LYING_LITTER) + 2 * WOLF_RUNS  # each run drops two pieces


def litter(ground):
    on = ground.on_ground
    W = "/Litter/LitteringWolf/"
    x0 = LITTER_WOLF_X
    out = [
        # Its homes and marks are relative to it (the template brings the first pair): the
        # marks lie far behind the hero, so each run drops its first piece at his feet.
        copy(S + "LitteringWolf.json", name="LitteringWolf", position=on(x0),
             set_fields={"LitterController": {
                 "runPoints": [W + "Home 1", W + "Home 2"],
                 "litterPoints": [W + "Mark 1", W + "Mark 2"]}},
             children=[obj("Home 2", position=[32, 0]), obj("Mark 2", position=[10, 0])]),
        copy(S + "LitterTrigger.json", name="LitterTrigger 0", position=on(147)),
        copy(S + "LitterTrigger.json", name="LitterTrigger 1", position=on(166)),
        copy(S + "TrashBin.json", name="TrashBin", position=on(150)),
        copy(S + "TaskBarrier.json", name="TaskBarrier", position=on(188)),
    ]
    for i, (kind, x) in enumerate(LYING_LITTER):
        out.append(copy(S + "%s.json" % kind, name="Litter %d" % i, position=on(x)))
    return out


def decor(ground):
    out = []
    for i, x in enumerate((8, 27, 45, 63, 79, 115, 138, 160, 186, 200, 224)):
        kind = ("mushroom_red", "mushroom_brown")[i % 2]
        out.append(obj("Mushroom %d" % i, position=ground.on_ground(x, -0.05), components=[
            sprite("art/wood/%s.svg" % kind, order=-1)]))
    for i, x in enumerate((18.5, 49, 91, 128.5, 176, 214)):
        out.append(obj("Fern %d" % i, position=ground.on_ground(x, -0.05), components=[
            sprite("art/wood/fern.svg", order=-2)]))
    return out


def story(ground):
    on = ground.on_ground
    return [copy(S + "WolfFall.json", name="WolfFall", position=on(WOLF_FALL_X)),
            copy(S + "RunningWolf.json", name="RunningWolf", position=on(RUNNING_WOLF_X)),
            copy(S + "CaveEntrance.json", name="CaveEntrance", position=on(CAVE_X))]


def build():
    ground = Ground(PROFILE)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    return level_scene(SETTINGS, ground, platforms=platforms(), decor=decor(ground), groups=[
        ("Coins", coins(ground)),
        ("Pickups", pickups(ground)),
        ("Enemies", enemies(ground)),
        ("Cures", cures(ground)),
        ("Litter", litter(ground)),
        ("Story", story(ground)),
    ], tasks=TASKS, screens_set=start_and_finish(
        "The wood", "Cure the sick wood and bin the wolf's litter: {n} tasks, then on!"))


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-2.json"), build())
