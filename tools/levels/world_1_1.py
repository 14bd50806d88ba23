"""Writes content/scenes/World 1-1.json, the park level. Run it after changing the layout:

    python3 tools/levels/world_1_1.py

The ground is described as a run of segments (flat, slopes, pits) from left to right; the
script turns it into ground tiles, one-way platforms, water and the collision outline, then
places everything else by x on that ground. Tile centres sit on whole units; the walkable top
of a tile is SURFACE above its centre.
"""

import os

from levelkit import (CONTENT, SURFACE, box, clip, comp, copy, obj, tiled, sprite, write_json)

T = "templates/"
BOTTOM_ROW = -4          # the lowest row of dirt tiles; the camera never looks below -4
WATER_ROW = 0            # the row of the toxic water's surface in pits
LEVEL_RIGHT = 217.5      # the right edge of the ground
CAMERA_MIN = (-0.5, -4)  # the view's limits
CAMERA_MAX = (214, 13)
VIEW_HALF_WIDTH = 5.5 * 16 / 9

# Ground segments: (kind, columns). "flat": level ground; "up"/"down": 45-degree slopes, one
# row per column; "gup"/"gdown": gentle slopes, one row per two columns; "pit": no ground.
PROFILE = [
    ("flat", 18),   # the start: coins in an arc teach the jump
    ("gup", 2), ("flat", 5), ("gup", 2), ("flat", 6), ("gdown", 4),
    ("flat", 20),   # one-way platforms, the second checkpoint
    ("pit", 3),     # the small pit
    ("flat", 40),   # blocks, the spring and its ledge, bullets and litter
    ("up", 1), ("flat", 10),  # the thorn bush on a step
    ("down", 1), ("flat", 12),  # third checkpoint, shield leaf
    ("gup", 4), ("flat", 4), ("gdown", 4), ("flat", 6),  # the speed sprout on a hill
    ("pit", 8),     # the wide pit with its stepping stone
    ("flat", 68),   # fourth checkpoint, point stars, the clearing with the flag
]


class Ground:
    """The profile, walked once: per column its kind and heights."""

    def __init__(self, profile, first_x=0):
        self.columns = []  # (x centre, kind, height at left edge, height at right edge)
        h = 0
        x = first_x
        for kind, n in profile:
            for i in range(n):
                if kind == "flat":
                    self.columns.append((x, kind, h, h))
                elif kind == "up":
                    self.columns.append((x, kind, h, h + 1))
                    h += 1
                elif kind == "down":
                    self.columns.append((x, kind, h, h - 1))
                    h -= 1
                elif kind in ("gup", "gdown"):
                    step = 0.5 if kind == "gup" else -0.5
                    self.columns.append((x, kind, h, h + step))
                    h += step
                elif kind == "pit":
                    self.columns.append((x, kind, None, None))
                x += 1
        self.right = x - 0.5

    def surface(self, x):
        """Height of the walkable top at x (None over a pit)."""
        for cx, kind, h0, h1 in self.columns:
            if cx - 0.5 <= x < cx + 0.5:
                if h0 is None:
                    return None
                t = x - (cx - 0.5)
                return h0 + (h1 - h0) * t + SURFACE
        return None

    def sections(self):
        """Runs of columns with ground, between pits."""
        run = []
        for c in self.columns:
            if c[1] == "pit":
                if run:
                    yield run
                run = []
            else:
                run.append(c)
        if run:
            yield run

    def pits(self):
        run = []
        for c in self.columns:
            if c[1] == "pit":
                run.append(c)
            elif run:
                yield run
                run = []


def tile_name(kind):
    return {"up": "slope_up", "down": "slope_down", "gup": "slope_gentle_up",
            "gdown": "slope_gentle_down"}[kind]


def ground_tiles(ground):
    """Tiles of the ground: grass tops and slopes, dirt underneath, pit lips at the edges.
    Runs of equal columns share one tiled renderer."""
    objs = []
    art = "art/level/"
    for section in ground.sections():
        first, last = section[0], section[-1]
        i = 0
        while i < len(section):
            cx, kind, h0, h1 = section[i]
            if kind == "flat":
                j = i
                while (j + 1 < len(section) and section[j + 1][1] == "flat"
                       and section[j + 1][2] == h0):
                    j += 1
                x0, x1 = cx, section[j][0]
                edge_left = section[i] is first and cx > 0
                edge_right = section[j] is last and x1 < ground.right - 1
                lo, hi = x0 + (1 if edge_left else 0), x1 - (1 if edge_right else 0)
                if hi >= lo:
                    n = hi - lo + 1
                    objs += backed("Grass %g" % lo, [(lo + hi) / 2, h0],
                                   art + "ground_grass_top.svg", [n, 1])
                if edge_left:
                    objs.append(obj("Lip %g" % x0, position=[x0, h0],
                                    components=[sprite(art + "ground_pit_left.svg")]))
                if edge_right:
                    objs.append(obj("Lip %g" % x1, position=[x1, h0],
                                    components=[sprite(art + "ground_pit_right.svg")]))
                objs += dirt(x0, x1, h0 - 1, edge_left, edge_right)
                i = j + 1
            elif kind in ("up", "down"):
                row = h1 if kind == "up" else h0
                objs.append(obj("Slope %g" % cx, position=[cx, row],
                                components=[sprite(art + tile_name(kind) + ".svg")]))
                objs += dirt(cx, cx, row - 1, False, False, under_grass=False)
                i += 1
            else:
                # A gentle slope tile covers two columns: from i to i + 1.
                top = max(h0, section[i + 1][3])
                row = top if kind == "gup" else h0
                row = int(round(row))
                objs.append(obj("Slope %g" % cx, position=[cx + 0.5, row],
                                components=[sprite(art + tile_name(kind) + ".svg")]))
                objs += dirt(cx, cx + 1, row - 1, False, False, under_grass=False)
                i += 2
    return objs


def backed(name, position, art, size):
    """A tiled run of grass and, behind it, the same picture shifted half a tile: where the
    renderer leaves a hairline between two repeats, the twin shows through instead of the
    sky."""
    return [obj(name, position=position, components=[tiled(art, size)]),
            obj(name + " back", position=position, components=[
                comp("TiledSpriteRenderer", sprite=art, size=size, tiling=size,
                     textureOffset=[0.5, 0.5 if size[1] > 1 else 0], sortingOrder=-2)])]


def dirt(x0, x1, top_row, edge_left, edge_right, under_grass=True):
    rows = int(top_row) - BOTTOM_ROW + 1
    if rows <= 0:
        return []
    y = (int(top_row) + BOTTOM_ROW) / 2
    art = "art/level/"
    out = []
    lo, hi = x0 + (1 if edge_left else 0), x1 - (1 if edge_right else 0)
    if hi >= lo:
        out.append(obj("Dirt %g" % lo, position=[(lo + hi) / 2, y],
                       components=[tiled(art + "ground_dirt.svg", [hi - lo + 1, rows])]))
        # Behind it, a copy reaching half a tile further to every side (up under the grass
        # too), its tiles shifted half a tile, so hairlines between repeats and between
        # neighbouring runs show dirt, not sky.
        # Over a pit wall it reaches the wall (the side tiles are opaque to their edges).
        left = lo - (1.5 if edge_left else 1.0)
        right = hi + (1.5 if edge_right else 1.0)
        shift = (left - lo) % 1.0
        # Under a slope's see-through corner it must not rise.
        bottom = BOTTOM_ROW - 0.5
        top = int(top_row) + (1 if under_grass else 0.5)
        size = [right - left, top - bottom]
        out.append(obj("Dirt %g back" % lo, position=[(left + right) / 2, (top + bottom) / 2],
                       components=[comp("TiledSpriteRenderer", sprite=art + "ground_dirt.svg",
                                        size=size, tiling=size,
                                        textureOffset=[shift, 0.5],
                                        sortingOrder=-3)]))
    if edge_left:
        out.append(obj("DirtSide %g" % x0, position=[x0, y],
                       components=[tiled(art + "ground_dirt_left.svg", [1, rows])]))
    if edge_right:
        out.append(obj("DirtSide %g" % x1, position=[x1, y],
                       components=[tiled(art + "ground_dirt_right.svg", [1, rows])]))
    return out


def outline(ground):
    """The collision outline of each ground section: down its pit walls, along its top."""
    bottom = BOTTOM_ROW - 0.5
    objs = []
    for n, section in enumerate(ground.sections()):
        left = section[0][0] - 0.5
        right = section[-1][0] + 0.5
        pts = [[left, bottom]]
        for cx, kind, h0, h1 in section:
            pts.append([cx - 0.5, h0 + SURFACE])
        pts.append([right, section[-1][3] + SURFACE])
        pts.append([right, bottom])
        # Straight runs need no inner points.
        slim = [pts[0]]
        for p, q in zip(pts[1:-1], pts[2:]):
            a = slim[-1]
            if (q[0] - a[0]) * (p[1] - a[1]) - (q[1] - a[1]) * (p[0] - a[0]) != 0:
                slim.append(p)
        slim.append(pts[-1])
        objs.append(obj("Outline %d" % n, layer="Ground", components=[
            comp("EdgeCollider2D", points=[[round(a, 3), round(b, 3)] for a, b in slim])]))
    for pit in ground.pits():
        objs.append(obj("PitFloor %g" % pit[0][0], layer="Ground", components=[
            comp("EdgeCollider2D", points=[[pit[0][0] - 0.5, bottom],
                                           [pit[-1][0] + 0.5, bottom]])]))
    # Walls at both ends of the park.
    for name, x in (("WallLeft", -0.5), ("WallRight", ground.right)):
        objs.append(obj(name, layer="Ground", components=[
            comp("EdgeCollider2D", points=[[x, bottom], [x, 30]])]))
    return objs


def water(ground):
    """Toxic water fills every pit; its surface is a kill zone."""
    objs = []
    for pit in ground.pits():
        x0, x1 = pit[0][0], pit[-1][0]
        n = x1 - x0 + 1
        cx = (x0 + x1) / 2
        rows = WATER_ROW - BOTTOM_ROW
        # The water reaches a little under the pit walls, and behind each part lies a copy
        # shifted half a tile: hairlines between repeats and at the walls show water.
        # (The surface goes to order -10 when its scrolling starts.)
        wide = n + 0.9
        objs.append(obj("Water %g" % x0, position=[cx, WATER_ROW], components=[
            tiled("art/level/toxic_water_top.svg", [wide, 1], order=-5),
            comp("WaterScrollingEffect", speed=0.15)]))
        objs.append(obj("Water %g back" % x0, position=[cx, WATER_ROW], components=[
            comp("TiledSpriteRenderer", sprite="art/level/toxic_water_top.svg", size=[wide, 1],
                 tiling=[wide, 1], textureOffset=[0.5, 0], sortingOrder=-11)]))
        deep = [cx, (WATER_ROW - 1 + BOTTOM_ROW) / 2]
        objs.append(obj("Deep %g" % x0, position=deep, components=[
            tiled("art/level/toxic_water.svg", [wide, rows], order=-5)]))
        objs.append(obj("Deep %g back" % x0, position=[cx, deep[1] + 0.25], components=[
            comp("TiledSpriteRenderer", sprite="art/level/toxic_water.svg",
                 size=[wide, rows + 0.5], tiling=[wide, rows + 0.5], textureOffset=[0.5, 0.5],
                 sortingOrder=-12)]))
        depth = WATER_ROW + 0.3 - (BOTTOM_ROW - 0.5)
        objs.append(copy(T + "level/Kill Zone.json", name="Kill Zone",
                         position=[cx, (WATER_ROW + 0.3 + BOTTOM_ROW - 0.5) / 2],
                         set_fields={"BoxCollider2D": {"size": [n + 0.4, depth]}}))
    return objs


def platform(name, x, top):
    """A one-way wooden platform, 3 wide, whose walkable top is at `top`."""
    return obj(name, tag="Through", layer="Through", position=[x, top - 0.2], components=[
        sprite("art/level/platform_oneway.svg", order=1),
        comp("EdgeCollider2D", points=[[-1.5, 0.2], [1.5, 0.2]])])


class Placer:
    def __init__(self, ground):
        self.ground = ground

    def on_ground(self, x, dy=0.0):
        return [x, round(self.ground.surface(x) + dy, 3)]


def arc(place, x0, x1, count, lift, base_dy=0.9):
    """Coins along a jump's arc between x0 and x1."""
    base = place.ground.surface(x0)
    out = []
    for i in range(count):
        t = i / (count - 1)
        x = x0 + (x1 - x0) * t
        out.append([x, round(base + base_dy + lift * 4 * t * (1 - t), 3)])
    return out


def coins(place, ground):
    spots = []
    spots += arc(place, 8, 12, 5, 2.2)                          # first jump
    spots += [place.on_ground(x, 0.9) for x in (21, 22, 23)]   # up the hill
    spots += [place.on_ground(x, 0.9) for x in (28, 29, 30, 31)]
    spots += [[x, 4.3] for x in (40, 41, 44, 45, 46, 49, 50)]  # over the platform row
    spots += arc(place, 55.5, 60.5, 4, 2.4)                     # over the small pit
    spots += [[x, 6.1] for x in (67, 68, 69)]                   # above the brick row
    spots += [[x, 5.8] for x in (78, 79, 80, 81, 82, 83, 84)]   # the spring's ledge
    spots += [place.on_ground(x, 0.9) for x in (125, 126, 127)]
    spots += arc(place, 140, 145.5, 4, 2.6)                   # towards the stepping stone
    spots += [[x, 2.6 + 0.5 * (x == 147.5)] for x in (146.5, 147.5, 148.5)]
    spots += [place.on_ground(x, 0.9) for x in (185, 186, 187, 188)]
    return [copy(T + "pickups/Coin.json", name="Coin %d" % i, position=p)
            for i, p in enumerate(spots)]


# x of everything placed on the ground, in the order the hero meets it.
CHECKPOINTS = [2, 52, 114, 153]
FLAG_X = 203
BUNNY_X = 207
WOLF_X = 217


def pickups(place):
    items = [
        ("BulletPack", 86, 0), ("BulletPack", 112, 0),
        ("HealthBone", 112.5 + 2, 0.6), ("HealthBone", 180, 0.6),
        ("ShieldLeaf", 119, 1.6), ("SpeedSprout", 131, 1.8),
    ]
    out = []
    for n, (kind, x, dy) in enumerate(items):
        out.append(copy(T + "pickups/%s.json" % kind, name="%s %d" % (kind, n),
                        position=place.on_ground(x, dy)))
    for i, p in enumerate(arc(place, 163, 171, 5, 2.4, base_dy=1.0)):
        out.append(copy(T + "pickups/PointStar.json", name="PointStar %d" % i, position=p))
    out.append(copy(T + "pickups/PointStar.json", name="PointStar 5", position=[145.5, 4.2]))
    return out


def blocks():
    y = 3.0
    out = [copy(T + "level/TreasureBlock.json", name="TreasureBlock 0", position=[63, y])]
    for x in (67, 68, 69):
        out.append(copy(T + "level/BrickBlock.json", name="BrickBlock %d" % x,
                        position=[x, y]))
    out.append(copy(T + "level/TreasureBlock.json", name="TreasureBlock 1",
                    position=[168, 3.5]))
    return out


def platforms():
    return [platform("Platform 40", 40.5, 2.9), platform("Platform 45", 45, 3.7),
            platform("Platform 49", 49.5, 2.9),
            platform("Platform 68", 68, 5.3),
            platform("Ledge 78", 79.5, 5.0), platform("Ledge 82", 82.5, 5.0),
            platform("Stepping 145", 145.5, 1.6)]


def hazards(place):
    return [copy(T + "level/ThornBush.json", name="ThornBush 0", position=place.on_ground(107)),
            copy(T + "level/ToxicPuddle.json", name="ToxicPuddle 0",
                 position=place.on_ground(159)),
            copy(T + "level/ThornBush.json", name="ThornBush 1", position=place.on_ground(177))]


def litter(place):
    return [copy(T + "level/Litter.json", name="Litter %d" % i, position=place.on_ground(x))
            for i, x in enumerate((89, 92, 95, 98))]


def decor(place):
    out = []
    for i, x in enumerate((5, 15, 34, 58.5 + 4, 88, 121, 139, 156, 175, 192, 211)):
        out.append(obj("Flower %d" % i, position=place.on_ground(x, -0.05), components=[
            sprite("art/plants/plant_cured.svg", order=-1)]))
    return out


def background():
    """Four layers that stay in front of the camera; the controller scrolls their pictures."""
    # (name, art, size, y: offset from the camera or, for the near layers, a fixed height
    # whose picture stands on the ground, order, scroll speed)
    # Each picture is 19.2 wide, a little narrower than the view: two side by side.
    layers = [("Sky", "sky", [38.4, 11.2], 0.0, -100, 0, True),
              ("Clouds", "clouds", [38.4, 6], 2.4, -90, 0.004, True),
              ("Hills", "hills_far", [38.4, 6], 3.6, -80, 0.012, False),
              ("Trees", "trees_near", [38.4, 6], 3.3, -70, 0.026, False)]
    children = []
    for name, art, size, y, order, _, follow_y in layers:
        children.append(obj(name, position=[0, y], components=[
            comp("TiledSpriteRenderer", sprite="art/background/%s.svg" % art, size=size,
                 tiling=[2, 1], sortingOrder=order),
            comp("FollowObject", offset=[0, y if follow_y else 0], followY=follow_y)]))
    speeds = {layer[0]: layer[5] for layer in layers}
    return obj("Background", components=[comp(
        "BackGroundController", Background="/Background/Sky", speedBG=speeds["Sky"],
        Midground="/Background/Clouds", speedMG=speeds["Clouds"],
        Forceground="/Background/Hills", speedFG=speeds["Hills"],
        Forceground1="/Background/Trees", speedFG1=speeds["Trees"])], children=children)


def managers(litter_count):
    return [
        obj("GameManager", components=[comp(
            "GameManager", zeroLiveAction="ResetHighestWorlds",
            FadeInEffect=T + "effects/FadeIn.json", FloatingText=T + "effects/FloatingText.json",
            defaultLive=3, defaultBullet=3, powerCanvas="/PowerMeter",
            powerEffectParticles="/PowerParticles", superPowerEffect="/Fennick/Aura",
            dogPainAudio=clip("Hurt"), trashToCollect=litter_count)]),
        obj("LevelManager", components=[comp(
            "LevelManager", isLastLevelOfWorld=False, nextLevelName="World 1-2", levelNo=1,
            timer=120, alarmTimeLess=30, soundCheckpoint=clip("Checkpoint"),
            soundCheckpointVolume=0.6, soundTimeLess=clip("TimeLow"),
            soundTimeUp=clip("TimeUp"))]),
        obj("SoundManager", components=[comp(
            "SoundManager", musicsGame=clip("MusicPark"), musicsCave=clip("MusicCave"),
            soundClick=clip("Click"), soundGamefinish=clip("LevelComplete"),
            soundGameover=clip("GameOver"), musicAudio="/SoundManager/Music",
            soundFx="/SoundManager/Fx", soundFx2="/SoundManager/Fx2")], children=[
            obj("Music", components=[comp("AudioSource", volume=0.5, loop=True)]),
            obj("Fx", components=[comp("AudioSource", volume=1)]),
            obj("Fx2", components=[comp("AudioSource", volume=1)])]),
    ]


def camera(start):
    bounds_size = [CAMERA_MAX[0] - CAMERA_MIN[0], CAMERA_MAX[1] - CAMERA_MIN[1]]
    bounds_centre = [(CAMERA_MAX[0] + CAMERA_MIN[0]) / 2, (CAMERA_MAX[1] + CAMERA_MIN[1]) / 2]
    return [
        obj("Main Camera", tag="MainCamera", position=[start[0] + VIEW_HALF_WIDTH, 1, -10],
            components=[
                comp("Camera", orthographicSize=5.5, backgroundColor=[0.56, 0.82, 0.95, 1]),
                comp("CameraFollow", Bounds="/CameraBounds", verticalOffset=0,
                     lookAheadDstX=2.5, lookSmoothTimeX=0.45, verticalSmoothTime=0.25,
                     focusAreaSize=[2, 3])]),
        obj("CameraBounds", layer="Ignore Raycast", position=bounds_centre,
            components=[box(bounds_size, trigger=True)]),
    ]


def story(place):
    bubble_x = lambda wx, cam_x: round((wx - (cam_x - VIEW_HALF_WIDTH)) / (2 * VIEW_HALF_WIDTH)
                                       * 1280)
    end_cam = CAMERA_MAX[0] - VIEW_HALF_WIDTH
    screens = "/LevelScreens/Canvas/Bubbles/"
    return [
        copy(T + "level/FinishFlag.json", name="FinishFlag", position=place.on_ground(FLAG_X)),
        copy(T + "characters/Bunny.json", name="Bunny", position=place.on_ground(BUNNY_X),
             set_fields={"Rabbit": {"dialogueBubble": screens + "Bunny"}}),
        copy(T + "characters/Wolf.json", name="Wolf", position=place.on_ground(WOLF_X),
             set_fields={"WolfGivingThreat": {"wolfBubble": screens + "Wolf"}}),
    ], {"Canvas/Bubbles/Bunny:RectTransform": {
        "anchoredPosition": [bubble_x(BUNNY_X + 2.3, end_cam), 330]},
        "Canvas/Bubbles/Wolf:RectTransform": {
        "anchoredPosition": [bubble_x(BUNNY_X + 3.2, end_cam), 310]}}


def power_effects():
    meter = obj("PowerMeter", components=[comp("Canvas")], children=[
        obj("Frame", components=[
            comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
                 anchoredPosition=[0, 90], sizeDelta=[220, 26]),
            comp("Image", sprite="", color=[0.06, 0.1, 0.16, 0.5])], children=[
            obj("Fill", components=[
                comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                     sizeDelta=[-8, -8]),
                comp("Image", sprite="", color=[0.45, 0.9, 0.35, 1],
                     fillMethod="Horizontal", fillAmount=0)])])])
    parts = obj("PowerParticles", components=[comp(
        "ParticleSystem", sprites=["art/pickups/point_star.svg"], duration=1, startLifetime=0.6,
        startSpeed=1.2, startSize=0.22, startColor=[0.55, 1, 0.45, 1], rateOverTime=25,
        shape="Circle", shapeRadius=0.6, simulationSpace="World", colorOverLifetime=True,
        endColor=[0.55, 1, 0.45, 0], sortingOrder=21)])
    return [meter, parts]


def build():
    ground = Ground(PROFILE)
    assert abs(ground.right - LEVEL_RIGHT) < 1e-6, ground.right
    place = Placer(ground)
    lit = litter(place)
    story_objs, bubble_places = story(place)
    start = place.on_ground(CHECKPOINTS[0], 0.02)
    hero = copy(T + "Fennick.json", name="Fennick", position=start)
    screens = copy(T + "screens/LevelScreens.json", name="LevelScreens", set_fields=dict({
        "Canvas/Finish:Menu_Gamefinish": {"StopMusic": "/SoundManager/Music"},
    }, **bubble_places))
    objects = managers(len(lit)) + camera(start) + [background()] + [
        obj("Level", children=[
            obj("Ground", children=ground_tiles(ground)),
            obj("Outline", children=outline(ground)),
            obj("Water", children=water(ground)),
            obj("Platforms", children=platforms()),
            obj("Decor", children=decor(place))]),
        obj("Checkpoints", children=[
            copy(T + "level/CheckPoint.json", name="CheckPoint %d" % i,
                 position=place.on_ground(x, 0.02))
            for i, x in enumerate(CHECKPOINTS)]),
        obj("Coins", children=coins(place, ground)),
        obj("Pickups", children=pickups(place)),
        obj("Blocks", children=blocks()),
        obj("Springs", children=[copy(T + "level/Spring.json", name="Spring 0",
                                      position=place.on_ground(75, -0.03))]),
        obj("Hazards", children=hazards(place)),
        obj("Litter", children=lit),
        obj("Story", children=story_objs),
        hero,
    ] + power_effects() + [screens]
    return {"scene": "World 1-1", "objects": objects}


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "World 1-1.json"), build())
