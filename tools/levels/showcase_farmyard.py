"""Writes two small farm scenes to watch the farm's actors at work, as "World 1-4":

    python3 tools/levels/showcase_farmyard.py
    ./build/fennick --scene-file tests/fixtures/story/farm/showcase_farm.json
    ./build/fennick --scene-file tests/fixtures/story/farm/showcase_ending.json

showcase_farm: spray the corn, the lettuce, the cow, the root and the tomato (it kills on
touch while angry); shoot the scarecrow twice and the stall once; the sun changes its face
every 5 seconds and crows fly over at 30, 60 and 90 seconds.

showcase_ending: helicopters come at 5, 20 and 45 seconds (one shot each, deadly to touch);
walk to the finish flag and the cloaked man comes 5 seconds later, laughs, speaks, and the
level-finish screen follows.
"""

import os

from levelkit import ROOT, T, Ground, Settings, copy, level_scene, obj, write_json

OUT = os.path.join(ROOT, "tests", "fixtures", "story", "farm")
F = T + "farm/"


def marks(name, ground, left, right):
    return [obj(name + "Left", position=ground.on_ground(left)),
            obj(name + "Right", position=ground.on_ground(right))]


def walker(kind, component, name, ground, x, left, right):
    return copy(F + kind + ".json", name=name, position=ground.on_ground(x), set_fields={
        component: {"leftTransform": "/Farm/%sLeft" % name, "rightTransform": "/Farm/%sRight" % name}})


def farm():
    settings = Settings("World 1-4", level_no=4, next_level="MainMenu", timer=300,
                        checkpoints=[2], camera_min=(-0.5, -4), camera_max=(48, 13), cures=True)
    ground = Ground([("flat", 49)])
    cast = [copy(F + "InfectedCorn.json", name="Corn", position=ground.on_ground(5)),
            copy(F + "InfectedLettuce.json", name="Lettuce", position=ground.on_ground(7)),
            walker("InfectedCow", "InfectedAnimal", "Cow", ground, 11, 9, 14),
            copy(F + "ToxicRoot.json", name="Root", position=ground.on_ground(17)),
            walker("MutantTomato", "MutantVegitable", "Tomato", ground, 21, 19.5, 23.5),
            walker("ScareCrow", "ScareCrow", "Scarecrow", ground, 28, 26, 31),
            copy(F + "VeggieStall.json", name="Stall", position=ground.on_ground(35)),
            copy(F + "Sun.json", name="Sun", position=[9, 6.2]),
            copy(F + "CrowSpawner.json", name="Crows", position=[50, 6])]
    cast += marks("Cow", ground, 9, 14) + marks("Tomato", ground, 19.5, 23.5)
    cast += marks("Scarecrow", ground, 26, 31)
    return level_scene(settings, ground, groups=[("Farm", cast)])


def ending():
    settings = Settings("World 1-4", level_no=4, next_level="MainMenu", timer=300,
                        checkpoints=[2], camera_min=(-0.5, -4), camera_max=(40, 13), cures=True)
    ground = Ground([("flat", 41)])
    cast = [copy(F + "HelicopterHandler.json", name="Helicopters", position=[14, 4.6]),
            copy(T + "level/FinishFlag.json", name="FinishFlag", position=ground.on_ground(24)),
            copy(F + "CloakManLevel4.json", name="CloakMan", position=ground.on_ground(38)),
            copy(F + "Sun.json", name="Sun", position=[6, 6.2])]
    return level_scene(settings, ground, groups=[("Farm", cast)])


if __name__ == "__main__":
    write_json(os.path.join(OUT, "showcase_farm.json"), farm())
    write_json(os.path.join(OUT, "showcase_ending.json"), ending())
