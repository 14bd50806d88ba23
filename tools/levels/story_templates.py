"""Writes the templates of the story's cures under content/templates/story/: the sick plant, the
toxic bee, the coughing child, the toxic pond and the pesticide sprayer. A level places them by
copying; the sprayer's hurt look swaps clips from anim/sprayman_hurt.override.json.

    python3 tools/levels/story_templates.py
"""

import os

from levelkit import CONTENT, box, clip, comp, obj, particles, sprite, write_json

T = "templates/"
ORDER_PROP = 4
ORDER_FX = 20
HEARTS = ["art/story/heart.svg"]
FUMES = ["art/story/fumes.svg#%d" % i for i in range(4)]


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", path), data)


def sparkles(name, sprites, active=True, color=(1, 1, 1, 1)):
    """A small loop of particles; its sheet is what the cure swaps."""
    return obj(name, active=active, position=[0, 0.7], components=[
        particles(sprites, duration=1, startLifetime=0.9, startSpeed=0.6, startSize=0.25,
                  startColor=list(color), rateOverTime=6, shape="Circle", shapeRadius=0.4,
                  gravityModifier=-0.1, colorOverLifetime=True,
                  endColor=list(color[:3]) + [0], sortingOrder=ORDER_FX)])


def bubble():
    return obj("Bubble", active=False, position=[0.6, 1.9], components=[
        sprite("art/story/heart.svg", order=ORDER_FX)])


def plant():
    # Child 0 shows only while it is sick, child 1's particles turn to hearts, the last child
    # is its speech bubble.
    return obj("SickPlant", tag="MakeMeHappy", layer="Item", components=[
        box([0.9, 1.1], offset=[0, 0.55], trigger=True),
        sprite("art/plants/plant_sick.svg", order=ORDER_PROP),
        comp("PlantsOutDoor", voAudiClip=clip("VO_PlantThanks"),
             sprites=["art/plants/plant_sick.svg", "art/plants/plant_cured.svg"],
             bubbleSprites=HEARTS)],
        children=[sparkles("Blight", FUMES, color=(0.7, 0.85, 0.4, 0.8)),
                  sparkles("Sparkles", FUMES, color=(0.7, 0.85, 0.4, 0.6)), bubble()])


def bee():
    return obj("ToxicBee", tag="bee", layer="Item", components=[
        box([0.7, 0.6], trigger=True),
        sprite("art/characters/bee.svg#0", order=ORDER_PROP + 1),
        comp("Animator", controller="anim/bee.anim.json"),
        comp("BeeToxic", sprites=HEARTS, audioClip=clip("VO_BeeThanks"), childNumber=0)],
        children=[sparkles("Sparkles", FUMES, color=(0.7, 0.85, 0.4, 0.6))])


def child():
    return obj("CoughingChild", tag="child", layer="Item", components=[
        box([0.8, 1.2], offset=[0, 0.6], trigger=True),
        sprite("art/story/child_cough.svg#0", order=ORDER_PROP + 1),
        comp("Animator", controller="anim/child.anim.json"),
        comp("ChildCoughing", sprites=HEARTS, thankAudio=clip("VO_ChildThanks"),
             thankBubble="Bubble")],
        children=[bubble(), sparkles("Cough", FUMES, color=(0.7, 0.85, 0.4, 0.7))])


def pond():
    return obj("ToxicPond", tag="ToxiChemical", layer="Item", components=[
        box([1.8, 0.4], offset=[0, 0.2], trigger=True),
        sprite("art/level/toxic_puddle.svg", order=ORDER_PROP),
        comp("ToxiChemical", sr=".", toxic="art/level/toxic_puddle.svg",
             water="art/story/puddle_clean.svg", boxCollider=".", smile="Smile",
             spray="Fumes")],
        children=[obj("Smile", active=False, position=[0, 0.9], components=[
                      sprite("art/story/smile.svg", order=ORDER_PROP + 1)]),
                  sparkles("Fumes", FUMES, color=(0.7, 0.85, 0.4, 0.8))])


def sprayer():
    # Drawn facing right; child 0 is shown at the first hit, child 1's particles change then.
    return obj("SprayingMan", layer="Enemies", components=[
        box([0.9, 1.7], offset=[0, 0.85], trigger=True),
        sprite("art/story/sprayman_idle.svg#0", order=ORDER_PROP + 2),
        comp("Animator", controller="anim/sprayman.anim.json"),
        comp("ManSpraying", pointsToAdd=100, angryFace="Angry", sprites=HEARTS,
             Org_IdleClip="anim/sprayman.anim.json#ManSprayingIdle",
             Org_SprayClip="anim/sprayman.anim.json#ManSprayingAnim",
             Org_DeadClip="anim/sprayman.anim.json#SprayManDead",
             damage_Idle="anim/sprayman_hurt.override.json#ManSprayingIdle",
             damage_Spray="anim/sprayman_hurt.override.json#ManSprayingAnim",
             damage_Dead="anim/sprayman_hurt.override.json#SprayManDead")],
        children=[obj("HitMark", active=False, position=[0, 2], components=[
                      sprite("art/pickups/point_star.svg", order=ORDER_FX)]),
                  sparkles("Poison", FUMES, color=(0.75, 0.45, 0.85, 0.7)),
                  obj("Angry", position=[0.35, 2.1], components=[
                      sprite("art/story/fumes.svg#0", order=ORDER_FX, color=[1, 0.3, 0.3, 1])])])


def main():
    tpl("story/SickPlant.json", plant())
    tpl("story/ToxicBee.json", bee())
    tpl("story/CoughingChild.json", child())
    tpl("story/ToxicPond.json", pond())
    tpl("story/SprayingMan.json", sprayer())


if __name__ == "__main__":
    main()
