"""Writes the templates of the spawners and hazards under content/templates/hazards/. Run it
after changing a value here:

    python3 tools/levels/hazard_templates.py

Placing them: the hanging monster's spring pulls towards a point of the world, so a copy sets
"Monster:SpringJoint2D" `connectedAnchor` to where its "Anchor" child lands; the monster group
and the alarm get their `Monsters` and `Targets` from the level.
"""

import os

from levelkit import CONTENT, box, clip, comp, kinematic, obj, sprite, write_json

T = "templates/"
H = "templates/hazards/"
ART = "art/enemies/hazards/"
ORDER_ENEMY = 8
ORDER_SHOT = 15


def tpl(name, data):
    write_json(os.path.join(CONTENT, "templates", "hazards", name + ".json"), data)


def circle(radius, trigger=True):
    f = {"radius": radius}
    if trigger:
        f["isTrigger"] = True
    return comp("CircleCollider2D", **f)


def look(name, order=ORDER_ENEMY, animated=True):
    out = [sprite(ART + name + ".svg#0", order=order)]
    if animated:
        out.append(comp("Animator", controller="anim/%s.anim.json" % name))
    return out


def hurts(damage, **more):
    return comp("GiveDamageToPlayer", DamageToPlayer=damage, rateDamage=0.5, **more)


def write():
    # A jet of flame from a pipe in the ground: it bursts every three seconds and burns once.
    tpl("FlameJet", obj("FlameJet", layer="Trigger", components=[
        box([0.6, 1.5], offset=[0, 1.05], trigger=True),
        sprite(ART + "flame_jet.svg#0", order=ORDER_ENEMY),
        comp("Animator", controller="anim/flame_jet.anim.json"),
        comp("FlameFire", fireRate=3, damageToPlayer=50)]))

    # A fire ball leaping out of lava and falling back, again and again.
    tpl("FireBall", obj("FireBall", layer="Enemies", components=[
        circle(0.28), kinematic()] + look("fire_ball") + [
        comp("SimplePathedMoving", localWaypoints=[[0, 0], [0, 4]], speed=5, waitTime=1.2,
             easeAmount=1.6),
        comp("FireBallAI"),
        hurts(34)]))

    # The spawner's fire ball: thrown up once, it lands, burns a moment on the ground and goes.
    # A smaller solid core keeps it on the ground; its burning edge is the trigger.
    tpl("FireBallThrown", obj("FireBallThrown", layer="Enemies", components=[
        circle(0.28), circle(0.2, trigger=False),
        comp("Rigidbody2D", bodyType="Dynamic", gravityScale=1,
             fixedRotation=True)] + look("fire_ball") + [
        comp("SpawnItem", timeToLive=3, minForce=[-2.5, 7], maxForce=[2.5, 9]),
        comp("FireBallAI"),
        hurts(34)]))

    # A flame spirit flying the way it faces until it leaves the view.
    tpl("FireEvil", obj("FireEvil", layer="Enemies", components=[
        circle(0.32)] + look("fire_evil") + [
        comp("FireEvil", speed=4),
        hurts(30)]))

    # A fish jumping in an arc out of the water and back.
    tpl("Fish", obj("Fish", layer="Enemies", components=[
        circle(0.3), kinematic()] + look("fish") + [
        comp("SimplePathedMoving", localWaypoints=[[0, 0], [-1.5, 2.6], [-3, 0]], speed=3.5,
             waitTime=1, easeAmount=1),
        comp("FishAI", DestroyEffect=T + "effects/Splash.json", deadSound=clip("FishSplash")),
        hurts(25)]))

    # A piranha waiting in the water; the hero passing its lookout sets it leaping up and left.
    tpl("MonsterFish", obj("MonsterFish", children=[
        obj("Fish", layer="Enemies", components=[
            comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1.5),
            box([0.9, 0.5], trigger=True)] + look("monster_fish") + [
            comp("MonsterFish", Attackdirection=[-1, 2], AttackForce=520, delayAttack=0.35,
                 soundAttack=clip("FishLeap"), soundDead=clip("FishSplash"),
                 deadFx=T + "effects/Splash.json", scoreRewarded=200),
            hurts(30)]),
        obj("Lookout", layer="Trigger", position=[-2.5, 1.5], components=[
            box([2, 4], trigger=True),
            comp("MonsterFishDetect", monster="Fish")])]))

    # A monster hanging on a thread from "Anchor"; the hero under it drops it onto its spring.
    tpl("MonsterIV", obj("MonsterIV", children=[
        obj("Anchor", position=[0, 3]),
        obj("Monster", layer="Enemies", components=[
            kinematic(),
            circle(0.38),
            comp("SpringJoint2D", connectedAnchor=[0, 3], distance=4, frequency=1.6,
                 dampingRatio=0.25),
            comp("LineRenderer", width=0.04, color=[0.85, 0.85, 0.9, 0.9],
                 sortingOrder=ORDER_ENEMY - 1)] + look("monster_iv") + [
            comp("MonsterIV", soundDead=clip("EnemyDie"), deadFx=T + "effects/Hurt.json",
                 scoreRewarded=200, linePoint="Anchor"),
            hurts(30)]),
        obj("Lookout", layer="Trigger", position=[0, -1.5], components=[
            box([3, 3], trigger=True),
            comp("DetectMonsterFalling", monsterIV="Monster", soundShowUp=clip("MonsterShowUp"))
        ])]))

    # The launcher's shot: it flies to the launcher's target and bursts; a bullet shoots it down.
    tpl("ToxicSeed", obj("ToxicSeed", layer="Enemies", components=[
        circle(0.2), kinematic()] + look("pathed_shot", order=ORDER_SHOT) + [
        comp("PathedProjectile", canBeKill=True, DestroyEffect=T + "effects/LitterGone.json",
             pointToGivePlayer=50, soundDestroy=clip("ShotPop")),
        hurts(20, isDestroyWhenHitPlayer=True, DestroyFx=T + "effects/LitterGone.json")]))

    # A mortar lobbing seeds at "Target" while the game is playing. Its object is the
    # muzzle, where the seeds appear; the picture stands below it.
    tpl("SeedLauncher", obj("SeedLauncher", components=[
        comp("PathedProjectileSpawner", Destination="Target", Projectile=H + "ToxicSeed.json",
             SpawnEffect=T + "effects/Dust.json", spawnSound=clip("ShotLaunch"), speed=4,
             fireRate=2.5)],
        children=[obj("Look", position=[0.25, -0.9], components=[
                      sprite(ART + "launcher.svg", order=ORDER_ENEMY)]),
                  obj("Target", position=[-7, -0.6])]))

    # A pipe that drops coins and fire balls once the level starts it ("Play"). Its object is
    # the pipe's mouth, where the copies appear; the picture hangs below it.
    tpl("SpawnerPipe", obj("SpawnerPipe", components=[
        comp("AutoSpawn", SpawnObjects=[T + "pickups/TreasureCoin.json", H + "FireBallThrown.json"],
             maxItemsSpawned=7, autoSpawn=False, TimeMin=0.6, TimeMax=1.4,
             spawnSound=clip("SpawnPop"), spawnSoundVolume=0.5)],
        children=[obj("Look", position=[0, -1.05], components=[
            sprite(ART + "spawner_pipe.svg", order=ORDER_ENEMY - 1)])]))

    # Keeps the level's monsters away until the hero walks in.
    tpl("MonsterGate", obj("MonsterGate", layer="Trigger", components=[
        box([1, 6], offset=[0, 3], trigger=True),
        comp("MonsterTriggerHelper", Monsters=[])]))

    # Starts the level's spawners and bosses when the hero walks in, once.
    tpl("AlarmTrigger", obj("AlarmTrigger", layer="Trigger", components=[
        box([1, 6], offset=[0, 3], trigger=True),
        comp("DetectPlayerAndSendMessage", detectSound=clip("AlarmDetect"),
             detectSoundVolume=0.5, Targets=[], message="Play")]))


if __name__ == "__main__":
    write()
