"""Writes the showcase scenes of the wolf's part of the story and of the story props:

    python3 tools/levels/showcase_story_props.py
    ./build/fennick --scene-file tests/fixtures/story/wolf/showcase.json
    ./build/fennick --scene-file tests/fixtures/story/wolf/trapped_showcase.json
    ./build/fennick --scene-file tests/fixtures/story/wolf/bunny_showcase.json
    ./build/fennick --scene-file tests/fixtures/story/props/showcase.json

wolf/showcase.json is the cave of the second level: walk right past the trigger and the wolf
runs into its cave; follow him in (the trapped-wolf scene follows if the game has it).
trapped_showcase.json and bunny_showcase.json play the two story scenes by themselves.
props/showcase.json has one of each prop: spikes, a trap, a chime, a music trigger, a boat,
a smelly spot, a sign, hearts, and at the end the finish flag that makes the tree speak and the
spider come down and thank the hero.
"""

import os

from levelkit import (ROOT, T, Ground, Settings, box, comp, copy, level_scene, obj, sprite,
                      write_json)
from levelkit.level import VIEW_SIZE, background, PARK_LAYERS

STORY = T + "story/"
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "story")


def cave_level():
    settings = Settings("World 1-2", level_no=2, next_level="WolfTrappedScene", timer=300,
                        checkpoints=[2], camera_min=(-0.5, -4), camera_max=(34, 13))
    ground = Ground([("flat", 35)])
    cast = [copy(STORY + "WolfFall.json", name="WolfFall", position=ground.on_ground(6, 0)),
            copy(STORY + "RunningWolf.json", name="RunningWolf",
                 position=ground.on_ground(12, 0)),
            copy(STORY + "CaveEntrance.json", name="CaveEntrance",
                 position=ground.on_ground(29, 0))]
    return level_scene(settings, ground, groups=[("Story", cast)])


def story_scene(name, cast):
    """A story scene: no level flow, a still camera over a strip of ground and the actors."""
    ground = Ground([("flat", 30)], first_x=-7)
    from levelkit.ground import ground_tiles
    return {"scene": name, "objects": [
        obj("Main Camera", tag="MainCamera", position=[7.5, 2, -10], components=[
            comp("Camera", orthographicSize=VIEW_SIZE, backgroundColor=[0.56, 0.82, 0.95, 1])]),
        background(PARK_LAYERS),
        obj("Level", children=[obj("Ground", children=ground_tiles(ground))]),
    ] + cast(ground)}


def trapped_scene():
    def cast(ground):
        return [
            copy(STORY + "TrappedWolf.json", name="TrappedWolf", position=ground.on_ground(9, 0)),
            copy(STORY + "FennickTrapsWolf.json", name="Fennick", position=ground.on_ground(0, 0),
                 set_fields={"HeroTrapsWolf": {"wolf": "/TrappedWolf",
                                                 "sorryBubble": "/TrappedWolf/Bubble"}}),
        ]
    return story_scene("WolfTrappedScene", cast)


def bunny_scene():
    def cast(ground):
        return [
            copy(T + "characters/Bunny.json", name="Bunny", position=ground.on_ground(10, 0)),
            copy(STORY + "FennickSavesBunny.json", name="Fennick",
                 position=ground.on_ground(1, 0),
                 set_fields={"FennickSavesBunny": {"bunny": "/Bunny"}}),
        ]
    return story_scene("BunnyScene", cast)


def props_level():
    settings = Settings("World 1-3", level_no=3, next_level="World 1-4", timer=300,
                        checkpoints=[2], camera_min=(-0.5, -4), camera_max=(64, 13))
    ground = Ground([("flat", 65)])
    on = ground.on_ground
    cast = [copy(STORY + "Spikes.json", name="Spikes", position=on(6, 0)),
            copy(STORY + "Trap.json", name="Trap", position=on(10, 0)),
            copy(STORY + "SoundTrigger.json", name="Chime", position=on(14, 0)),
            copy(STORY + "MusicTrigger.json", name="MusicTrigger", position=on(18, 0)),
            copy(STORY + "SmellySpot.json", name="SmellySpot", position=on(22, 0)),
            copy(STORY + "Sign.json", name="Sign", position=on(26, 0)),
            copy(STORY + "Hearts.json", name="Hearts", position=on(30, 0)),
            copy(STORY + "RisingBubble.json", name="RisingBubble", position=on(30, 1)),
            copy(STORY + "Boat.json", name="Boat", position=on(36, 0)),
            copy(STORY + "SpiderEnding.json", name="SpiderEnding", position=on(56, 0)),
            copy(T + "level/FinishFlag.json", name="FinishFlag", position=on(50, 0))]
    return level_scene(settings, ground, groups=[("Props", cast)])


if __name__ == "__main__":
    write_json(os.path.join(FIXTURES, "wolf", "showcase.json"), cave_level())
    write_json(os.path.join(FIXTURES, "wolf", "trapped_showcase.json"), trapped_scene())
    write_json(os.path.join(FIXTURES, "wolf", "bunny_showcase.json"), bunny_scene())
    write_json(os.path.join(FIXTURES, "props", "showcase.json"), props_level())
