"""Writes content/scenes/World 1-5.json, Pysanto's facility. Run it after changing the layout:

    python3 tools/levels/world_1_5.py

The facility is indoors: a steel floor at one height (the boss's walk is pinned to it), broken
by pits of toxic sludge, with crates, catwalks and one-way gantries above it. Six areas follow
each other from left to right, each with its own upper camera limit, switched by a trigger line
between two areas: the start, the manufacturing plant, the aerial section, the evil lair, the
office with the boss's room, and the end, where the hero walks out on his own and takes a bow.
"""

import os

from levelkit import (CONTENT, T, Settings, box, clip, comp, copy, level_scene, no_task_counter,
                      obj, particles, platform, rect, start_and_finish, text, tiled, write_json)

FT = T + "facility/"
FLOOR = -3.05          # the walkable top of the floor: the boss's feet when he walks
BOTTOM = FLOOR - 4     # the floor plates and pits reach down to here
LEVEL_LEFT = -2
LEVEL_RIGHT = 316
CAMERA_MIN = (LEVEL_LEFT, FLOOR - 1)

# Trigger lines between the areas: (the area before the line, x).
LINES = [("start", 40), ("ManufacturingPlant", 110), ("Arial", 176), ("EvilLair", 226),
         ("PysantoOffice", 262)]
# Upper camera limit (y) of each area, left to right: the gantries of the aerial section let
# the view rise furthest.
AREA_TOP = {"start": 7.5, "plant": 9, "arial": 11.5, "lair": 9, "office": 8, "end": 8}

# The boss's room, between its two walls; the gate drops behind the hero at GATE_X and the
# checkpoint inside it is where a beaten hero tries again.
ROOM_LEFT, ROOM_RIGHT = 238, 257
GATE_X = 234
BOSS_X = 252
LEDGE_X = 253.5
# 80 hits: the fight lasts through all three attacks (orbs, axes, then skulls dropped from
# above, while he cannot be hit) and is won in the next round of orbs.
BOSS_HEALTH = 160

# The last level of world 1: finishing it opens world 2 ("WorldReached"), its finish panel has
# no next button (home leads on), and a continue plays it again from the start.
SETTINGS = Settings("World 1-5", level_no=5, next_level="MainMenu", timer=300,
                    last_of_world=True,
                    checkpoints=[2, 46, 114, 179, 229, 236],
                    camera_min=CAMERA_MIN, camera_max=(LEVEL_RIGHT, 14), music="MusicFacility",
                    layers=[("Sky", "facility_back", [38.4, 11.2], 0.0, -100, 0, True),
                            ("Pipes", "facility_pipes", [38.4, 6], 2.6, -90, 0.006, True),
                            ("Tanks", "facility_tanks", [38.4, 6], FLOOR + 2.9, -80, 0.016,
                             False)])

# Pits of sludge: (left edge, right edge); the floor runs between them.
PITS = [(26, 29), (80, 83), (121, 149), (188, 191)]


class Floor:
    """The floor's height for placing things: everything stands at FLOOR."""

    def on_ground(self, x, dy=0.0):
        for a, b in PITS:
            if a < x < b:
                raise ValueError("nothing to stand on at x = %g" % x)
        return [x, round(FLOOR + dy, 3)]


GROUND = Floor()


def floor_runs():
    edges = [LEVEL_LEFT] + [e for p in PITS for e in p] + [LEVEL_RIGHT]
    return list(zip(edges[0::2], edges[1::2]))


def ground_objects():
    out = []
    for a, b in floor_runs():
        w = b - a
        out.append(obj("Floor %g" % a, position=[(a + b) / 2, FLOOR - 2], components=[
            tiled("art/facility/floor.svg", [w, 4], order=0)]))
        out.append(obj("Outline %g" % a, layer="Ground", components=[comp(
            "EdgeCollider2D", points=[[a, BOTTOM], [a, FLOOR], [b, FLOOR], [b, BOTTOM]])]))
    for a, b in PITS:
        w = b - a
        out.append(obj("Sludge %g" % a, position=[(a + b) / 2, FLOOR - 0.9], components=[
            tiled("art/level/toxic_water_top.svg", [w + 0.4, 1], order=-5),
            comp("WaterScrollingEffect", speed=0.15)]))
        out.append(obj("Deep %g" % a, position=[(a + b) / 2, FLOOR - 2.9], components=[
            tiled("art/level/toxic_water.svg", [w + 0.4, 3], order=-5)]))
        out.append(copy(T + "level/Kill Zone.json", name="Kill Zone",
                        position=[(a + b) / 2, FLOOR - 2.5],
                        set_fields={"BoxCollider2D": {"size": [w + 0.4, 3]}}))
        out.append(obj("PitFloor %g" % a, layer="Ground", components=[comp(
            "EdgeCollider2D", points=[[a, BOTTOM], [b, BOTTOM]])]))
    for name, x in (("WallLeft", LEVEL_LEFT), ("WallRight", LEVEL_RIGHT)):
        out.append(obj(name, layer="Ground", components=[
            comp("EdgeCollider2D", points=[[x, BOTTOM], [x, 30]])]))
    return out


def crate(name, x, width, height):
    """A solid steel crate standing on the floor, `height` tall."""
    return obj(name, layer="Ground", position=[x, FLOOR + height / 2], components=[
        tiled("art/level/block_stone.svg", [width, height], order=2), box([width, height])])


def gantries():
    """One-way gantries: over the plant's conveyor, and the aerial section's climb across the
    wide pit (up in steps of 1.5, then down again)."""
    out = [platform("Gantry 58", 58, FLOOR + 2.6), platform("Gantry 62.5", 62.5, FLOOR + 3.6)]
    steps = [(123.5, 1.4), (127.5, 2.8), (131.5, 4.2), (135.5, 5.4), (139.5, 4.2),
             (143.5, 2.8), (147, 1.4)]
    out += [platform("Gantry %g" % x, x, FLOOR + h) for x, h in steps]
    out += [platform("Gantry 200", 200, FLOOR + 2.6)]
    return out


def crates():
    return [crate("Crate 12", 12, 2, 1), crate("Crate 92", 92, 2, 1.5),
            crate("Crate 94", 94, 2, 2.5), crate("Crate 165", 165, 2, 1.5)]


def coins():
    spots = []
    spots += [[x, FLOOR + 1.9] for x in (11.5, 12.5)]
    spots += [[x, FLOOR + 0.9] for x in (16, 17, 18)]
    spots += [[x, FLOOR + 3.0] for x in (26.5, 27.5, 28.5)]          # over the first pit
    spots += [[x, FLOOR + 4.4] for x in (57, 58, 59, 61.5, 62.5, 63.5)]
    spots += [[x, FLOOR + 4.0] for x in (80.8, 81.5, 82.2)]
    spots += [[x, FLOOR + 3.6] for x in (93.5, 94.5)]
    spots += [[x, FLOOR + h + 1.0] for x, h in ((127.5, 2.8), (131.5, 4.2), (135.5, 5.4),
                                               (139.5, 4.2), (143.5, 2.8))]
    spots += [[x, FLOOR + 0.9] for x in (154, 155, 156, 157)]
    spots += [[x, FLOOR + 3.0] for x in (188.5, 189.5, 190.5)]
    spots += [[x, FLOOR + 3.4] for x in (199, 200, 201)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


def pickups():
    items = [("BulletPack", 33, 0), ("BulletPack", 104, 0), ("HealthBone", 116, 0.6),
             ("BulletPack", 170, 0), ("HealthBone", 222, 0.6), ("BulletPack", 231, 0),
             ("ShieldLeaf", 160, 0.6),
             # in the boss's room, for the run under his skulls
             ("HealthBone", 243.5, 0.6), ("HealthBone", 251.5, 0.6)]
    out = [copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                position=GROUND.on_ground(x, dy)) for n, (kind, x, dy) in enumerate(items)]
    out += [copy(T + "pickups/PointStar.json", name="PointStar %d" % i,
                 position=[x, FLOOR + 6.6]) for i, x in enumerate((134.8, 136.2))]
    return out


MINION_Y = FLOOR + 0.71


def minion(name, x, left, right):
    return [obj(name + " Left", position=[left, MINION_Y]),
            obj(name + " Right", position=[right, MINION_Y]),
            copy(T + "enemies/sprayers/SprayerMinion.json", name=name, position=[x, MINION_Y],
                 set_fields={"AttackingEnemy": {"leftWall": "/Enemies/%s Left" % name,
                                                "rightWall": "/Enemies/%s Right" % name}})]


def enemies():
    out = [copy(T + "enemies/walkers/Sludge.json", name="Sludge 20",
                position=GROUND.on_ground(20)),
           copy(T + "enemies/walkers/Beetle.json", name="Beetle 88",
                position=GROUND.on_ground(88)),
           copy(T + "enemies/walkers/Sludge.json", name="Sludge 158",
                position=GROUND.on_ground(158))]
    out += minion("Minion 74", 74, 69, 78)
    out += minion("Minion 196", 200, 196, 205)
    out += minion("Minion 214", 216, 212, 220)
    return out


def machines():
    """The weed mixers to shoot down and the snakes that strike at a passing hero."""
    out = [copy(FT + "WeedMixer.json", name="WeedMixer %g" % x, position=GROUND.on_ground(x))
           for x in (52, 99, 208)]
    out += [copy(FT + "Snake.json", name="Snake %g" % x, position=GROUND.on_ground(x))
            for x in (106, 153, 183)]
    return out


def areas():
    top = AREA_TOP
    limits = obj("LevelLimits", components=[comp(
        "LevelLimits",
        startLimitsMax=[LEVEL_RIGHT, top["start"]], startLimitsMin=list(CAMERA_MIN),
        ManufacturingPlantLimitsMin=[40, CAMERA_MIN[1]],
        ManufacturingPlantLimitsMax=[110, top["plant"]],
        arialMin=[110, CAMERA_MIN[1]], arialMax=[176, top["arial"]],
        evilLairMin=[176, CAMERA_MIN[1]], evilLairMax=[226, top["lair"]],
        pysantoMin=[226, CAMERA_MIN[1]], pysantoMax=[262, top["office"]],
        endMin=[262, CAMERA_MIN[1]], endMax=[LEVEL_RIGHT, top["end"]])])
    lines = [obj("Line %s" % name, layer="Trigger", position=[x, FLOOR + 12], components=[
        box([0.5, 30], trigger=True), comp("Boundaries", myBoundary=name)])
        for name, x in LINES]
    return [limits] + lines


def wall(name, x):
    return obj(name, active=False, layer="Ground", position=[x, FLOOR + 5.5], components=[
        tiled("art/facility/wall.svg", [0.5, 11], order=4), box([0.5, 11])])


def boss_room():
    room = "/Boss/Room/"
    # The monitor counts from the start; its screen shows only while the room is shut.
    monitor = obj("BossMonitor", components=[
        comp("Canvas"), comp("BossRoomMonitor", healthText="/Boss/BossMonitor/Screen/Text")],
        children=[obj("Screen", active=False, components=[
            rect([0.5, 0], [0.5, 0], [0, 86], [520, 44])], children=[
            obj("Text", components=[
                rect([0, 0], [1, 1], [0, 0], [0, 0], anchor_max=[1, 1]),
                text("Boss Destroyed: 0 %", size=30, color=[1, 0.35, 0.3, 1])])])])
    return [
        copy(FT + "BossGate.json", name="BossGate", position=[GATE_X, FLOOR]),
        obj("RoomEntrance", layer="Trigger", position=[ROOM_LEFT + 0.6, FLOOR + 2],
            components=[box([0.5, 4], trigger=True), comp(
                "RoomTrigger",
                # the walls close the room and mark where the boss reappears; the monitor
                # shows only while the room is shut
                borders=[room + "Left Wall", room + "Right Wall",
                         "/Boss/BossMonitor/Screen"],
                roomPlatforms=[room + "Ledge"])]),
        obj("Room", children=[
            wall("Left Wall", ROOM_LEFT), wall("Right Wall", ROOM_RIGHT),
            # A steel ledge: ceilings never stop a jump here, so the hero jumps up through it
            # and stands on it; it drops away with the boss.
            # Off the middle, where the hero stands and jumps the boss's shots.
            obj("Ledge", layer="Ground", position=[LEDGE_X, FLOOR + 2.4],
                components=[tiled("art/facility/floor.svg", [3, 0.4], tiling=[3, 0.4], order=4),
                            box([3, 0.4])])]),
        copy(FT + "PysantoBoss.json", name="PysantoBoss", position=[BOSS_X, -1.9],
             set_fields={"BossFight": {
                 "bossHealth": BOSS_HEALTH,
                 "roomBoundsMax": [ROOM_RIGHT + 0.3, 7.5],
                 "roomBoundsMin": [ROOM_LEFT - 0.3, CAMERA_MIN[1]],
                 "originalBoundsMax": [LEVEL_RIGHT, AREA_TOP["office"]],
                 "originalBoundsMin": list(CAMERA_MIN)}}),
        monitor,
    ]


PREFINAL_X = 274
FINAL_X = 300


def finale():
    confetti = obj("Confetti", children=[
        obj(side, active=False, position=[x, FLOOR + 0.2], components=[particles(
            ["art/pickups/point_star.svg", "art/pickups/coin.svg#0"], playOnAwake=False,
            duration=4, startLifetime=2.4, startSpeed=7, startSize=0.3,
            startColor=[1, 0.85, 0.3, 1], rateOverTime=34, gravityModifier=0.6,
            shape="Cone", shapeAngle=22, shapeRotation=[0, 0, 90], simulationSpace="World",
            sortingOrder=21)])
        for side, x in (("Left", FINAL_X - 4), ("Right", FINAL_X + 4))])
    stops = [
        obj("PreFinal", layer="Trigger", position=[PREFINAL_X, FLOOR + 2], components=[
            box([0.5, 4], trigger=True), comp("FinalTrigger", PreFinal=True)]),
        obj("Final", layer="Trigger", position=[FINAL_X, FLOOR + 2], components=[
            box([0.5, 4], trigger=True),
            comp("FinalTrigger", clip=clip("VO_HeroFinale"),
                 particles=["/Finale/Confetti/Left", "/Finale/Confetti/Right"])]),
    ]
    return stops + [confetti]


def voices():
    return [obj("Voices", components=[comp("AudioSource"), comp("LevelVOHandler")])]


# The finish of this level closes the world: the panel says so, and its home button leads to the
# level select, where every level of the world is open and world 2 has opened.
CLOSING = {
    "Canvas/Finish/Card/Title:Text": {"text": "World 1 saved!"},
    **start_and_finish("Pysanto's facility", "Find Pysanto's boss and stop him!",
                       "Pysanto is beaten and the park can breathe. Thank you for playing!"),
    **no_task_counter(),
}


def build():
    return level_scene(SETTINGS, GROUND, platforms=gantries(), ground_objects=ground_objects(),
                       decor=crates(), screens_set=CLOSING, groups=[
        ("Areas", areas()),
        ("Voice", voices()),
        ("Coins", coins()),
        ("Pickups", pickups()),
        ("Enemies", enemies()),
        ("Machines", machines()),
        ("Boss", boss_room()),
        ("Finale", finale()),
    ])


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-5.json"), build())
