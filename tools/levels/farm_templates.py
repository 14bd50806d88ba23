"""Writes the templates of the farm's guards and its cave under content/templates/farm/: the net
thrower and the close-combat striker with their net, the row of hanging cones with its
warning trigger, the cones' burst, the two cave doors, the spider and the stair. A level
places them by copying and sets what only it knows: the guards' patrol markers
(`leftTransform`, `rightTransform`), the doors' positions and camera limits.

    python3 tools/levels/farm_templates.py
"""

import os

from levelkit import CONTENT, box, clip, comp, kinematic, obj, sprite, write_json

T = "templates/farm/"
ORDER_ACTOR = 6
ORDER_FX = 20
NET = T + "NetBullet.json"
BURST = T + "ConeBurst.json"


def tpl(name, data):
    write_json(os.path.join(CONTENT, "templates", "farm", name), data)


def net():
    # Thrown straight, it sinks a little in flight and tilts with it.
    return obj("NetBullet", layer="Enemies", components=[
        comp("CircleCollider2D", isTrigger=True, radius=0.3),
        comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0.15, fixedRotation=True),
        sprite("art/farm/net.svg", order=ORDER_FX),
        comp("NetBullet")])


def guard(name, hitter):
    # Drawn facing right. Child 0 is the walnut over its head, gone at the first hit.
    fields = dict(gun="Gun", bullet=NET, bulletSpeed=6, fireSound=clip("NetThrow"),
                  cleanSound=clip("GuardCleaned"), voiceOver=clip("VO_GuardWarn"))
    animator = comp("Animator", controller="anim/shooter.anim.json")
    children = [obj("Walnut", position=[0, 1.75], components=[
                    sprite("art/farm/walnut.svg", order=ORDER_ACTOR + 1)]),
                obj("Gun", position=[0.55, 0.9])]
    if hitter:
        fields = dict(isHitter=True, hitObject="Hit", cleanSound=clip("GuardCleaned"),
                      voiceOver=clip("VO_GuardWarn"))
        animator = comp("Animator", controller="anim/shooter.anim.json",
                        overrideController="anim/shooter_striker.override.json")
        children.append(obj("Hit", active=False, position=[0.9, 0.7], components=[
            box([1.1, 1.0], trigger=True),
            sprite("art/farm/strike.svg", order=ORDER_FX),
            comp("KillPlayerOnTouch")]))
    return obj(name, layer="Enemies", components=[
        box([0.9, 1.35], offset=[0, 0.68], trigger=True),
        kinematic(),
        sprite("art/farm/%s_walk.svg#0" % ("striker" if hitter else "thrower"),
               order=ORDER_ACTOR),
        animator,
        comp("Level4Shooter", **fields)], children=children)


def cone(name, x):
    return obj(name, position=[x, 4.6], components=[
        box([0.34, 0.9], offset=[0, -0.5], trigger=True),
        kinematic(),  # not simulated until it falls
        sprite("art/farm/cone.svg", order=ORDER_ACTOR),
        comp("CaveCones", effect=BURST, layermask=["Ground"])])


def cone_row():
    # The spawner and its cones are siblings: the spawner goes once the last cone is off, the
    # cones stay until they break.
    cones = [cone("Cone %d" % (i + 1), 2.5 + 1.2 * i) for i in range(3)]
    spawner = obj("Spawner", position=[0, 1.5], components=[
        box([1.2, 3], trigger=True),
        comp("ConesSpawner", cones=["Cone 1", "Cone 2", "Cone 3"])],
        children=[obj("Exclamation", active=False, position=[0, 2.3], components=[
            sprite("art/farm/exclamation.svg", order=ORDER_FX)])])
    return obj("ConeRow", children=[spawner] + cones)


def burst():
    return obj("ConeBurst", components=[
        sprite("art/farm/cone_burst.svg", order=ORDER_FX),
        comp("AudioSource", clip=clip("ConeCrack"), playOnAwake=True),
        comp("AutoDestroy", destroyAfterTime=0.6)])


def door(name, kind):
    return obj(name, components=[
        box([1.0, 2.4], offset=[0, 1.2], trigger=True),
        sprite("art/farm/cave_door.svg", order=ORDER_ACTOR - 2),
        comp(kind)])


def spider():
    return obj("SpiderInCave", layer="Enemies", components=[
        sprite("art/farm/spider.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/cave_spider.anim.json"),
        comp("SpiderInCave", netPrefab=NET, gunPosition="Gun", speed=5,
             voiceOver=clip("VO_SpiderHiss"))],
        children=[obj("Gun", position=[0, 0.3])])


def stair():
    # Its foot at the object's position, 7 high.
    return obj("Stair", components=[box([1.0, 7], offset=[0, 3.5], trigger=True), comp("Stair")],
               children=[obj("Ladder", position=[0, 3.5], components=[
                   comp("TiledSpriteRenderer", sprite="art/farm/stair.svg", size=[1, 7],
                        tiling=[1, 3.5], sortingOrder=ORDER_ACTOR - 1)])])


def main():
    tpl("NetBullet.json", net())
    tpl("NetThrower.json", guard("NetThrower", False))
    tpl("Striker.json", guard("Striker", True))
    tpl("ConeRow.json", cone_row())
    tpl("ConeBurst.json", burst())
    tpl("CaveEntrance.json", door("CaveEntrance", "CaveEntrance"))
    tpl("CaveExit.json", door("CaveExit", "CaveExit"))
    tpl("SpiderInCave.json", spider())
    tpl("Stair.json", stair())


if __name__ == "__main__":
    main()
