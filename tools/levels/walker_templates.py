"""Writes the walking enemies' templates under content/templates/enemies/walkers/: the toxic
sludge, the spitting beetle and its spit, the crow, the snail, and the splat they leave.
Levels place them by copying a template. Run it after changing a value here:

    python3 tools/levels/walker_templates.py

With `--showcase` it also writes tests/fixtures/enemies/walkers/showcase.json, a small park
with every kind at work (`./build/fennick --scene-file tests/fixtures/enemies/walkers/showcase.json`).

Every enemy stands on its feet: the pivot is the bottom of its box, as for the hero, so a
hero beside it is at the same height (hurt) and one on top of it is higher (a landing).
"""

import os

from levelkit import (CONTENT, box, clip, comp, copy, kinematic, obj, particles, sprite,
                      write_json)

T = "templates/"
HERE = "enemies/walkers/"
ART = "art/enemies/walkers/"
ORDER_ENEMY = 8
ORDER_FX = 20
PUFFS = ["art/pickups/spray_puff.svg#%d" % i for i in range(4)]


def tpl(name, data):
    write_json(os.path.join(CONTENT, "templates", HERE + name + ".json"), data)


def look(kind, first_clip="walk"):
    """The sprite, the animator and the fields that drive them: the named triggers and the
    walking clip the third level swaps while the enemy is hurt."""
    controller = "anim/walkers/%s.anim.json" % kind
    return ([sprite(ART + "%s_%s.svg#0" % (kind, first_clip), order=ORDER_ENEMY),
             comp("Animator", controller=controller)],
            dict(enemyAnimator=".", originalClip=controller + "#gassyWalkAnim",
                 effectClip=controller + "#hurtWalk"))


def body(size):
    """The enemy's box (a trigger on "Enemies": bullets, strikes and the hero's touch find
    it), its kinematic body and its mover, which walks on the ground only."""
    return [box(size, offset=[0, size[1] / 2], trigger=True), kinematic(),
            comp("Controller2D", collisionMask=["Ground"])]


def touch(damage, stompable=True):
    fields = dict(DamageToPlayer=damage, rateDamage=0.5)
    if stompable:
        fields.update(canBeKillOnHead=True, damageOnHead=1)
    return comp("GiveDamageToPlayer", **fields)


COMMON = dict(HurtEffect=T + "effects/Hurt.json", DestroyEffect=T + HERE + "GooSplat.json",
              deadSound=clip("EnemyDie"))


def splat():
    tpl("GooSplat", obj("GooSplat", components=[
        particles(PUFFS, duration=0.2, looping=False, startLifetime=0.6, startSpeed=2.6,
                  startSize=0.35, startColor=[0.55, 0.85, 0.3, 1], gravityModifier=0.3,
                  rateOverTime=0, bursts=[{"time": 0, "count": 10}], shape="Circle",
                  shapeRadius=0.25, simulationSpace="World", colorOverLifetime=True,
                  endColor=[0.55, 0.85, 0.3, 0], sortingOrder=ORDER_FX),
        comp("AutoDestroy", destroyAfterTime=1.2)]))


def sludge():
    comps, swap = look("sludge")
    tpl("Sludge", obj("Sludge", layer="Enemies", components=body([0.8, 0.5]) + comps + [
        comp("MonsterSimpleAI", moveSpeed=1.5, maxHitToKill=1, pointToGivePlayer=100,
             hurtSound=clip("SludgeSquish"), animator=".", hitEventName="hurt",
             deadEventName="die", **COMMON, **swap),
        touch(20)]))


def beetle():
    comps, swap = look("beetle")
    tpl("ToxicBlob", obj("ToxicBlob", layer="Projectile", components=[
        box([0.25, 0.25], trigger=True), kinematic(),
        sprite(ART + "toxic_blob.svg", order=ORDER_FX),
        comp("SimpleProjectile", Speed=6, timeToLive=2, Damage=20,
             LayerCollision=["Ground", "Player"], DestroyEffect=T + "effects/Splash.json",
             soundHitNothing=clip("BlockBump"), soundHitNothingVolume=0.3)]))
    tpl("Beetle", obj("Beetle", layer="Enemies", components=body([0.9, 0.5]) + comps + [
        comp("MonsterSimpleAI", moveSpeed=1.2, maxHitToKill=2, pointToGivePlayer=150,
             hurtSound=clip("EnemyHit"), isUseProjectile=True,
             shootableLayer=["Ground", "Player"], PointSpawn="Muzzle",
             projectile=T + HERE + "ToxicBlob.json", fireRate=1.5, detectDistance=8,
             animator=".", hitEventName="hurt", deadEventName="die", **COMMON, **swap),
        touch(20, stompable=False)],
        children=[obj("Muzzle", position=[-0.62, 0.32])]))


def crow():
    comps, swap = look("crow", "fly")
    # The alert area hangs below and around the perch; it goes wherever the crow goes.
    tpl("Crow", obj("Crow", layer="Enemies", components=body([0.7, 0.45]) + comps + [
        comp("BirdAI", gravity=0, moveSpeed=1.5, chaseSpeed=3.5, maxHitToKill=1,
             pointToGivePlayer=150, hurtSound=clip("CrowCaw"), animator=".",
             hitEventName="hurt", deadEventName="die", **COMMON, **swap),
        touch(15)],
        children=[obj("DetectArea", layer="Trigger", position=[0, -2], components=[
            box([7, 5], trigger=True), comp("BirdDetectPlayerHelper", bird=".")])]))


def snail():
    comps, swap = look("snail")
    common = dict(COMMON, deadSound=clip("SnailCrack"))
    tpl("Snail", obj("Snail", layer="Enemies", components=body([0.85, 0.6]) + comps + [
        comp("MonsterSnail", moveSpeed=0.8, maxHitToKill=2, pointToGivePlayer=120,
             hurtSound=clip("SnailShell"), anim=".", timeBackToAlive=3, **common, **swap),
        touch(15)]))


# --- the showcase -------------------------------------------------------------------------

def showcase():
    """Three stretches of ground between two pits, 20 units: the hero behind a stone wall,
    a sludge between that wall and the first ledge, a snail between two ledges and a crow
    hovering over them (walk onto the middle stretch to alert it), a beetle that turns at the
    second pit and spits at a hero in front of it. The second checkpoint owns the snail, the
    crow and the beetle."""
    import world_1_1 as park

    ground = park.Ground([("flat", 8), ("pit", 1), ("flat", 5), ("pit", 1), ("flat", 5)])
    place = park.Placer(ground)
    start = place.on_ground(0.5, 0.02)
    wall = [obj("Wall %d" % i, layer="Ground", position=[1.5, place.on_ground(1.5)[1] + 0.5 + i],
                components=[sprite("art/level/block_stone.svg", order=1), box([1, 1])])
            for i in range(2)]
    enemies = [
        copy_at(T + HERE + "Sludge.json", "Sludge", place.on_ground(5)),
        copy_at(T + HERE + "Snail.json", "Snail", place.on_ground(11.5)),
        copy_at(T + HERE + "Crow.json", "Crow", [11, 4.2], {"BirdAI": {"moveSpeed": 0}}),
        copy_at(T + HERE + "Beetle.json", "Beetle", place.on_ground(17.5)),
    ]
    camera = park.camera(start)
    camera[0]["position"] = [9.5, 1.5, -10]
    managers = park.managers(0)
    objects = managers + camera + [park.background()] + [
        obj("Level", children=[
            obj("Ground", children=park.ground_tiles(ground)),
            obj("Outline", children=park.outline(ground)),
            obj("Water", children=park.water(ground)),
            obj("Walls", children=wall)]),
        obj("Checkpoints", children=[
            copy(T + "level/CheckPoint.json", name="CheckPoint %d" % i,
                 position=place.on_ground(x, 0.02)) for i, x in enumerate((0.5, 9.5))]),
        obj("Enemies", children=enemies),
        copy(T + "Fennick.json", name="Fennick", position=start),
    ] + park.power_effects() + [copy(T + "screens/LevelScreens.json", name="LevelScreens")]
    write_json(os.path.join(os.path.dirname(CONTENT), "tests", "fixtures", "enemies", "walkers",
                            "showcase.json"), {"scene": "Walkers", "objects": objects})


def copy_at(template, name, position, set_fields=None):
    return copy(template, name=name, position=position, set_fields=set_fields)


if __name__ == "__main__":
    import sys
    if "--showcase" in sys.argv:
        showcase()
        sys.exit(0)
    splat()
    sludge()
    beetle()
    crow()
    snail()
