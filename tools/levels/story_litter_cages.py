"""Writes the templates of the littering wolf, the litter pieces, the bin and the task
barrier, the cages, the ghost and the cloaked men under content/templates/story/, and the two
showcase scenes that show them at work (tests/fixtures/story/litter/showcase.json and
tests/fixtures/story/cages/showcase.json; open one with `./build/fennick --scene-file`).

    python3 tools/levels/story_litter_cages.py
"""

import os

from levelkit import (CONTENT, ROOT, T, Ground, Settings, box, clip, comp, copy, level_scene,
                      obj, particles, sprite, write_json)

S = T + "story/"
ORDER_PROP = 4
ORDER_ACTOR = 6
ORDER_FX = 20

PIECES = [("LitterCan", "can"), ("LitterBottle", "bottle"), ("LitterBag", "bag")]


def tpl(name, data):
    write_json(os.path.join(CONTENT, "templates", "story", name + ".json"), data)


def trigger(name, component, size=(1, 3)):
    return obj(name, layer="Trigger", components=[
        box(list(size), offset=[0, size[1] / 2], trigger=True), comp(component)])


def animator(controller):
    return comp("Animator", controller="anim/%s.anim.json" % controller)


def litter():
    for name, art in PIECES:
        tpl(name, obj(name, layer="Item", components=[
            box([0.6, 0.7], offset=[0, 0.35], trigger=True),
            sprite("art/litter/%s.svg" % art, ORDER_PROP),
            comp("moveToTrashBin", speed=0.09, addScore=25)]))
    # One run out of the box: the wolf's home 12 units ahead, its mark far behind the hero.
    # A level moves them and adds a pair per run.
    tpl("LitteringWolf", obj("LitteringWolf", components=[
        comp("AudioSource"),
        comp("LitterController", wolf="Wolf", speed=7,
             litterPrefab=[S + n + ".json" for n, _ in PIECES],
             runPoints=["Home 1"], litterPoints=["Mark 1"], litterSound=clip("LitterDrop"))],
        children=[
            obj("Wolf", components=[sprite("art/story/litter_wolf_idle.svg#0", ORDER_ACTOR),
                                    animator("litter_wolf")]),
            obj("Home 1", position=[12, 0]),
            obj("Mark 1", position=[-20, 0])]))
    tpl("LitterTrigger", trigger("LitterTrigger", "LitterPoint"))
    tpl("TrashBin", obj("TrashBin", tag="Collected", components=[
        sprite("art/story/trash_bin.svg", ORDER_PROP)], children=[
        obj("BinEffect", tag="binEffect", position=[0, 1.1], components=[
            particles(["art/pickups/point_star.svg"], playOnAwake=False, duration=0.6,
                      looping=False, startLifetime=0.6, startSpeed=1.6, startSize=0.22,
                      startColor=[0.55, 1, 0.5, 1], rateOverTime=30, shape="Cone",
                      shapeRadius=0.2, shapeAngle=30, shapeRotation=[0, 0, 90],
                      colorOverLifetime=True, endColor=[0.55, 1, 0.5, 0],
                      sortingOrder=ORDER_FX),
            comp("BinParticles")])]))
    # Narrower than the push-back plus half the hero: a hero put back before it is clear of
    # it, so walking on he meets it again.
    tpl("TaskBarrier", obj("TaskBarrier", layer="Trigger", components=[
        box([0.8, 3], offset=[0, 1.5], trigger=True),
        sprite("art/story/task_barrier.svg", ORDER_PROP),
        comp("TrashCanCheckPoint")]))


def caged_bird(name, x, y):
    return obj(name, position=[x, y], components=[sprite("art/story/bird_caged.svg#0", 5),
                                                  animator("bird_caged")])


def free_bird(name, x, y):
    return obj(name, position=[x, y], active=False, components=[
        sprite("art/story/bird_free.svg#0", 7), animator("bird_free")])


def hearts():
    return obj("Hearts", active=False, position=[0, 0.8], components=[particles(
        ["art/pickups/health_heart.svg"], playOnAwake=False, duration=0.3, looping=False,
        startLifetime=1.2, startSpeed=2.2, startSize=0.3, startColor=[1, 0.45, 0.6, 1],
        gravityModifier=-0.1, rateOverTime=0, bursts=[{"time": 0, "count": 14}],
        shape="Circle", shapeRadius=0.4, simulationSpace="World", colorOverLifetime=True,
        endColor=[1, 0.45, 0.6, 0], sortingOrder=ORDER_FX)])


def cages():
    # The birds drop to afterPositionY, a world height: 0.47 is the walkable top of a level's
    # ground row 0. A level on other ground sets its own.
    tpl("Cage", obj("Cage", components=[
        box([1.4, 1.5], offset=[0, 0.75], trigger=True),
        sprite("art/story/cage.svg#0", ORDER_PROP), animator("cage"),
        comp("cage", cagedAnimals=["Bird 1", "Bird 2"], afterPositionY=[0.47, 0.47],
             heartPart="Hearts")],
        children=[caged_bird("Bird 1", -0.3, 0.15), caged_bird("Bird 2", 0.3, 0.15), hearts()]))
    tpl("BirdCage", obj("BirdCage", components=[
        sprite("art/story/cage.svg#0", ORDER_PROP),
        comp("CageBirds", birdsinCage=["Caged 1", "Caged 2"], birdsFree=["Free 1", "Free 2"])],
        children=[caged_bird("Caged 1", -0.3, 0.15), caged_bird("Caged 2", 0.3, 0.15),
                  free_bird("Free 1", -0.9, 2.1), free_bird("Free 2", 0.8, 2.5)]))


def cloaked():
    tpl("Ghost", obj("Ghost", components=[
        comp("GhostController", ghost="Figure", startPoints=["Start 1"], speed=3)], children=[
        obj("Figure", active=False, components=[sprite("art/story/ghost.svg", 12)]),
        obj("Start 1", position=[14, 0])]))
    tpl("GhostTrigger", trigger("GhostTrigger", "GhostTriggerPoints"))
    for name, component, line in (("CloakManLaughing", "CloakManLaughing", "VO_CloakManLaugh"),
                                  ("CloakManAppearsAgain", "CloackManAppearsAgain",
                                   "VO_CloakManLaughAgain")):
        tpl(name, obj(name, components=[
            sprite("art/story/cloak_man_walk.svg#0", ORDER_ACTOR), animator("cloak_man"),
            comp("AudioSource"), comp(component, laughingAudio=clip(line))]))


# ---------------------------------------------------------------- showcases

def fixture(part, scene):
    write_json(os.path.join(ROOT, "tests", "fixtures", "story", part, "showcase.json"), scene)


def showcase_settings(scene):
    return Settings(scene, 2, "MainMenu", [2], camera_min=[-2, -3], camera_max=[40, 12])


def litter_showcase():
    ground = Ground([("flat", 44)], first_x=-2)
    on = ground.on_ground
    W = "/Story/LitteringWolf/"
    # The hero stands on a litter trigger: the wolf comes running as soon as play starts, drops
    # a can in front of him and one past its home. A piece under his feet flies to the bin.
    story = [
        copy(S + "LitteringWolf.json", name="LitteringWolf", position=on(0),
             set_fields={"LitterController": {
                 "runPoints": [W + "Home 1", W + "Home 2"],
                 "litterPoints": [W + "Mark 1", W + "Mark 2"]}},
             children=[obj("Home 2", position=[30, 0]), obj("Mark 2", position=[22, 0])]),
        copy(S + "LitterTrigger.json", name="LitterTrigger 1", position=on(2)),
        copy(S + "LitterTrigger.json", name="LitterTrigger 2", position=on(20)),
        copy(S + "TrashBin.json", name="TrashBin", position=on(6)),
        copy(S + "LitterBottle.json", name="Bottle", position=on(2)),
        copy(S + "LitterBag.json", name="Bag", position=on(8.5)),
        copy(S + "TaskBarrier.json", name="TaskBarrier", position=on(11.5)),
    ]
    scene = level_scene(showcase_settings("World 1-2"), ground, groups=[("Story", story)])
    # Four pieces: the bottle, the bag and the wolf's two; the barrier asks for them all.
    scene["objects"][0]["components"][0]["fields"]["trashToCollect"] = 4
    return scene


def cages_showcase():
    ground = Ground([("flat", 44)], first_x=-2)
    on = ground.on_ground
    # A shot already in the second cage breaks it at once; the ghost's trigger is under the
    # hero, who has not walked up to it, so the distance the fade starts from is given. The
    # cloaked men wait for the bunny's rescuer and the spider of their scenes.
    shot = obj("P Bullet(Clone)", position=[10, 2.4], components=[
        box([0.3, 0.3], trigger=True), comp("Rigidbody2D", bodyType="Kinematic")])
    story = [
        copy(S + "Cage.json", name="Cage", position=[6, 1.6]),
        copy(S + "Cage.json", name="Shot Cage", position=[10, 1.6]),
        shot,
        copy(S + "BirdCage.json", name="BirdCage", position=[14, 1.6]),
        copy(S + "Ghost.json", name="Ghost", position=on(4),
             set_fields={"GhostController": {"speed": 2, "initDis": -16}}),
        copy(S + "GhostTrigger.json", name="GhostTrigger", position=on(2)),
        copy(S + "CloakManLaughing.json", name="CloakManLaughing", position=on(17)),
        copy(S + "CloakManAppearsAgain.json", name="CloakManAppearsAgain", position=on(19.5)),
    ]
    return level_scene(showcase_settings("World 1-3"), ground, groups=[("Story", story)])


def build():
    litter()
    cages()
    cloaked()
    fixture("litter", litter_showcase())
    fixture("cages", cages_showcase())


if __name__ == "__main__":
    build()
