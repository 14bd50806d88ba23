"""Writes the park templates under content/templates/: the two heroes, their shot, pickups,
blocks, springs, checkpoints, hazards, the finish flag, the bunny and the wolf, effects and the
level screens. Run it after changing a value here:

    python3 tools/levels/templates.py
"""

import os

from levelkit import (CONTENT, box, call, clip, comp, copy, image, kinematic, obj, particles,
                      rect, sprite, text, button, fill_parent, write_json)

T = "templates/"

# Sorting orders of the world pass, back to front.
ORDER_PICKUP = 5
ORDER_PROP = 4
ORDER_HERO = 10
ORDER_FX = 20

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.79, 0.24, 1]


def tpl(path, data):
    write_json(os.path.join(CONTENT, "templates", path), data)


# --- effects -------------------------------------------------------------------------------

def burst(name, sprites, count, color, speed=2.5, size=0.35, life=0.5, gravity=0.0,
          shape="Circle", radius=0.2, end_alpha=0.0, rotation=None, angle=25, order=ORDER_FX):
    """A one-cycle particle burst that removes itself."""
    end = list(color[:3]) + [end_alpha]
    fields = dict(duration=0.2, looping=False, startLifetime=life, startSpeed=speed,
                  startSize=size, startColor=color, gravityModifier=gravity, rateOverTime=0,
                  bursts=[{"time": 0, "count": count}], shape=shape, shapeRadius=radius,
                  shapeAngle=angle, simulationSpace="World", colorOverLifetime=True,
                  endColor=end, sortingOrder=order)
    if rotation:
        fields["shapeRotation"] = rotation
    return obj(name, components=[particles(sprites, **fields),
                                 comp("AutoDestroy", destroyAfterTime=life + 0.5)])


PUFFS = ["art/pickups/spray_puff.svg#%d" % i for i in range(4)]
STAR = ["art/pickups/point_star.svg"]
HEAL = ["art/story/heal_sparkle.svg#%d" % i for i in range(4)]
COIN_FRAMES = ["art/pickups/coin.svg#%d" % i for i in range(4)]


def effects():
    tpl("effects/Sparkle.json", burst("Sparkle", STAR, 8, GOLD, speed=2.2, size=0.22, life=0.45))
    tpl("effects/StarBurst.json", burst("StarBurst", STAR, 12, [1, 1, 0.7, 1], speed=3,
                                        size=0.3, life=0.6))
    tpl("effects/PowerBurst.json", burst("PowerBurst", STAR, 16, [0.55, 1, 0.45, 1], speed=3.5,
                                         size=0.3, life=0.7))
    tpl("effects/HealthBurst.json", burst("HealthBurst", ["art/pickups/health_heart.svg"], 6,
                                          [1, 0.45, 0.55, 1], speed=2, size=0.25, life=0.6,
                                          gravity=-0.2))
    tpl("effects/Dust.json", burst("Dust", PUFFS, 6, [0.86, 0.74, 0.58, 0.8], speed=1.4,
                                   size=0.3, life=0.35, shape="Cone", radius=0.3,
                                   rotation=[0, 0, 90], angle=70))
    tpl("effects/Hurt.json", burst("Hurt", STAR, 8, [1, 0.35, 0.3, 1], speed=3, size=0.28,
                                   life=0.4))
    tpl("effects/Splash.json", burst("Splash", PUFFS, 5, [0.55, 0.85, 1, 0.9], speed=1.8,
                                     size=0.22, life=0.3))
    # The cures: sparkles the spray attaches to what it treats (they play until it stops), and
    # the burst of hearts when a plant or a bee is well again.
    tpl("effects/HealParticles.json", obj("HealParticles", components=[
        particles(HEAL, duration=1, startLifetime=0.7, startSpeed=0.9, startSize=0.28,
                  startColor=[0.8, 1, 0.85, 1], rateOverTime=16, shape="Circle",
                  shapeRadius=0.45, gravityModifier=-0.15, colorOverLifetime=True,
                  endColor=[0.8, 1, 0.85, 0], playOnAwake=False, sortingOrder=ORDER_FX)]))
    tpl("effects/PlantBurst.json", burst("PlantBurst", ["art/story/heart.svg"], 10,
                                         [1, 0.6, 0.7, 1], speed=2.6, size=0.3, life=0.8,
                                         gravity=-0.2))
    tpl("effects/LitterGone.json", burst("LitterGone", PUFFS, 10, [0.55, 0.95, 0.5, 0.9],
                                         speed=2, size=0.4, life=0.6, gravity=-0.1))
    # The screen fade after a respawn: the loading cover is opaque everywhere, so tinted black
    # it draws a plain black sheet.
    tpl("effects/FadeIn.json", obj("FadeIn", components=[
        comp("CameraFadeInEffect", whiteTexture="art/ui/loading_cover.svg", color=[0, 0, 0, 1],
             time=0.6)]))
    # Points shown where they are won. Its label rises with the item's body and goes.
    tpl("effects/FloatingText.json", obj("FloatingText", components=[
        comp("Rigidbody2D", bodyType="Kinematic"),
        comp("SpawnItem", timeToLive=0.8, minForce=[0, 1.6], maxForce=[0, 1.6])],
        children=[obj("Label", components=[
            text("0", size=26),
            comp("FloatingText", floatingText="Label")])]))
    # Brick pieces flying off a broken block.
    pieces = []
    for i, (lo, hi) in enumerate([([-4, 5], [-2, 7]), ([2, 5], [4, 7]),
                                  ([-3, 2], [-1, 4]), ([1, 2], [3, 4])]):
        pieces.append(obj("Piece %d" % i, position=[(-0.2 if i % 2 == 0 else 0.2),
                                                    (0.2 if i < 2 else -0.2)], components=[
            comp("Rigidbody2D", bodyType="Dynamic", gravityScale=2),
            box([0.3, 0.3]),
            sprite("art/level/brick_debris.svg#%d" % i, order=ORDER_FX),
            comp("BlockDestroyEffect", forceMin=lo, forceMax=hi, timeToLive=0.8)]))
    tpl("effects/BrickBurst.json", obj("BrickBurst", layer="Ignore Raycast",
                                       components=[comp("AutoDestroy", destroyAfterTime=3)],
                                       children=pieces))


# --- pickups -------------------------------------------------------------------------------

def pickup_object(name, art, size, trigger_size, components, order=ORDER_PICKUP, anim=None):
    comps = [box(trigger_size, trigger=True), sprite(art, order=order)]
    if anim:
        comps.append(comp("Animator", controller=anim))
    return obj(name, layer="Item", components=comps + components)


def pickups():
    tpl("pickups/Coin.json", obj("Coin", layer="Item", components=[
        box([0.6, 0.6], trigger=True),
        sprite(COIN_FRAMES[0], order=ORDER_PICKUP),
        comp("Coin", coinToAdd=1, pointToAdd=25, Effect=T + "effects/Sparkle.json",
             sound=[clip("Coin")], soundVolume=0.6)]))
    # A coin knocked out of a treasure block: it pops up, falls, and goes after a while.
    tpl("pickups/TreasureCoin.json", obj("TreasureCoin", layer="Item", components=[
        comp("Rigidbody2D", bodyType="Dynamic", gravityScale=1.5, fixedRotation=True),
        comp("CircleCollider2D", radius=0.2),
        box([0.7, 0.7], trigger=True),
        sprite(COIN_FRAMES[0], order=ORDER_PICKUP + 1),
        comp("SpawnItem", timeToLive=6, minForce=[-1, 6], maxForce=[1, 7]),
        comp("Coin", coinToAdd=1, pointToAdd=50, Effect=T + "effects/Sparkle.json",
             isRespawnCheckPoint=False, sound=[clip("Coin")], soundVolume=0.6)]))
    tpl("pickups/BulletPack.json", obj("BulletPack", layer="Item", components=[
        box([0.8, 0.7], offset=[0, 0.35], trigger=True),
        sprite("art/pickups/bullet_pack.svg", order=ORDER_PICKUP),
        comp("GiveBullet", bulletToAdd=5, pointToAdd=5, Effect=T + "effects/Splash.json",
             sound=clip("Bullet"), soundVolume=0.6)]))
    tpl("pickups/HealthBone.json", obj("HealthBone", layer="Item", components=[
        box([0.9, 0.6], trigger=True),
        sprite("art/pickups/health_bone.svg", order=ORDER_PICKUP),
        comp("GiveHealth", healthToGive=40, Effect=T + "effects/HealthBurst.json",
             soundEffect=clip("Health"), soundEffectVolume=0.6)]))
    tpl("pickups/PointStar.json", obj("PointStar", layer="Item", components=[
        box([0.7, 0.7], trigger=True),
        sprite("art/pickups/point_star.svg", order=ORDER_PICKUP),
        comp("ItemAddPoint", pointToAdd=100, PointEffect=T + "effects/StarBurst.json",
             soundEffect=clip("Point"), soundEffectVolume=0.6)]))
    for name, art in (("ShieldLeaf", "power_shield_leaf"), ("SpeedSprout", "power_speed_sprout")):
        tpl("pickups/%s.json" % name, obj(name, layer="Item", components=[
            box([0.7, 0.7], trigger=True),
            sprite("art/pickups/%s.svg" % art, order=ORDER_PICKUP),
            comp("PowersManager", Effect=T + "effects/PowerBurst.json", sound=[clip("Power")],
                 soundVolume=0.7)]))


# --- level furniture -----------------------------------------------------------------------

def block(name, art, fields, anim):
    """A block the hero bumps from below. The solid part is a child on "Ground" so the mover
    stands on it and stops under it; the bump area below belongs to the block itself, on a
    layer nobody walks on. The solid box stops 0.06 short of the picture's bottom so that a
    head stopped under it is inside the block's 0.5-unit bump ray; the bump area is a thin
    strip around that bottom, entered only by a head that is in the ray's reach."""
    return obj(name, layer="Item", components=[
        box([0.9, 0.08], offset=[0, -0.44], trigger=True),
        sprite(art, order=ORDER_PROP),
        # Its "hit" trigger knocks the look up and lets it settle.
        comp("Animator", controller=anim),
        comp("Block", spawnPoint="Top", **fields)],
        children=[obj("Solid", layer="Ground", components=[box([1, 0.94], offset=[0, 0.03])]),
                  obj("Top", position=[0, 0.8])])


def furniture():
    tpl("level/TreasureBlock.json", block("TreasureBlock", "art/level/block_treasure.svg", dict(
        blockTyle="Rocky", maxHit=3, Treasure=[T + "pickups/TreasureCoin.json"],
        imageBlockStatic="art/level/block_treasure_used.svg", soundSpawn=clip("BlockBump"),
        soundDestroy=clip("BlockBump")), "anim/block_treasure.anim.json"))
    tpl("level/BrickBlock.json", block("BrickBlock", "art/level/block_brick_breakable.svg", dict(
        blockTyle="Destroyable", maxHit=1, pointToAdd=50,
        DestroyEffect=T + "effects/BrickBurst.json", soundDestroy=clip("BlockBreak")),
        "anim/block_brick.anim.json"))
    # Launches a hero who lands on its pad; walking into it from the side does nothing.
    tpl("level/Spring.json", obj("Spring", layer="Item", components=[
        box([0.9, 0.4], offset=[0, 0.5], trigger=True),
        sprite("art/level/spring.svg", order=ORDER_PROP),
        comp("Animator", controller="anim/spring.anim.json"),  # "push" throws the pad up
        comp("Spring", pushUp=21, soundEffect=clip("Spring"), centerOffset=0.25,
             soundEffectVolume=0.7)]))
    tpl("level/CheckPoint.json", obj("CheckPoint", components=[
        sprite("art/level/checkpoint.svg#down", order=ORDER_PROP - 1),
        comp("CheckPoint")]))
    # The thorny bush hurts and pushes the hero back, at most twice a second.
    tpl("level/ThornBush.json", obj("ThornBush", layer="Trigger", components=[
        box([1.5, 0.8], offset=[0, 0.4], trigger=True),
        sprite("art/level/thorn_bush.svg", order=ORDER_PROP),
        comp("GiveDamageToPlayer", DamageToPlayer=25, rateDamage=0.5)]))
    tpl("level/ToxicPuddle.json", obj("ToxicPuddle", layer="Trigger", components=[
        box([1.6, 0.3], offset=[0, 0.15], trigger=True),
        sprite("art/level/toxic_puddle.svg", order=ORDER_PROP),
        comp("GiveDamageToPlayer", DamageToPlayer=20, rateDamage=0.5)]))
    # Litter: shot with a bullet it is cleaned up and counts for the task. Drawn large enough
    # to read at ground level; the box is sized back so that it covers the same world area.
    litter_scale = 1.7
    tpl("level/Litter.json", obj("Litter", layer="Item", scale=[litter_scale, litter_scale, 1],
                                 components=[
        box([round(0.7 / litter_scale, 4), round(0.9 / litter_scale, 4)],
            offset=[0, round(0.45 / litter_scale, 4)], trigger=True),
        sprite("art/litter/toxic_barrel.svg", order=ORDER_PROP),
        comp("ToxicWaste", stableState=["art/litter/toxic_barrel.svg", "art/litter/can.svg",
                                        "art/litter/bottle.svg", "art/litter/bag.svg"],
             destroyedState=["art/litter/collected.svg"] * 4, coinToAdd=50, pointToAdd=50,
             Effect=T + "effects/LitterGone.json")],
        children=[obj("Cleaned", active=False, position=[0, 0.4], components=[
            particles(STAR, duration=1, looping=False, startLifetime=0.8, startSpeed=1.2,
                      startSize=0.25, startColor=[0.7, 1, 0.6, 1], rateOverTime=0,
                      bursts=[{"time": 0, "count": 10}], shape="Circle", shapeRadius=0.3,
                      colorOverLifetime=True, endColor=[0.7, 1, 0.6, 0],
                      sortingOrder=ORDER_FX)])]))
    tpl("level/FinishFlag.json", obj("FinishFlag", layer="Trigger", components=[
        box([1.2, 5], offset=[0, 2.5], trigger=True),
        sprite("art/level/finish_pole.svg", order=ORDER_PROP),
        comp("GameFinishFlag")],
        children=[obj("Flag", position=[0.12, 4.6], components=[
            sprite("art/level/finish_flag.svg", order=ORDER_PROP + 1)])]))
    # The pit's water is a kill zone: the name alone makes it kill whatever the powers.
    tpl("level/Kill Zone.json", obj("Kill Zone", layer="Water", components=[
        box([1, 1], trigger=True), comp("KillPlayerOnTouch")]))


# --- characters ----------------------------------------------------------------------------
# Their speech bubbles are interface panels of the level (the scene points them there).

def characters():
    tpl("characters/Bunny.json", obj("Bunny", components=[
        sprite("art/characters/bunny_idle.svg#0", order=ORDER_PROP + 2),
        comp("Animator", controller="anim/bunny.anim.json"),
        comp("AudioSource"),
        comp("Rabbit", bunnyThanksAudio=clip("VO_BunnyThanks"))]))
    # The wolf is drawn facing right; it walks left, so it is mirrored.
    tpl("characters/Wolf.json", obj("Wolf", components=[
        comp("SpriteRenderer", sprite="art/characters/wolf_idle.svg#0",
             sortingOrder=ORDER_PROP + 2, flipX=True),
        comp("Animator", controller="anim/wolf.anim.json"),
        comp("AudioSource"),
        comp("WolfGivingThreat", wolfThreatAudio=clip("VO_WolfThreat"))]))


# --- heroes --------------------------------------------------------------------------------

def hero(name, anim_set=None, damage_set="anim/hero_damage.override.json"):
    animator = {"controller": "anim/hero.anim.json"}
    if anim_set:
        animator["overrideController"] = anim_set
    player = dict(
        moveSpeed=5, maxJumpHeight=3.1, minJumpHeight=1, timeToJumpApex=0.4,
        numberOfJumpMax=1, JumpEffect=T + "effects/Dust.json",
        wallJumpClimb=[7.5, 15], wallJumpOff=[8.5, 7], wallLeap=[14, 15],
        wallSlideSpeedMax=3, wallStickTime=0.2,
        maxHealth=100, HurtEffect=T + "effects/Hurt.json",
        jumpSound=clip("Jump"), landSound=clip("Land"), landSoundVolume=0.3,
        hurtSound=clip("Hurt"), deadSound=clip("Death"), rangeAttackSound=clip("Shoot"),
        meleeAttackSound=clip("Melee"),
        allowMeleeAttack=True, allowRangeAttack=True, allowSlideWall=True,
        damageAnimController=damage_set, sprayObj="Spray", EmojiAnim="Emoji")
    if anim_set:
        player["originalController"] = anim_set
    return obj(name, tag="Player", layer="Player", components=[
        box([0.8, 1.1], offset=[0, 0.56]),
        kinematic(),
        comp("Controller2D", collisionMask=["Ground", "Through"]),
        comp("Animator", **animator),
        # The spray's hiss, played while he sprays in the levels that have the spray.
        comp("AudioSource", clip=clip("Spray"), loop=True, volume=0.6),
        comp("Player", **player),
        comp("RangeAttack", FirePoint="FirePoint", Projectile=T + "P Bullet.json",
             fireDelay=0.08, fireRate=0.3),
        comp("MeleeAttack", CollisionMask=["Enemies"], damageToGive=50, pushObject=[4, 3],
             MeleePoint="MeleePoint", areaSize=0.6, attackRate=0.45, attackAfterTime=0.12),
        comp("HealthBar", forceGroundSprite="Health/Bar")],
        children=[
            # The hero's drawn look: the power blink tints it and the touch rules measure it;
            # it shows the frames of the hero's own animator.
            obj("Look", components=[comp("SpriteRenderer", sprite="art/hero/hero_idle.svg#0",
                                         sortingOrder=ORDER_HERO, size=[1, 1.2],
                                         animatorOfParent=True)]),
            # His face bubble, shown when an emoji zone asks for it.
            obj("Emoji", position=[0, 1.6], components=[
                comp("SpriteRenderer", sprite="art/story/emoji.svg#0", sortingOrder=ORDER_HERO + 2),
                comp("Animator", controller="anim/emoji.anim.json")]),
            obj("FirePoint", position=[0.6, 0.62]),
            obj("MeleePoint", position=[0.6, 0.5]),
            # The cleansing spray: on only while he sprays; what its area touches is cured.
            obj("Spray", active=False, layer="Trigger", position=[1.05, 0.55], components=[
                box([1.5, 0.9], trigger=True),
                comp("Spray", toxicWaste=1),
                particles(PUFFS, duration=1, startLifetime=0.45, startSpeed=3.2, startSize=0.3,
                          startColor=[0.75, 0.95, 1, 0.8], rateOverTime=28, shape="Cone",
                          shapeAngle=14, colorOverLifetime=True,
                          endColor=[0.75, 0.95, 1, 0], sortingOrder=ORDER_HERO + 1)]),
            obj("Aura", active=False, position=[0, 0.6], components=[
                particles(STAR, duration=1, startLifetime=0.7, startSpeed=0.8, startSize=0.2,
                          startColor=[0.6, 1, 0.5, 0.9], rateOverTime=14, shape="Circle",
                          shapeRadius=0.5, colorOverLifetime=True, endColor=[0.6, 1, 0.5, 0],
                          sortingOrder=ORDER_HERO + 1)]),
            obj("Health", position=[-0.4, 1.45], children=[
                obj("Back", components=[comp("LineRenderer", points=[[0, 0], [0.8, 0]],
                                             width=0.1, color=[0.15, 0.1, 0.1, 0.6],
                                             useWorldSpace=False, sortingOrder=ORDER_HERO)]),
                obj("Bar", components=[comp("LineRenderer", points=[[0, 0], [0.8, 0]],
                                            width=0.07, color=[1, 0.35, 0.45, 1],
                                            useWorldSpace=False,
                                            sortingOrder=ORDER_HERO + 1)])])])


def heroes():
    tpl("Fennick.json", hero("Fennick"))
    tpl("Skye.json", hero("Skye", anim_set="anim/skye.override.json",
                          damage_set="anim/skye_damage.override.json"))
    tpl("P Bullet.json", obj("P Bullet", layer="Projectile", components=[
        box([0.3, 0.3], trigger=True),
        kinematic(),
        sprite("art/pickups/p_bullet.svg", order=ORDER_FX),
        comp("SimpleProjectile", Speed=13, timeToLive=1.1, Damage=50,
             LayerCollision=["Ground", "Enemies"], DestroyEffect=T + "effects/Splash.json",
             soundHitEnemy=clip("EnemyHit"), soundHitNothing=clip("BlockBump"),
             soundHitNothingVolume=0.3)]))


if __name__ == "__main__":
    effects()
    pickups()
    furniture()
    characters()
    heroes()
    import screens  # noqa: E402  (the level canvas lives in its own file)
    screens.write()
