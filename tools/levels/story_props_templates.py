"""Writes the templates of the wolf's part of the story and of the story props under
content/templates/story/: the running wolf with its trigger, the cave's mouth and back wall,
the trapped wolf, the story heroes of the two story scenes, the howling dog, the spider's
ending (tree, thread, spider), spikes, a trap, a downdraft, a chime, a music trigger, a boat,
a smelly spot, a sign, hearts and a rising bubble. A level places them by copying.

    python3 tools/levels/story_props_templates.py
"""

import os

from levelkit import (CONTENT, box, clip, comp, kinematic, obj, particles, rect, sprite, text,
                      write_json)

ORDER_PROP = 4
ORDER_ACTOR = 6
ORDER_FX = 20


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", "story", path), data)


def bubble(position, active=False):
    return obj("Bubble", active=active, position=position, components=[
        sprite("art/story/speech_bubble.svg", order=ORDER_FX)])


# Where the words sit on the line bubble, from its tail: the middle of its body.
LINE_CENTRE = (0.864, 0.77)
LINE_INK = [0.18, 0.16, 0.15, 1]


def speech(line, position, flip=False, name="Bubble", active=False):
    """A speech bubble with the spoken line written in it, so that the story reads without
    sound; flipped, the bubble opens to the left of its tail."""
    dx = -LINE_CENTRE[0] if flip else LINE_CENTRE[0]
    return obj(name, active=active, position=position, components=[
        sprite("art/story/speech_line.svg", order=ORDER_FX, flip=flip)],
        children=[obj("Line", position=[dx, LINE_CENTRE[1]], components=[
            rect([0.5, 0.5], [0.5, 0.5], [0, 0], [178, 52]),
            text(line, size=15, color=LINE_INK, bold=False)])])


def hero_actor(name, script, line=None):
    """Fennick as the actor of a story scene: no steering, only the scene's script."""
    said = speech(line, [0.3, 1.3]) if line else bubble([0.3, 1.3])
    return obj(name, components=[
        sprite("art/hero/hero_idle.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/fennick_story.anim.json"),
        comp("AudioSource"), script], children=[said])


def wolf_templates():
    # Authored mirrored: the art faces right, so at rest the wolf looks left at the hero and
    # the run's flip turns him to the right.
    tpl("RunningWolf.json", obj("RunningWolf", layer="Trigger", scale=[-1, 1, 1], components=[
        sprite("art/characters/wolf_idle.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/wolf.anim.json"),
        box([1.2, 0.9], offset=[0, 0.45], trigger=True), kinematic(),
        comp("WolfRunning")]))
    tpl("WolfFall.json", obj("WolfFall", layer="Trigger", components=[
        box([1, 4], offset=[0, 2], trigger=True), comp("WolfFall")]))
    tpl("CaveEntrance.json", obj("CaveEntrance", layer="Trigger", components=[
        sprite("art/story/cave_mouth.svg", order=ORDER_PROP - 2),
        box([1, 3], offset=[0, 1.5], trigger=True), comp("InToCave")],
        children=[obj("CaveCollider", layer="Trigger", position=[-0.8, 0], components=[
            box([0.4, 3], offset=[0, 1.5], trigger=True)])]))
    tpl("TrappedWolf.json", obj("TrappedWolf", components=[
        sprite("art/characters/wolf_idle.svg#0", order=ORDER_ACTOR, flip=True),
        comp("Animator", controller="anim/wolf.anim.json")],
        children=[obj("Net", components=[sprite("art/story/trap_net.svg", order=ORDER_ACTOR + 1)]),
                  speech("I'm sorry! I will never litter again.", [-0.4, 1.5], flip=True)]))
    tpl("FennickTrapsWolf.json", hero_actor("FennickTrapsWolf", comp(
        "HeroTrapsWolf", fennickAudio=clip("VO_HeroTrapsWolf"),
        iamSorryClip=clip("VO_WolfSorry"), fennickBubble="Bubble"),
        line="Got you! No more litter in our wood."))
    tpl("FennickSavesBunny.json", hero_actor("FennickSavesBunny", comp("FennickSavesBunny")))
    tpl("HowlingDog.json", obj("HowlingDog", components=[
        sprite("art/hero/hero_idle.svg#0", order=ORDER_ACTOR),
        comp("Animator", controller="anim/fennick_story.anim.json"),
        comp("AudioSource"),
        comp("SoundAndAnimationPlay", DogAnimator=".", mysource=".",
             talingClip=clip("VO_OhMyNose"), HowlClip=clip("Howl")),
        comp("howlsound", howlSound=clip("Howl"), myNoseSound=clip("VO_OhMyNose"))]))


def spider_ending():
    # The spider hangs from the thread's hook; the tree speaks first, then the thread lowers.
    return obj("SpiderEnding", components=[], children=[
        obj("Tree", components=[sprite("art/story/tree_idle.svg#0", order=ORDER_PROP - 1),
                                comp("Animator", controller="anim/tree.anim.json")],
            children=[speech("Thank you, Fennick! I can breathe again.", [-1.2, 3.4],
                             name="Box")]),
        obj("Web", position=[1.1, 2.3], components=[
            sprite("art/story/webline.svg#0", order=ORDER_PROP),
            comp("Animator", controller="anim/webline.anim.json")],
            children=[obj("Hook", position=[0, -0.4])]),
        obj("Spider", position=[1.1, 1.9], components=[
            sprite("art/story/spider_idle.svg#0", order=ORDER_PROP + 1),
            comp("Animator", controller="anim/spider.anim.json"), comp("AudioSource"),
            comp("Spider", dialogueBubble="Spider/Bubble",
                 bunnyThanksAudio=clip("VO_SpiderThanks"), treeThanksAudio=clip("VO_TreeThanks"),
                 tree="Tree", treeDialogueBox="Tree/Box", webLine="Web", hook="Web/Hook")],
            children=[speech("You saved our tree! Thank you!", [0.3, 0.2])])])


def prop_templates():
    tpl("SpiderEnding.json", spider_ending())
    tpl("Spikes.json", obj("Spikes", layer="Trigger", components=[
        sprite("art/story/spikes.svg", order=ORDER_PROP),
        box([0.9, 0.3], offset=[0, 0.15], trigger=True), comp("Spike")]))
    tpl("Trap.json", obj("Trap", layer="Trigger", components=[
        sprite("art/story/trap.svg#0", order=ORDER_PROP),
        comp("Animator", controller="anim/trap.anim.json"),
        comp("AudioSource", clip=clip("TrapSnap")),
        box([0.8, 0.3], offset=[0, 0.15], trigger=True), comp("Trap"), comp("SoundTriger")]))
    tpl("Downdraft.json", obj("Downdraft", layer="Trigger", components=[
        box([1.5, 4], offset=[0, 2], trigger=True), comp("SendDown")], children=[
        obj("Air", position=[0, 2], components=[particles(
            ["art/story/heal_sparkle.svg#0"], startSpeed=2, startLifetime=1.5, startSize=0.15,
            rateOverTime=8, shape="Box", shapeBoxSize=[1.4, 0.2], shapeRotation=[0, 0, 180],
            startColor=[0.85, 0.95, 1, 0.6], sortingOrder=ORDER_FX)])]))
    tpl("SoundTrigger.json", obj("SoundTrigger", layer="Trigger", components=[
        comp("AudioSource", clip=clip("Coin")), box([1, 3], offset=[0, 1.5], trigger=True),
        comp("SoundTriger")]))
    tpl("MusicTrigger.json", obj("MusicTrigger", layer="Trigger", components=[
        box([1, 8], offset=[0, 4], trigger=True),
        comp("IndividualSound", leftMusic=clip("MusicPark"), rightMusic=clip("MusicCave"))]))
    tpl("Boat.json", obj("Boat", layer="Trigger", components=[
        sprite("art/story/boat.svg", order=ORDER_PROP + 2),
        box([2.4, 0.6], offset=[0, 0.6], trigger=True), comp("BoatScript")]))
    tpl("SmellySpot.json", obj("SmellySpot", layer="Trigger", components=[
        box([0.8, 1], offset=[0, 0.5], trigger=True), comp("PlayerSnifs")]))
    tpl("Sign.json", obj("Sign", layer="Trigger", components=[
        comp("AudioSource"), box([0.9, 1.1], offset=[0, 0.55], trigger=True),
        comp("ChangeImageOnColllider", ShowImage="Fixed", HideImage="Broken",
             impact=clip("BlockBump"))], children=[
        obj("Broken", components=[sprite("art/story/sign_broken.svg", order=ORDER_PROP)]),
        obj("Fixed", active=False,
            components=[sprite("art/story/sign_fixed.svg", order=ORDER_PROP)])]))
    tpl("Hearts.json", obj("Hearts", layer="Trigger", components=[
        box([1, 1.5], offset=[0, 0.75], trigger=True), comp("PartEffect", HeartEffect="Burst")],
        children=[obj("Burst", position=[0, 1], components=[particles(
            ["art/story/heart.svg"], playOnAwake=False, looping=False, duration=1,
            startSpeed=1.5, startLifetime=1.2, startSize=0.3, rateOverTime=0,
            bursts=[{"time": 0, "count": 8}], shape="Circle", shapeRadius=0.3,
            gravityModifier=-0.2, sortingOrder=ORDER_FX)])]))
    tpl("RisingBubble.json", obj("RisingBubble", components=[
        sprite("art/story/heal_sparkle.svg#1", order=ORDER_FX), comp("MoveUp")]))


if __name__ == "__main__":
    wolf_templates()
    prop_templates()
