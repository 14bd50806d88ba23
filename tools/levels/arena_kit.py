"""What the three arenas of world 2 share: their parallax looks, a moving platform, the
boss alarm and the boss's wall. The arenas themselves are world_2_1.py, world_2_2.py and
world_2_3.py; each writes content/scenes/World 2-<n>.json.

An arena is a short approach with hazards, a checkpoint, then the boss's ground: crossing the
alarm ("AlarmTrigger", `DetectPlayerAndSendMessage`) sends `Play` to the boss and to the
level's spawners. The boss's death finishes the level (no flag).
"""

from levelkit import T, box, comp, copy, no_task_counter, obj, sprite

H = T + "hazards/"
B = T + "enemies/bosses/"


def layers(theme):
    """Sky, far and near layers of an arena: (name, art, size, y, order, speed, follows y)."""
    return [("Sky", "arena_%s_sky" % theme, [38.4, 11.2], 0.0, -100, 0, True),
            ("Far", "arena_%s_far" % theme, [38.4, 6], 3.4, -80, 0.01, False),
            ("Near", "arena_%s_near" % theme, [38.4, 6], 3.1, -70, 0.024, False)]


def moving_platform(name, x, top, waypoints, speed=1.6, wait=0.6):
    """A solid 3-wide plank on "Ground" whose walkable top starts at `top`, travelling its
    `waypoints` (relative to the start) and carrying the hero with it."""
    return obj(name, layer="Ground", position=[x, top - 0.2], components=[
        sprite("art/level/platform_oneway.svg", order=1),
        box([3, 0.4]),
        comp("PlatformController", passengerMask=["Player"],
             localWaypoints=[[wx, wy, 0] for wx, wy in waypoints], speed=speed,
             waitTime=wait, easeAmount=1)])


def alarm(x, y, targets, group="/Boss/"):
    """The boss's alarm at x, and a gate just before it that switches the alarm on as the
    hero walks in. The alarm fires once, and a death stops the thrower's volleys and the
    spawners; the gate answers to the arena's checkpoint, so after a continue it arms the
    alarm again and the arena wakes once more."""
    gate = copy(H + "MonsterGate.json", name="AlarmGate", position=[x - 1.5, y],
                set_fields={"MonsterTriggerHelper": {"Monsters": [group + "AlarmTrigger"]}})
    return [gate, copy(H + "AlarmTrigger.json", name="AlarmTrigger", position=[x, y],
                       set_fields={"DetectPlayerAndSendMessage": {"Targets": targets}})]


def hanging_monster(name, x):
    """A monster on a spring from the ceiling, three units above it."""
    return copy(H + "MonsterIV.json", name=name, position=[x, 2.6],
                set_fields={"Monster:SpringJoint2D": {"connectedAnchor": [x, 5.6]}})


def flame_jet(name, ground, x, rate):
    """A jet of flame on the ground, bursting every `rate` seconds."""
    return copy(H + "FlameJet.json", name=name, position=ground.on_ground(x),
                set_fields={"FlameFire": {"fireRate": rate}})


def pickup(kind, name, at):
    return copy(T + "pickups/%s.json" % kind, name=name, position=at)


def screens(scene, place, task, closing_line):
    """What an arena sets in its copy of the level screens: its own start card (name, place,
    task), no litter counter (an arena has no litter), and the hero's own line on the finish
    panel."""
    card = "Canvas/Start/Card/"
    return {card + "Title:Text": {"text": scene},
            card + "Subtitle:Text": {"text": place},
            card + "Hint:Text": {"text": task},
            "Canvas/Finish/Voice:Text": {"text": closing_line}, **no_task_counter()}
