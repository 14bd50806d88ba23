"""Writes the templates of the general-purpose bosses and of Pysanto's sprayer minions under
content/templates/enemies/, and the two showcase scenes that put every kind to work:

    python3 tools/levels/boss_templates.py
    ./build/fennick --scene-file tests/fixtures/enemies/bosses/showcase.json
    ./build/fennick --scene-file tests/fixtures/enemies/sprayers/showcase.json

A level places a boss or a minion by copying its template and setting what belongs to the
place: a minion's turning markers and the help screen, the flyer's perches. The walker and the
thrower wait for `Play`, which a detection trigger sends in a level.
"""

import os

from levelkit import CONTENT, ROOT, SURFACE, box, clip, comp, copy, obj, particles, sprite, \
    tiled, write_json

T = "templates/"
ORDER_ENEMY = 8
ORDER_BAR = 12
ORDER_FX = 20

POINTS_TEMPLATES = T + "effects/"


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", path), data)


def bar(y, width=2.0):
    """The health bar over a boss: a frame and a filling that shrinks to its left end."""
    x = -width / 2
    return obj("Bar", position=[x, y], components=[
        comp("HealthBarEnemy", forceGroundSprite="Bar/Fill")], children=[
        obj("Back", components=[sprite("art/enemies/bosses/bar_back.svg", order=ORDER_BAR)]),
        obj("Fill", components=[sprite("art/enemies/bosses/bar_fill.svg", order=ORDER_BAR + 1)])])


def contact_fields():
    # The hero may land on the walker and the flyer; touching them otherwise hurts and pushes.
    return dict(DamageToPlayer=10, rateDamage=0.5, pushPlayer=[6, 11], canBeKillOnHead=True)


def bosses():
    tpl("enemies/bosses/Brute.json", obj("Brute", layer="Enemies", components=[
        box([1.7, 2.0], offset=[0, 1.0], trigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        sprite("art/enemies/bosses/brute_idle.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/brute.anim.json"),
        comp("BOSS_1", speed=1.5, health=100, damagePerHit=10, deadSound=clip("BossRoar"),
             HealthBar="Bar", distanceDetectPlayer=10, playerLayer=["Player"],
             centerPoint="Strike", attackZone=1.3, givePlayerDamage=30, delayHit=0.1,
             **contact_fields())],
        children=[bar(2.7), obj("Strike", position=[-1.3, 0.8])]))
    tpl("enemies/bosses/Thrower.json", obj("Thrower", layer="Enemies", components=[
        box([1.8, 2.2], offset=[0, 1.1], trigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        sprite("art/enemies/bosses/thrower_idle.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/thrower.anim.json"),
        comp("BOSS_2", health=100, damagePerHit=10, deadSound=clip("BossCrumble"),
             HealthBar="Bar", Stone=T + "enemies/bosses/Stone.json", attackPoint="Hand",
             MinAttackTime=2, MaxAttackTime=4)],
        children=[bar(2.7), obj("Hand", position=[0.1, 2.3])]))
    # The stone hurts the hero once and breaks; missed, it is gone after a while.
    tpl("enemies/bosses/Stone.json", obj("Stone", layer="Trigger", components=[
        comp("CircleCollider2D", radius=0.22, isTrigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        sprite("art/enemies/bosses/stone.svg", order=ORDER_FX - 1),
        comp("ChasingStone", speedMin=4, speedMax=6),
        comp("GiveDamageToPlayer", DamageToPlayer=20, isDestroyWhenHitPlayer=True,
             DestroyFx=T + "effects/Dust.json"),
        comp("AutoDestroy", destroyAfterTime=6)]))
    # The flyer's perches are places of the level: a copy sets PointBackUps.
    tpl("enemies/bosses/Flyer.json", obj("Flyer", layer="Enemies", components=[
        box([1.8, 1.0], trigger=True),
        comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1.5),
        sprite("art/enemies/bosses/flyer_fly.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/flyer.anim.json"),
        comp("BOSS_3", health=100, damagePerHit=10, attackSound=clip("BossScreech"),
             deadSound=clip("BossFall"), HealthBar="Bar", speedFly=3, speedAttack=7,
             attackMin=4, attackMax=7, **contact_fields())],
        children=[bar(1.1)]))


# The spray cloud's jet: fast, short-lived puffs that fan out a little.
SPRAY_PUFFS = ["art/pickups/spray_puff.svg#%d" % i for i in range(4)]


def sprayers():
    cloud = obj("Spray", active=False, components=[
        box([1.6, 0.9], trigger=True),
        particles(SPRAY_PUFFS, duration=1, startLifetime=0.03, startSpeed=-60, startSize=0.5,
                  startColor=[0.66, 0.38, 0.9, 0.85], rateOverTime=300, shape="Cone",
                  shapeAngle=10, shapeRadius=0.1, shapeRotation=[180, 0, 0],
                  colorOverLifetime=True, endColor=[0.55, 0.9, 0.3, 0.2], sortingOrder=ORDER_FX),
        comp("AudioSource", clip=clip("MinionHiss"), loop=True, playOnAwake=True, volume=0.4),
        comp("PysantoMinionsSpray")])
    clips = "anim/minion_clips/"
    tpl("enemies/sprayers/SprayerMinion.json", obj("SprayerMinion", layer="Enemies", components=[
        box([0.9, 1.4], trigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        sprite("art/enemies/sprayers/minion_walk.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/minion.anim.json"),
        comp("AttackingEnemy", moveSpeed=1, sprayObj="Spray", originalClip=clips + "walk.override.json",
             deadClip=clips + "dead.override.json", effectClip=clips + "toxic_walk.override.json",
             killedMonsterSound=clip("Stomp"), DamageSound=clip("EnemyHit"), points=100,
             health=2)],
        children=[cloud]))
    tpl("enemies/sprayers/WalnutWall.json", obj("WalnutWall", layer="Trigger", components=[
        box([1.0, 2.0], offset=[0, 1.0], trigger=True),
        sprite("art/enemies/sprayers/walnut_wall.svg", order=ORDER_ENEMY - 1),
        comp("WallnutDestroyer")]))
    tpl("enemies/sprayers/EmojiZone.json", obj("EmojiZone", layer="Trigger", components=[
        box([2, 3], offset=[0, 1.5], trigger=True), comp("PlayEmoji")]))


# ---------------------------------------------------------------- showcases

# Where a minion's pivot (its nozzle's height) stands above the ground it walks on.
MINION_Y = SURFACE + 0.71


def level_frame(hero_x, camera, width, hero_health=100):
    """Managers, camera, ground, checkpoint, hero, power meter and level screens: enough of a
    level for play to start after the start screen."""
    ground = obj("Ground", children=[
        obj("Grass", position=[0, 0], components=[
            tiled("art/level/ground_grass_top.svg", [width, 1])]),
        obj("Dirt", position=[0, -2.5], components=[
            tiled("art/level/ground_dirt.svg", [width, 4])]),
        obj("Outline", layer="Ground", components=[comp("EdgeCollider2D", points=[
            [-width / 2, -4.5], [-width / 2, SURFACE], [width / 2, SURFACE],
            [width / 2, -4.5]])])])
    return [
        obj("GameManager", components=[comp("GameManager",
            FadeInEffect=T + "effects/FadeIn.json", FloatingText=T + "effects/FloatingText.json",
            defaultLive=3, defaultBullet=30, superPowerEffect="/Fennick/Aura",
            hurtEffect="/Effects/Hurt", dogPainAudio=clip("Hurt"))]),
        obj("LevelManager", components=[comp("LevelManager", timer=600,
            soundCheckpoint=clip("Checkpoint"))]),
        obj("SoundManager", components=[comp("SoundManager", soundClick=clip("Click"),
            soundGamefinish=clip("LevelComplete"), soundGameover=clip("GameOver"),
            musicAudio="/SoundManager/Music", soundFx="/SoundManager/Fx",
            soundFx2="/SoundManager/Fx2")], children=[
            obj("Music", components=[comp("AudioSource", volume=0.5, loop=True)]),
            obj("Fx", components=[comp("AudioSource")]),
            obj("Fx2", components=[comp("AudioSource")])]),
        obj("Main Camera", tag="MainCamera", position=camera, components=[
            comp("Camera", orthographicSize=6, backgroundColor=[0.56, 0.82, 0.95, 1])]),
        ground,
        obj("Checkpoints", children=[
            copy(T + "level/CheckPoint.json", name="CheckPoint 0", position=[hero_x, 0.49])]),
        copy(T + "Fennick.json", name="Fennick", position=[hero_x, 0.49],
             set_fields={"Player": {"maxHealth": hero_health}}),
        obj("Effects", children=[obj("Hurt", active=False, components=[particles(
            ["art/pickups/point_star.svg"], duration=0.3, looping=False, startLifetime=0.4,
            startSpeed=3, startSize=0.28, startColor=[1, 0.35, 0.3, 1], rateOverTime=0,
            bursts=[{"time": 0, "count": 8}], shape="Circle", shapeRadius=0.2,
            simulationSpace="World", sortingOrder=ORDER_FX)])]),
        copy(T + "screens/LevelScreens.json", name="LevelScreens"),
    ]


def showcase(path, scene, objects):
    write_json(os.path.join(ROOT, "tests", "fixtures", "enemies", path),
               {"scene": scene, "objects": objects})


def boss_showcase():
    # No detection triggers here: the walker and the thrower start themselves through the
    # showcase clip sets, which call Play as they appear.
    wake = lambda who: {"Animator": {"overrideController": f"anim/{who}_showcase.override.json"}}
    perches = obj("Perches", children=[
        obj("Perch 0", position=[-3, 5.5]), obj("Perch 1", position=[2, 6.5]),
        obj("Perch 2", position=[6, 5])])
    bosses_ = [
        copy(T + "enemies/bosses/Brute.json", name="Brute", position=[6.5, SURFACE],
             set_fields=wake("brute")),
        copy(T + "enemies/bosses/Thrower.json", name="Thrower", position=[-6, SURFACE],
             set_fields=wake("thrower")),
        perches,
        copy(T + "enemies/bosses/Flyer.json", name="Flyer", position=[1, 6], set_fields={
            "BOSS_3": {"PointBackUps": ["/Perches/Perch 0", "/Perches/Perch 1",
                                        "/Perches/Perch 2"], "attackMin": 3, "attackMax": 5}}),
    ]
    showcase("bosses/showcase.json", "Boss showcase",
             level_frame(-2, [0, 3, -10], 40, hero_health=1000) + bosses_)


def sprayer_showcase():
    markers = obj("Markers", children=[
        obj("Left A", position=[-9, MINION_Y]), obj("Right A", position=[-1.5, MINION_Y]),
        obj("Left B", position=[4.5, MINION_Y]), obj("Right B", position=[9.5, MINION_Y])])
    minion = lambda name, x, left, right: copy(
        T + "enemies/sprayers/SprayerMinion.json", name=name, position=[x, MINION_Y],
        set_fields={"AttackingEnemy": {"leftWall": "/Markers/" + left,
                                       "rightWall": "/Markers/" + right}})
    showcase("sprayers/showcase.json", "Sprayer showcase", level_frame(0, [0, 3, -10], 40, hero_health=1000) + [
        markers,
        minion("Minion A", -2.5, "Left A", "Right A"),
        minion("Minion B", 7, "Left B", "Right B"),
        copy(T + "enemies/sprayers/WalnutWall.json", name="WalnutWall", position=[3, SURFACE]),
        copy(T + "enemies/sprayers/EmojiZone.json", name="EmojiZone", position=[1.5, SURFACE]),
    ])


if __name__ == "__main__":
    bosses()
    sprayers()
    boss_showcase()
    sprayer_showcase()
