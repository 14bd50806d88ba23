"""Writes content/scenes/World 1-3.json, the polluted river at the edge of town. Run it after
changing the layout:

    python3 tools/levels/world_1_3.py

Here litter is picked up by shooting it, Pysanto's minions patrol the banks (they go back to
their posts when the player continues), and the river is crossed by a ferry boat. The level
ends at the old tree: the flag makes the tree speak, the spider comes down on its thread and
thanks the hero, and the cloaked man walks in laughing before the finish panel.
"""

import os

from levelkit import (CONTENT, T, Ground, Settings, arc, comp, copy, level_scene, obj,
                      platform, sprite, start_and_finish, write_json)
from levelkit.level import CURE_EFFECTS, count_copies

STORY = T + "story/"
WALKERS = T + "enemies/walkers/"
MINION = T + "enemies/sprayers/SprayerMinion.json"
ART = "art/river/"

RIVER_LAYERS = [("Sky", "river/sky", [38.4, 11.2], 0.0, -100, 0, True),
                ("Smog", "river/smog", [38.4, 6], 2.6, -90, 0.004, True),
                ("Town", "river/town_far", [38.4, 6], 3.4, -80, 0.012, False),
                ("Bank", "river/bank_near", [38.4, 6], 3.3, -70, 0.026, False)]

SETTINGS = Settings("World 1-3", level_no=3, next_level="World 1-4", timer=150,
                    checkpoints=[2, 58, 107, 170],
                    camera_min=(-0.5, -4), camera_max=(217, 13),
                    music="MusicRiverTown", layers=RIVER_LAYERS)
LEVEL_RIGHT = 217.5

PROFILE = [
    ("flat", 22),   # the start: a sign, a can to shoot, the bin, a sludge
    ("gup", 4), ("flat", 6), ("gdown", 4),
    ("flat", 16),   # spikes, a chime, the first cage
    ("pit", 3),
    ("flat", 24),   # second checkpoint, the first minion, a bottle
    ("up", 1), ("flat", 8), ("down", 1),  # the snapping trap on a step
    ("flat", 3),
    ("pit", 12),    # the river and its ferry
    ("flat", 30),   # third checkpoint, a smelly spot, the beetle, the downdraft, a bag
    ("gup", 2), ("flat", 14), ("gdown", 2),  # the second cage and the second minion
    ("flat", 8),    # a snail
    ("pit", 2),
    ("flat", 56),   # spikes, fourth checkpoint, hearts, the last can, the flag and the tree
]

RIVER = (92, 103)   # its first and last column
FLAG_X = 188
ENDING_X = 192      # the tree; the spider hangs 1.1 to its right
CLOAK_X = 203
MINION_LIFT = 0.71  # a minion's pivot is its middle


def coins(ground):
    spots = []
    spots += arc(ground, 5, 9, 4, 2.0)
    spots += [ground.on_ground(x, 0.9) for x in (23, 24, 25)]
    spots += [ground.on_ground(x, 0.9) for x in (27, 28, 29, 30)]
    spots += arc(ground, 37, 40, 4, 2.2)                   # over the spikes
    spots += arc(ground, 51, 56, 4, 2.6)                   # over the first pit
    spots += [ground.on_ground(x, 0.9) for x in (81, 82, 84, 85)]
    spots += [[x, 1.6] for x in (96, 97.5, 99)]            # over the river, on the ferry's way
    spots += [ground.on_ground(x, 0.9) for x in (125, 126, 127)]  # under the downdraft
    spots += [ground.on_ground(x, 0.9) for x in (143, 144)]
    spots += [[x, 5.3] for x in (143.5, 144.5, 145.5)]  # on the ledge over the second minion
    spots += arc(ground, 158.5, 163.5, 4, 2.4)             # over the second pit
    spots += [ground.on_ground(x, 0.9) for x in (174, 175, 176, 184, 185, 186)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups(ground):
    items = [("BulletPack", 3, 0), ("BulletPack", 60, 0), ("BulletPack", 110, 0),
             ("BulletPack", 137, 0), ("HealthBone", 88.8, 0.6), ("HealthBone", 153, 0.6),
             ("ShieldLeaf", 130, 1.6)]
    out = []
    for n, (kind, x, dy) in enumerate(items):
        out.append(copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                        position=ground.on_ground(x, dy)))
    for i, p in enumerate(arc(ground, 177, 182, 4, 2.4, base_dy=1.0)):
        out.append(copy(T + "pickups/PointStar.json", name="PointStar %d" % i, position=p))
    return out


def litter(ground):
    """The pieces to shoot and the bin they fly to."""
    pieces = [("LitterCan", 12), ("LitterBottle", 77), ("LitterBag", 132),
              ("LitterCan", 179.5)]
    out = [copy(STORY + "%s.json" % kind, name="%s %d" % (kind, i),
                position=ground.on_ground(x)) for i, (kind, x) in enumerate(pieces)]
    out.append(copy(STORY + "TrashBin.json", name="TrashBin", position=ground.on_ground(16)))
    return out


def cages(ground):
    """Raised on a low plinth, so a shot from a standing hero breaks them; the birds drop to
    the ground in front of it."""
    out = []
    for i, x in enumerate((47, 140)):
        floor = ground.surface(x)
        out.append(obj("CageStand %d" % i, position=[x, round(floor - 0.02, 3)],
                       components=[sprite("art/story/cage_stand.svg", order=3)]))
        out.append(copy(STORY + "Cage.json", name="Cage %d" % i,
                        position=[x, round(floor + 0.25, 3)],
                        set_fields={"cage": {"afterPositionY": [floor, floor]}}))
    return out


def enemies(ground):
    out = [copy(WALKERS + "Sludge.json", name="Sludge", position=ground.on_ground(19)),
           copy(WALKERS + "Beetle.json", name="Beetle", position=ground.on_ground(121)),
           copy(WALKERS + "Snail.json", name="Snail", position=ground.on_ground(156))]
    markers = []
    for name, x, left, right in (("Minion A", 71, 63, 74), ("Minion B", 147, 141, 149)):
        y = ground.surface(x) + MINION_LIFT
        markers += [obj(name + " Left", position=[left, y]),
                    obj(name + " Right", position=[right, y])]
        out.append(copy(MINION, name=name, position=[x, round(y, 3)], set_fields={
            "AttackingEnemy": {"leftWall": "/Enemies/Markers/%s Left" % name,
                               "rightWall": "/Enemies/Markers/%s Right" % name,
                               "helperPanel": "/LevelScreens/Canvas/Help"}}))
    return [obj("Markers", children=markers)] + out


def hazards(ground):
    on = ground.on_ground
    return [copy(STORY + "Spikes.json", name="Spikes 0", position=on(38)),
            copy(STORY + "Spikes.json", name="Spikes 1", position=on(39)),
            copy(STORY + "Trap.json", name="Trap 0", position=on(83)),
            copy(STORY + "Spikes.json", name="Spikes 2", position=on(165)),
            copy(STORY + "Trap.json", name="Trap 1", position=on(183))]


def ferry():
    """The boat swings across the river: docked a moment at each bank, slow at the ends. The
    hero stands on a one-way deck level with the banks; the boat's own trigger carries him."""
    x0, x1 = RIVER[0] - 0.5, RIVER[1] + 0.5
    half_hull = 1.3
    centre = (x0 + x1) / 2
    reach = (x1 - x0) / 2 - half_hull
    return obj("Ferry", position=[centre, -0.1], components=[
        comp("OscillatePlatforms", amplitude=round(reach, 3), frequency=0.1,
             horizontalOscillation=True)], children=[
        obj("Deck", tag="Through", layer="Through", position=[0, 0.57], components=[
            comp("EdgeCollider2D", points=[[-1.2, 0], [1.2, 0]])]),
        copy(STORY + "Boat.json", name="Boat")])


def props(ground):
    on = ground.on_ground
    return [copy(STORY + "Sign.json", name="Sign", position=on(7)),
            copy(STORY + "SoundTrigger.json", name="Chime", position=on(42)),
            copy(STORY + "MusicTrigger.json", name="MusicTrigger", position=on(86),
                 set_fields={"IndividualSound": {"leftMusic": "audio/MusicRiverTown.ogg",
                                                 "rightMusic": "audio/MusicRiverFerry.ogg"}}),
            copy(STORY + "MusicTrigger.json", name="MusicTrigger Back", position=on(106),
                 set_fields={"IndividualSound": {"leftMusic": "audio/MusicRiverFerry.ogg",
                                                 "rightMusic": "audio/MusicRiverTown.ogg"}}),
            ferry(),
            copy(STORY + "SmellySpot.json", name="SmellySpot", position=on(112)),
            # The hero's cross face as he first sees one of Pysanto's sprayers at work.
            copy(T + "enemies/sprayers/EmojiZone.json", name="EmojiZone", position=on(58)),
            copy(STORY + "Downdraft.json", name="Downdraft", position=on(126)),
            copy(STORY + "Hearts.json", name="Hearts", position=on(174)),
            copy(STORY + "Sign.json", name="Sign 1", position=on(186))]


def decor(ground):
    out = []
    for i, x in enumerate((10, 31, 44, 66, 84, 110, 118, 139, 152, 168, 200, 212)):
        out.append(obj("Reed %d" % i, position=ground.on_ground(x, -0.05), components=[
            sprite(ART + "reeds.svg", order=-1)]))
    for i, x in enumerate((27, 75, 134, 163)):
        out.append(obj("Drum %d" % i, position=ground.on_ground(x, -0.03), components=[
            sprite(ART + "barrel.svg", order=-1)]))
    for i, x in enumerate((90, 105)):
        out.append(obj("Jetty %d" % i, position=ground.on_ground(x, -0.05), components=[
            sprite(ART + "jetty_post.svg", order=-1)]))
    return out


def story(ground):
    return [
        copy(T + "level/FinishFlag.json", name="FinishFlag", position=ground.on_ground(FLAG_X)),
        copy(STORY + "SpiderEnding.json", name="SpiderEnding",
             position=ground.on_ground(ENDING_X)),
        copy(STORY + "CloakManAppearsAgain.json", name="CloakManAppearsAgain",
             position=ground.on_ground(CLOAK_X)),
    ]


# The banks of a dirty river: the park's tiles, dulled towards olive and grey.
GROUND_TINT = [0.76, 0.8, 0.64, 1]


def tint_ground(scene):
    """Colours every tile renderer under "Level/Ground"."""
    level = next(o for o in scene["objects"] if o["name"] == "Level")
    tiles = next(o for o in level["children"] if o["name"] == "Ground")
    for tile in tiles["children"]:
        for c in tile.get("components", []):
            if c["type"] in ("SpriteRenderer", "TiledSpriteRenderer"):
                c["fields"]["color"] = GROUND_TINT


def build():
    ground = Ground(PROFILE)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    assert ground.surface(RIVER[0]) is None and ground.surface(RIVER[1]) is None
    groups = [
        ("Coins", coins(ground)),
        ("Pickups", pickups(ground)),
        ("Hazards", hazards(ground)),
        ("Enemies", enemies(ground)),
        ("Litter", litter(ground)),
        ("Cages", cages(ground)),
        ("Props", props(ground)),
        ("Story", story(ground)),
    ]
    scene = level_scene(SETTINGS, ground, platforms=[platform("Ledge 142", 144.5, 4.4)],
                        decor=decor(ground), groups=groups, screens_set=start_and_finish(
                            "The river town", "Shoot the litter into the bin and free the caged "
                            "birds: {n} tasks, then the flag!",
                            "The birds are free. But that cloaked man again... who is he?"))
    tint_ground(scene)
    # The tasks here: every piece of litter shot and every cage broken.
    placed = [o for name, group in groups for o in group]
    tasks = sum(count_copies(placed, STORY + n + ".json")
                for n in ("LitterCan", "LitterBottle", "LitterBag", "Cage"))
    gm = scene["objects"][0]["components"][0]["fields"]
    gm["trashToCollect"] = tasks
    assert CURE_EFFECTS not in [o["name"] for o in scene["objects"]]
    return scene


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-3.json"), build())
