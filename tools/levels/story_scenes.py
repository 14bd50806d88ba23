"""Writes the two story scenes that close the second level:

    python3 tools/levels/story_scenes.py

content/scenes/WolfTrappedScene.json: inside the wolf's cave. Fennick walks up to the wolf, caught
in a net, and speaks; the wolf says sorry; then the bunny's scene follows.

content/scenes/BunnyScene.json: back in the wood. Fennick walks to the bunny, who thanks him;
5 seconds later the cloaked man walks up and laughs, and his laugh ends in the finish panel of
the second level (its score is the one stored at the cave). The scene has its own game and level
managers, as every level scene does, but those of "World 1-2" stay in charge here.

Neither scene takes the player's input: the actors walk by themselves.
"""

import os

from levelkit import (CONTENT, SCREENS, T, Ground, Settings, clip, comp, copy, obj,
                      screen_x, sound_manager, write_json)
from levelkit.level import VIEW_HALF_WIDTH, VIEW_SIZE, background
from levelkit.ground import ground_tiles
import world_1_2

S = T + "story/"

CAVE_LAYERS = [("Back", "cave_back", [38.4, 11.2], 0.0, -100, 0, True),
               ("Rocks", "cave_rocks", [38.4, 6], 3.0, -80, 0, False)]

# Both scenes are watched through a still camera over a strip of ground.
CAMERA_X = 4.5
CAMERA_Y = 3.0


def still_camera(colour):
    return obj("Main Camera", tag="MainCamera", position=[CAMERA_X, CAMERA_Y, -10], components=[
        comp("Camera", orthographicSize=VIEW_SIZE, backgroundColor=colour)])


def strip():
    return Ground([("flat", 34)], first_x=-12)


def tinted(objects, colour):
    """The ground's tiles in the cave's gloom."""
    for o in objects:
        for c in o.get("components", []):
            if c["type"] in ("SpriteRenderer", "TiledSpriteRenderer"):
                c.setdefault("fields", {})["color"] = colour
        tinted(o.get("children", []), colour)
    return objects


def trapped_scene():
    ground = strip()
    on = ground.on_ground
    # The hero walks in from the left edge of the view and stops at x = 3, the wolf a little
    # further on.
    cast = [
        copy(S + "TrappedWolf.json", name="TrappedWolf", position=on(6)),
        copy(S + "FennickTrapsWolf.json", name="Fennick", position=on(CAMERA_X - VIEW_HALF_WIDTH + 1),
             set_fields={"HeroTrapsWolf": {"wolf": "/TrappedWolf",
                                             "sorryBubble": "/TrappedWolf/Bubble"}}),
    ]
    return {"scene": "WolfTrappedScene", "objects": [
        sound_manager(musicsGame=clip("MusicCave"), soundClick=clip("Click")),
        still_camera([0.1, 0.08, 0.12, 1]),
        background(CAVE_LAYERS),
        obj("Level", children=[obj("Ground", children=tinted(ground_tiles(ground),
                                                            [0.5, 0.45, 0.58, 1]))]),
    ] + cast}


BUNNY_X = 8.0
CLOAK_X = CAMERA_X + VIEW_HALF_WIDTH + 2  # just out of view on the right


def bunny_scene():
    ground = strip()
    on = ground.on_ground
    # Its own managers, as in every level scene; the second level's stay in charge.
    settings = Settings("BunnyScene", level_no=2, next_level="World 1-3", checkpoints=[0],
                        camera_min=(-12, -4), camera_max=(22, 13), timer=200,
                        music=world_1_2.SETTINGS.music, layers=world_1_2.SETTINGS.layers)
    bubbles = "Canvas/Bubbles/"
    screens = copy(T + "screens/LevelScreens.json", name="LevelScreens", set_fields={
        "Canvas/Finish:Menu_Gamefinish": {"StopMusic": "/SoundManager/Music"},
        "Canvas/Finish/Voice:Text": {"text": "The wolf said sorry. But who is that cloaked man?"},
        bubbles + "Bunny:RectTransform": {
            "anchoredPosition": [screen_x(BUNNY_X + 2.3, CAMERA_X), 330]}})
    cast = [
        copy(T + "characters/Bunny.json", name="Bunny", position=on(BUNNY_X),
             set_fields={"Rabbit": {"dialogueBubble": SCREENS + "Bubbles/Bunny"}}),
        copy(S + "FennickSavesBunny.json", name="Fennick", position=on(CAMERA_X - VIEW_HALF_WIDTH + 1),
             set_fields={"FennickSavesBunny": {"bunny": "/Bunny"}}),
        copy(S + "CloakManLaughing.json", name="CloakMan", position=on(CLOAK_X)),
    ]
    own = [
        obj("GameManager", components=[comp(
            "GameManager", zeroLiveAction="ResetHighestWorlds",
            FloatingText=T + "effects/FloatingText.json", defaultLive=3, defaultBullet=3)]),
        obj("LevelManager", components=[comp(
            "LevelManager", nextLevelName=settings.next_level, levelNo=settings.level_no,
            timer=settings.timer)]),
        sound_manager(musicsGame=clip(settings.music), soundClick=clip("Click"),
                      soundGamefinish=clip("LevelComplete"), soundGameover=clip("GameOver")),
    ]
    return {"scene": "BunnyScene", "objects": own + [
        still_camera([0.56, 0.82, 0.95, 1]),
        background(settings.layers),
        obj("Level", children=[obj("Ground", children=ground_tiles(ground))]),
    ] + cast + [screens]}


if __name__ == "__main__":
    write_json(os.path.join(CONTENT, "scenes", "WolfTrappedScene.json"), trapped_scene())
    write_json(os.path.join(CONTENT, "scenes", "BunnyScene.json"), bunny_scene())
