"""What every level scene has besides its layout, in the order the game needs it: the managers
first, the camera and its bounds, the parallax background, the level's ground and groups of
things, the hero, the power effects and one copy of the level screens.
"""

from .builders import T, box, clip, comp, copy, obj, sound_manager
from .ground import ground_tiles, outline, water

VIEW_SIZE = 5.5                   # the camera's orthographic size
VIEW_HALF_WIDTH = VIEW_SIZE * 16 / 9
SCREENS = "/LevelScreens/Canvas/"
LITTER = T + "level/Litter.json"

# The park's parallax layers: (name, art, size, y: offset from the camera or, for the near
# layers, a fixed height whose picture stands on the ground, order, scroll speed, follows the
# camera up and down). Each picture is 19.2 wide, a little narrower than the view: two side by
# side.
PARK_LAYERS = [("Sky", "sky", [38.4, 11.2], 0.0, -100, 0, True),
               ("Clouds", "clouds", [38.4, 6], 2.4, -90, 0.004, True),
               ("Hills", "hills_far", [38.4, 6], 3.6, -80, 0.012, False),
               ("Trees", "trees_near", [38.4, 6], 3.3, -70, 0.026, False)]


class Settings:
    """A level's own values for its managers and camera.

    `camera_min`/`camera_max` are the limits of the view; `checkpoints` the x of each
    checkpoint, the leftmost first: the hero starts there."""

    def __init__(self, scene, level_no, next_level, checkpoints, camera_min, camera_max,
                 timer=120, alarm=30, last_of_world=False, hero="Fennick", music="MusicPark",
                 layers=PARK_LAYERS, cures=False, tasks=None):
        if not checkpoints or sorted(checkpoints) != list(checkpoints):
            raise ValueError("%s: checkpoints must be given from left to right" % scene)
        self.scene = scene
        self.level_no = level_no
        self.next_level = next_level
        self.checkpoints = list(checkpoints)
        self.camera_min = camera_min
        self.camera_max = camera_max
        self.timer = timer
        self.alarm = alarm
        self.last_of_world = last_of_world
        self.hero = hero
        self.music = music
        self.layers = layers
        # Levels with the spray carry the effects its cures copy (heal sparkles, bursts).
        self.cures = cures
        # The task the barrier and the finish wait for, where it is more than the litter
        # (cures, shots, freed cages); None counts the litter placed.
        self.tasks = tasks


def screen_x(world_x, camera_x):
    """Where a point at `world_x` shows across the 1280-wide screen with the camera at
    `camera_x`."""
    return round((world_x - (camera_x - VIEW_HALF_WIDTH)) / (2 * VIEW_HALF_WIDTH) * 1280)


def right_end_camera_x(settings):
    """The camera's x when the view stands at its right limit."""
    return settings.camera_max[0] - VIEW_HALF_WIDTH


CURE_EFFECTS = "CureEffects"


def cure_effects():
    """The effect objects the cures copy, parked switched off (their copies are switched on)."""
    return obj(CURE_EFFECTS, active=False, children=[
        copy(T + "effects/HealParticles.json", name="HealParticles"),
        copy(T + "effects/PlantBurst.json", name="PlantBurst"),
        copy(T + "effects/Hurt.json", name="HurtEffect")])


def managers(settings, litter_count):
    cures = {}
    if settings.cures:
        cures = dict(healParticles="/%s/HealParticles" % CURE_EFFECTS,
                     plantsParticles="/%s/PlantBurst" % CURE_EFFECTS,
                     hurtEffect="/%s/HurtEffect" % CURE_EFFECTS)
    return [
        obj("GameManager", components=[comp(
            "GameManager", zeroLiveAction="ResetHighestWorlds",
            FadeInEffect=T + "effects/FadeIn.json", FloatingText=T + "effects/FloatingText.json",
            defaultLive=3, defaultBullet=3, powerCanvas="/PowerMeter",
            powerEffectParticles="/PowerParticles",
            superPowerEffect="/%s/Aura" % settings.hero,
            dogPainAudio=clip("Hurt"),
            trashToCollect=litter_count if settings.tasks is None else settings.tasks,
            **cures)]),
        obj("LevelManager", components=[comp(
            "LevelManager", isLastLevelOfWorld=settings.last_of_world,
            nextLevelName=settings.next_level, levelNo=settings.level_no,
            timer=settings.timer, alarmTimeLess=settings.alarm,
            soundCheckpoint=clip("Checkpoint"), soundCheckpointVolume=0.6,
            soundTimeLess=clip("TimeLow"), soundTimeUp=clip("TimeUp"))]),
        sound_manager(musicsGame=clip(settings.music), musicsCave=clip("MusicCave"),
                      soundClick=clip("Click"), soundGamefinish=clip("LevelComplete"),
                      soundGameover=clip("GameOver")),
    ]


def camera(settings, start):
    lo, hi = settings.camera_min, settings.camera_max
    bounds_size = [hi[0] - lo[0], hi[1] - lo[1]]
    bounds_centre = [(hi[0] + lo[0]) / 2, (hi[1] + lo[1]) / 2]
    return [
        obj("Main Camera", tag="MainCamera", position=[start[0] + VIEW_HALF_WIDTH, 1, -10],
            components=[
                comp("Camera", orthographicSize=VIEW_SIZE,
                     backgroundColor=[0.56, 0.82, 0.95, 1]),
                comp("CameraFollow", Bounds="/CameraBounds", verticalOffset=0,
                     lookAheadDstX=2.5, lookSmoothTimeX=0.45, verticalSmoothTime=0.25,
                     focusAreaSize=[2, 3])]),
        obj("CameraBounds", layer="Ignore Raycast", position=bounds_centre,
            components=[box(bounds_size, trigger=True)]),
    ]


def background(layers):
    """Up to four layers that stay in front of the camera; the controller scrolls their
    pictures, back to front: Background, Midground, Forceground, Forceground1."""
    children = []
    for name, art, size, y, order, _, follow_y in layers:
        children.append(obj(name, position=[0, y], components=[
            comp("TiledSpriteRenderer", sprite="art/background/%s.svg" % art, size=size,
                 tiling=[2, 1], sortingOrder=order),
            comp("FollowObject", offset=[0, y if follow_y else 0], followY=follow_y)]))
    fields = {}
    for (name, _, _, _, _, speed, _), (slot, speed_field) in zip(layers, (
            ("Background", "speedBG"), ("Midground", "speedMG"), ("Forceground", "speedFG"),
            ("Forceground1", "speedFG1"))):
        fields[slot] = "/Background/" + name
        fields[speed_field] = speed
    return obj("Background", components=[comp("BackGroundController", **fields)],
               children=children)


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


def count_copies(objects, template):
    n = 0
    for o in objects:
        n += o.get("template") == template
        n += count_copies(o.get("children", []), template)
    return n


def no_task_counter():
    """What a level without tasks to count sets in its screens: no counter saying "0 / 0"."""
    gui = "Canvas/GUI/"
    return {gui + "LitterBox:Image": {"enabled": False},
            gui + "LitterBox/LitterIcon:Image": {"enabled": False},
            gui + "LitterBox/Litter:Text": {"enabled": False},
            gui + "LitterCaptionBox:Image": {"enabled": False},
            gui + "LitterCaptionBox/LitterCaption:Text": {"enabled": False}}


def start_and_finish(place, tasks=None, closing_line=None):
    """What a level sets in its screens so that they speak of it: the start card's place under
    its name, its own tasks line ("{n}" for the count; by default the litter line) on the
    start card and in the help, and the hero's line on the finish panel. With tasks of its
    own, the HUD's counter is captioned as tasks rather than litter."""
    out = {"Canvas/Start/Card/Subtitle:Text": {"text": place}}
    if tasks:
        out["Canvas/Start:Menu_StartScreen"] = {"tasksText": tasks}
        out["Canvas/GUI/LitterCaptionBox/LitterCaption:Text"] = {"text": "Tasks done"}
    if closing_line:
        out["Canvas/Finish/Voice:Text"] = {"text": closing_line}
    return out


def level_scene(settings, ground, platforms=(), decor=(), groups=(), screens_set=None,
                tasks=None, ground_objects=None):
    """The whole scene. `groups` are (name, objects) pairs placed under top-level objects of
    that name, in order, after the checkpoints; `screens_set` is what the level sets in its
    copy of the screens (its speakers' bubbles). The task counts every copy of the litter
    template in the groups, unless the level gives its own count in `tasks`.

    A level with a floor of its own (not grass and dirt) passes its objects as
    `ground_objects`; `ground` then only needs `on_ground(x, dy)`."""
    start = ground.on_ground(settings.checkpoints[0], 0.02)
    hero = copy(T + "%s.json" % settings.hero, name=settings.hero, position=start)
    # The finish panel stops the kit's music player; the rest is the level's.
    # The start card bears the level's name.
    screens = copy(T + "screens/LevelScreens.json", name="LevelScreens", set_fields=dict({
        "Canvas/Finish:Menu_Gamefinish": {"StopMusic": "/SoundManager/Music"},
        "Canvas/Start/Card/Title:Text": {"text": settings.scene}},
        **(screens_set or {})))
    grouped = [obj(name, children=list(children)) for name, children in groups]
    litter = count_copies(grouped, LITTER) if tasks is None else tasks
    objects = managers(settings, litter) + camera(settings, start) + [
        background(settings.layers),
        obj("Level", children=([
            obj("Ground", children=ground_tiles(ground)),
            obj("Outline", children=outline(ground)),
            obj("Water", children=water(ground))] if ground_objects is None else [
            obj("Ground", children=list(ground_objects))]) + [
            obj("Platforms", children=list(platforms)),
            obj("Decor", children=list(decor))]),
        obj("Checkpoints", children=[
            copy(T + "level/CheckPoint.json", name="CheckPoint %d" % i,
                 position=ground.on_ground(x, 0.02))
            for i, x in enumerate(settings.checkpoints)]),
    ] + grouped + [hero] + power_effects() + [screens]
    if settings.cures:
        objects.append(cure_effects())
    return {"scene": settings.scene, "objects": objects}
