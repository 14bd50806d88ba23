"""Writes the templates of the infected farm under content/templates/farm/: the crops, the
cow, the toxic root and the mutant tomato the spray cures, the scarecrow and the vegetable
stall the hero shoots, the sun, the crows and their spawner, the crop-spraying helicopter and
its launcher, and the cloaked man of the ending. A level places them by copying and sets the
walk marks (`leftTransform`, `rightTransform`) of the walkers it places.

    python3 tools/levels/farmyard_templates.py
"""

import os

from levelkit import (CONTENT, box, clip, comp, fill_parent, image, obj, particles, rect,
                      sprite, text, write_json)

ORDER_PROP = 4
ORDER_ACTOR = 6
ORDER_FX = 20
FUMES = ["art/story/fumes.svg#%d" % i for i in range(4)]
MIST = ["art/farm/poison_mist.svg"]


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", "farm", path), data)


def hint(name, art, y):
    return obj(name, position=[0, y], components=[sprite(art, order=ORDER_FX)])


def shower(y):
    return hint("ShowerIcon", "art/farm/shower_icon.svg", y)


def walnut(y):
    return hint("WalnutIcon", "art/farm/walnut_icon.svg", y)


def mist(name, y, active=True):
    return obj(name, active=active, position=[0, y], components=[
        particles(MIST, duration=1, startLifetime=1.2, startSpeed=0.5, startSize=0.5,
                  startColor=[1, 1, 1, 0.8], rateOverTime=5, shape="Circle", shapeRadius=0.3,
                  gravityModifier=-0.05, colorOverLifetime=True, endColor=[1, 1, 1, 0],
                  sortingOrder=ORDER_FX)])


def crop(name, kind, voice):
    # Child 0 is the shower icon.
    return obj(name, tag="crop", layer="Item", components=[
        box([0.8, 1.4] if kind == "corn" else [1, 0.7], offset=[0, 0.7 if kind == "corn" else 0.35],
            trigger=True),
        sprite(f"art/farm/{kind}_sick.svg", order=ORDER_PROP),
        comp("CoropsLevel4", sprites=[f"art/farm/{kind}_sick.svg", f"art/farm/{kind}_well.svg"],
             cleanSound=clip("FarmCure"), voiceOver=clip(voice))],
        children=[shower(1.9 if kind == "corn" else 1.1)])


def cow():
    # Drawn facing right: walking left shows it mirrored.
    return obj("InfectedCow", tag="animal", layer="Item", components=[
        box([1.5, 1.1], offset=[0, 0.55], trigger=True),
        sprite("art/farm/cow_sick.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/cow.anim.json"),
        comp("InfectedAnimal", moveSpeed=1.5, cleanSound=clip("FarmCure"),
             voiceOver=clip("VO_CowThanks"))],
        children=[shower(1.6)])


def root():
    # Child 0 is the shower icon, child 1 the poison it sprays.
    return obj("ToxicRoot", tag="root", layer="Item", components=[
        box([1.1, 0.6], offset=[0, 0.3], trigger=True),
        sprite("art/farm/root_toxic.svg", order=ORDER_PROP),
        comp("ToxicRoots", sprites=["art/farm/root_toxic.svg", "art/farm/root_clean.svg"],
             cleanSound=clip("FarmCure"))],
        children=[shower(1.1), mist("ToxicSpray", 0.6)])


def tomato():
    # Child 0 is its smile (shown when cured), child 1 the shower icon.
    return obj("MutantTomato", tag="vegitable", layer="Enemies", components=[
        box([0.8, 0.75], offset=[0, 0.4], trigger=True),
        sprite("art/farm/tomato_angry.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/tomato.anim.json"),
        comp("MutantVegitable", cleanSound=clip("FarmCure"))],
        children=[obj("Smile", active=False, position=[0, 1.1], components=[
                      sprite("art/story/heart.svg", order=ORDER_FX)]),
                  shower(1.2)])


def scarecrow():
    # Its animator comes after it: the end of a hop stops it for the rest of that frame.
    return obj("ScareCrow", layer="Enemies", components=[
        box([0.9, 1.8], offset=[0, 0.9], trigger=True),
        comp("Rigidbody2D", gravityScale=0, fixedRotation=True),
        sprite("art/farm/scarecrow_hop.svg#0", order=ORDER_ACTOR),
        comp("ScareCrow", moveSpeed=2, Effect="templates/effects/StarBurst.json"),
        comp("Animator", controller="anim/scarecrow.anim.json")],
        children=[walnut(2.3)])


def stall():
    # Child 0 is shown when cleared; the flies over the spoilt goods go.
    return obj("VeggieStall", layer="Item", components=[
        box([2.2, 1.8], offset=[0, 0.9], trigger=True),
        sprite("art/farm/stall_spoilt.svg", order=ORDER_PROP),
        comp("VeggieStalls", sprites=["art/farm/stall_spoilt.svg", "art/farm/stall_clean.svg"],
             Effect="templates/effects/Sparkle.json", walnutIcon="WalnutIcon", particle="Flies")],
        children=[obj("Cleared", active=False, position=[0, 2.1], components=[
                      sprite("art/pickups/point_star.svg", order=ORDER_FX)]),
                  walnut(2.3), mist("Flies", 1.2)])


def sun():
    return obj("Sun", components=[
        sprite("art/farm/sun.svg#plain", order=-5),
        comp("Animator", controller="anim/sun.anim.json"),
        comp("SunFaces", voiceOver=clip("VO_SunHappy"))])


def crow():
    return obj("Crow", components=[
        sprite("art/farm/crow.svg#0", order=ORDER_FX - 2),
        comp("Animator", controller="anim/farmcrow.anim.json"),
        comp("Crow", voiceOver=clip("VO_CrowCaw")),
        comp("AutoDestroy", destroyAfterTime=40)])


def crow_spawner():
    return obj("CrowSpawner", components=[comp("CrowSpawner",
                                               crowPrefab="templates/farm/Crow.json")])


def helicopter():
    # The flight: the helicopter and the two marks it turns at, 10 units either side of the
    # launcher; shot down, the helicopter goes and leaves the empty marks behind.
    heli = obj("Helicopter", layer="Enemies", components=[
        box([3, 1.2], trigger=True),
        sprite("art/farm/helicopter.svg#0", order=ORDER_ACTOR + 2),
        comp("Animator", controller="anim/helicopter.anim.json"),
        comp("Helicopter", move=True, leftTransform="LeftMark", rightTransform="RightMark",
             speed=3, Effect="templates/effects/BrickBurst.json", walnutIcon="Helicopter/Walnut",
             spray="Helicopter/Spray", health=3)],
        children=[obj("Hit", active=False, position=[0, 1.1], components=[
                      sprite("art/pickups/point_star.svg", order=ORDER_FX)]),
                  obj("Walnut", position=[0, 1.2], components=[
                      sprite("art/farm/walnut_icon.svg", order=ORDER_FX)]),
                  mist("Spray", -1.2)])
    heli["components"][0]["enabled"] = False  # the launcher switches it on
    return obj("HelicopterFlight", children=[
        heli, obj("LeftMark", position=[-10, 0]), obj("RightMark", position=[10, 0])])


def helicopter_handler():
    return obj("HelicopterHandler", components=[
        comp("HelicopterHandler", heliPrefab="templates/farm/Helicopter.json")])


def cloak_man():
    # Waits off to the right of the finish until the flag releases him.
    message = obj("Message", active=False, components=[comp("Canvas")], children=[
        obj("Bubble", components=[rect([0.5, 0], [0.5, 0], [140, 100], [640, 200]),
                                  image("art/farm/message_bubble.svg", raycast=False)],
            children=[obj("Text", components=[
                fill_parent(36),
                text("The farm was only the beginning, little dog. Catch me if you can!",
                     size=26, color=[0.08, 0.07, 0.1, 1])])])])
    return obj("CloakManLevel4", layer="Item", components=[
        sprite("art/farm/cloakman_walk.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/cloakman_farm.anim.json"),
        comp("AudioSource"),
        comp("CloakManLevel4", laughingClip=clip("VO_CloakLaugh"), messageCanvas="Message")],
        children=[message])


def main():
    tpl("InfectedCorn.json", crop("InfectedCorn", "corn", "VO_CornThanks"))
    tpl("InfectedLettuce.json", crop("InfectedLettuce", "lettuce", "VO_LettuceThanks"))
    tpl("InfectedCow.json", cow())
    tpl("ToxicRoot.json", root())
    tpl("MutantTomato.json", tomato())
    tpl("ScareCrow.json", scarecrow())
    tpl("VeggieStall.json", stall())
    tpl("Sun.json", sun())
    tpl("Crow.json", crow())
    tpl("CrowSpawner.json", crow_spawner())
    tpl("Helicopter.json", helicopter())
    tpl("HelicopterHandler.json", helicopter_handler())
    tpl("CloakManLevel4.json", cloak_man())


if __name__ == "__main__":
    main()
