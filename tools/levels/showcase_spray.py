"""Writes tests/fixtures/story/spray/showcase.json: a short meadow with one of each thing the
spray cures, to watch them at work:

    python3 tools/levels/showcase_spray.py
    ./build/fennick --scene-file tests/fixtures/story/spray/showcase.json

Hold the spray pad (or its key) in front of each: the plant, the bee, the child, the pond; shoot
the sprayer twice.
"""

import os

from levelkit import ROOT, T, Ground, Settings, copy, level_scene, write_json

SETTINGS = Settings("Spray showcase", level_no=3, next_level="MainMenu", timer=300,
                    checkpoints=[2], camera_min=(-0.5, -4), camera_max=(40, 13), cures=True)

CAST = [("SickPlant", 5, 0), ("ToxicBee", 8.5, 1.0), ("CoughingChild", 12, 0),
        ("ToxicPond", 16, 0), ("SprayingMan", 21, 0)]


def build():
    ground = Ground([("flat", 41)])
    cast = [copy(T + "story/%s.json" % kind, name=kind, position=ground.on_ground(x, dy))
            for kind, x, dy in CAST]
    return level_scene(SETTINGS, ground, groups=[("Cures", cast)])


if __name__ == "__main__":
    write_json(os.path.join(ROOT, "tests", "fixtures", "story", "spray", "showcase.json"),
               build())
