"""Writes the templates of the facility's cast under content/templates/facility/ (Pysanto's
boss and his three shots, the gate of his room, the snake and the weed mixer) and the three
showcase scenes of the facility, one for the boss fight, one for the areas' camera limits and
one for the finale:

    python3 tools/levels/facility_templates.py
    ./build/fennick --scene-file tests/fixtures/facility/showcase_boss.json
    ./build/fennick --scene-file tests/fixtures/facility/showcase_areas.json
    ./build/fennick --scene-file tests/fixtures/facility/showcase_finale.json

A level places the boss by copying its template and setting what belongs to the place: the
room's camera limits and the limits to go back to. The showcases are played as "World 1-5",
whose rules the facility needs (the boss reset on a death, the walk out after the boss).
"""

import os

from levelkit import (CONTENT, ROOT, T, box, clip, comp, copy, obj, particles, rect, sprite,
                      text, tiled, write_json)

FT = T + "facility/"
ORDER_BACK = -20
ORDER_PROP = 4
ORDER_ENEMY = 8
ORDER_SHOT = 19

# The boss's middle is pinned at y = -1.9 while he walks, so the facility's floor lies at his
# feet, 1.15 below it.
FLOOR = -3.05
# The hero's pivot is at his feet.
HERO_Y = FLOOR + 0.02


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", path), data)


def shot(name, art, radius, damage, spin=False):
    """A boss shot: it flies at the velocity the boss gives its body, hurts the hero once and
    is gone, or is gone after a while when it misses."""
    comps = [comp("CircleCollider2D", radius=radius, isTrigger=True),
             comp("Rigidbody2D", bodyType="Kinematic"),
             sprite(art, order=ORDER_SHOT),
             comp("GiveDamageToPlayer", DamageToPlayer=damage, isDestroyWhenHitPlayer=True,
                  pushPlayer=[5, 6], DestroyFx=T + "effects/Dust.json"),
             comp("AutoDestroy", destroyAfterTime=6)]
    if spin:
        comps.insert(3, comp("Animator", controller="anim/boss_axe.anim.json"))
    return obj(name, layer="Trigger", components=comps)


def templates():
    tpl("facility/BossOrb.json", shot("BossOrb", "art/facility/boss_orb.svg", 0.2, 15))
    tpl("facility/BossAxe.json", shot("BossAxe", "art/facility/boss_axe.svg#0", 0.22, 20,
                                      spin=True))
    tpl("facility/BossSkull.json", shot("BossSkull", "art/facility/boss_skull.svg", 0.22, 20))
    # One trigger box is his collider and his box collider at once: off while he blinks, off
    # for good when he dies. Down Gun drops the skulls from under him while he hangs above.
    tpl("facility/PysantoBoss.json", obj("PysantoBoss", layer="Enemies", components=[
        box([1.3, 2.3], trigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        sprite("art/facility/boss_walk.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/pysanto_boss.anim.json"),
        comp("AudioSource"),
        comp("BossFight", bossHealth=40, moveSpeed=2.5, maxfireDelay=1.2,
             bossBullet=FT + "BossOrb.json", bossBulletAxe=FT + "BossAxe.json",
             bossBulletSkull=FT + "BossSkull.json", downGun="Down Gun", _audioSource=".",
             _scytheAudio=clip("BossAxeSwish"), _miniBossAudio=clip("BossZap"),
             _skullAudio=clip("BossSkullDrop"),
             bossTalkingClips=[clip("VO_BossTauntOne"), clip("VO_BossTauntTwo"),
                               clip("VO_BossTauntThree")],
             bossOnDeadAudioClip=clip("VO_BossDefeated"))],
        children=[obj("Down Gun", position=[0, -1.3])]))
    # The gate hangs above its trigger and slides down onto it behind the hero.
    tpl("facility/BossGate.json", obj("BossGate", layer="Trigger", components=[
        box([0.6, 3], offset=[0, 1.5], trigger=True),
        comp("CloseGateBoss", TheGate="Gate")],
        children=[obj("Gate", position=[0, 4.2], layer="Ground", components=[
            sprite("art/facility/gate.svg", order=ORDER_PROP + 1),
            box([0.5, 4], offset=[0, 2])])]))
    tpl("facility/Snake.json", obj("Snake", layer="Enemies", components=[
        box([1.4, 0.9], offset=[0, 0.45], trigger=True),
        sprite("art/facility/snake_coil.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/snake.anim.json"),
        comp("AudioSource"),
        comp("Snake", animator=".", clip=clip("SnakeHiss"), playClip=True, audioSource="."),
        comp("GiveDamageToPlayer", DamageToPlayer=20, rateDamage=1, pushPlayer=[6, 8])]))
    tpl("facility/WeedMixer.json", obj("WeedMixer", layer="Enemies", components=[
        box([1.6, 1.9], offset=[0, 0.95], trigger=True),
        sprite("art/facility/weed_mixer_run.svg#0", order=ORDER_PROP),
        comp("Animator", controller="anim/weed_mixer.anim.json"),
        comp("WeedMixer")]))


# ---------------------------------------------------------------- showcases

VIEW = 5.5


def frame(width, hero_x, camera_min, camera_max, extra_managers=()):
    """Managers, the voice channel, camera, a steel floor at FLOOR, the checkpoints, the hero
    and the level screens: enough of the facility for play to start."""
    lo, hi = camera_min, camera_max
    floor = obj("Floor", children=[
        obj("Plates", position=[width / 2 - 2, FLOOR - 2], components=[
            tiled("art/facility/floor.svg", [width, 4], order=ORDER_BACK + 10)]),
        obj("Outline", layer="Ground", components=[comp("EdgeCollider2D", points=[
            [-2, FLOOR - 4], [-2, FLOOR], [width - 2, FLOOR], [width - 2, FLOOR - 4]])])])
    return [
        obj("GameManager", components=[comp("GameManager",
            FadeInEffect=T + "effects/FadeIn.json", FloatingText=T + "effects/FloatingText.json",
            defaultLive=3, defaultBullet=30, superPowerEffect="/Fennick/Aura",
            dogPainAudio=clip("Hurt"))]),
        obj("LevelManager", components=[comp("LevelManager", timer=300,
            soundCheckpoint=clip("Checkpoint"))]),
        obj("SoundManager", components=[comp("SoundManager", soundClick=clip("Click"),
            soundGamefinish=clip("LevelComplete"), soundGameover=clip("GameOver"),
            musicsGame=clip("MusicCave"), musicAudio="/SoundManager/Music",
            soundFx="/SoundManager/Fx", soundFx2="/SoundManager/Fx2")], children=[
            obj("Music", components=[comp("AudioSource", volume=0.5, loop=True)]),
            obj("Fx", components=[comp("AudioSource")]),
            obj("Fx2", components=[comp("AudioSource")])]),
        obj("Voices", components=[comp("AudioSource"), comp("LevelVOHandler")]),
        obj("Main Camera", tag="MainCamera", position=[hero_x + 9, 0, -10], components=[
            comp("Camera", orthographicSize=VIEW, backgroundColor=[0.16, 0.14, 0.22, 1]),
            comp("CameraFollow", Bounds="/CameraBounds", lookAheadDstX=2.5, lookSmoothTimeX=0.45,
                 verticalSmoothTime=0.25, focusAreaSize=[2, 3])]),
        obj("CameraBounds", layer="Ignore Raycast",
            position=[(hi[0] + lo[0]) / 2, (hi[1] + lo[1]) / 2],
            components=[box([hi[0] - lo[0], hi[1] - lo[1]], trigger=True)]),
    ] + list(extra_managers) + [
        floor,
        obj("Checkpoints", children=[
            copy(T + "level/CheckPoint.json", name="CheckPoint 0", position=[hero_x, HERO_Y])]),
        copy(T + "Fennick.json", name="Fennick", position=[hero_x, HERO_Y]),
        copy(T + "screens/LevelScreens.json", name="LevelScreens"),
    ]


def wall(name, x, active):
    return obj(name, active=active, layer="Ground", position=[x, FLOOR + 4], components=[
        tiled("art/facility/wall.svg", [0.5, 8], order=ORDER_PROP), box([0.5, 8])])


def trigger_line(name, x, components, height=4):
    return obj(name, layer="Trigger", position=[x, FLOOR + height / 2],
               components=[box([0.5, height], trigger=True)] + components)


def boss_room(left=10, right=30, boss_x=25, finished_max=(120, 9)):
    """The room from `left` to `right`: gate and entrance before it, walls that close it, a
    ledge inside, the boss and his monitor."""
    return [
        copy(FT + "BossGate.json", name="BossGate", position=[left - 2, FLOOR]),
        trigger_line("RoomEntrance", left + 0.6, [comp(
            "RoomTrigger", borders=["/Room/Left Wall", "/Room/Right Wall"],
            roomPlatforms=["/Room/Ledge"])]),
        obj("Room", children=[
            wall("Left Wall", left, False), wall("Right Wall", right, False),
            obj("Ledge", layer="Through", position=[(left + right) / 2, FLOOR + 2.4],
                components=[tiled("art/level/platform_oneway.svg", [3, 0.5], order=ORDER_PROP),
                            box([3, 0.3], offset=[0, 0.1])])]),
        copy(FT + "PysantoBoss.json", name="PysantoBoss", position=[boss_x, -1.9],
             set_fields={"BossFight": {
                 "roomBoundsMax": [right + 0.3, 7.5], "roomBoundsMin": [left - 0.3, FLOOR - 1],
                 "originalBoundsMax": list(finished_max),
                 "originalBoundsMin": [-2, FLOOR - 1]}}),
        obj("BossMonitor", components=[comp("Canvas")], children=[
            obj("Text", components=[
                rect([0.5, 0], [0.5, 0], [0, 86], [520, 44]),
                text("Boss Destroyed: 0 %", size=30, color=[1, 0.35, 0.3, 1]),
                comp("BossRoomMonitor", healthText="/BossMonitor/Text")])]),
    ]


def showcase(name, objects):
    write_json(os.path.join(ROOT, "tests", "fixtures", "facility", name),
               {"scene": "World 1-5", "objects": objects})


def boss_showcase():
    showcase("showcase_boss.json", frame(40, 3, (-2, FLOOR - 1), (38, 9)) + boss_room() + [
        copy(FT + "WeedMixer.json", name="WeedMixer", position=[6, FLOOR])])


AREA_LINES = [("start", 12), ("ManufacturingPlant", 24), ("Arial", 36), ("EvilLair", 48),
              ("PysantoOffice", 60)]


def areas_showcase():
    # Each area lets the camera a little higher than the one before; a crate to climb shows it.
    limits = obj("LevelLimits", components=[comp(
        "LevelLimits", startLimitsMax=[14, 5], startLimitsMin=[-2, FLOOR - 1],
        ManufacturingPlantLimitsMin=[10, FLOOR - 1], ManufacturingPlantLimitsMax=[26, 6],
        arialMin=[22, FLOOR - 1], arialMax=[38, 8], evilLairMin=[34, FLOOR - 1],
        evilLairMax=[50, 10], pysantoMin=[46, FLOOR - 1], pysantoMax=[62, 12],
        endMin=[58, FLOOR - 1], endMax=[74, 14])])
    lines = [trigger_line(name, x, [comp("Boundaries", myBoundary=name)], height=12)
             for name, x in AREA_LINES]
    steps = [obj("Step %d" % i, layer="Ground", position=[x + 6, FLOOR + 0.5 + i], components=[
        tiled("art/level/block_stone.svg", [2, 1], order=ORDER_PROP), box([2, 1])])
        for i, (_, x) in enumerate(AREA_LINES)]
    showcase("showcase_areas.json", frame(76, 3, (-2, FLOOR - 1), (74, 16), [limits]) + [
        obj("Lines", children=lines), obj("Steps", children=steps),
        copy(FT + "Snake.json", name="Snake", position=[30, FLOOR])])


def finale_showcase():
    # The boss has a little health here, so that a few shots start the walk out.
    room = boss_room(left=6, right=20, boss_x=16, finished_max=(64, 9))
    for o in room:
        if o.get("name") == "PysantoBoss":
            o["set"]["BossFight"]["bossHealth"] = 4
    confetti = obj("Confetti", children=[
        obj(side, active=False, position=[x, FLOOR + 0.2], components=[particles(
            ["art/pickups/point_star.svg"], playOnAwake=False,
            duration=3, startLifetime=2.2, startSpeed=6, startSize=0.3,
            startColor=[1, 0.85, 0.3, 1], rateOverTime=30, gravityModifier=0.6, shape="Cone",
            shapeAngle=20, shapeRotation=[0, 0, 90], simulationSpace="World",
            sortingOrder=21)])
        for side, x in (("Left", 41), ("Right", 47))])
    stops = [
        trigger_line("PreFinal", 30, [comp("FinalTrigger", PreFinal=True)]),
        trigger_line("Final", 44, [comp("FinalTrigger", clip=clip("VO_HeroFinale"),
                                        particles=["/Confetti/Left", "/Confetti/Right"])]),
    ]
    showcase("showcase_finale.json", frame(60, 3, (-2, FLOOR - 1), (58, 9)) + room + stops +
             [confetti, copy(FT + "Snake.json", name="Snake", position=[36, FLOOR])])


if __name__ == "__main__":
    templates()
    boss_showcase()
    areas_showcase()
    finale_showcase()
