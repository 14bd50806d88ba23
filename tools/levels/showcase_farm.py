"""Writes the farm's showcase scenes under tests/fixtures/farm/, to watch its actors at work:

    python3 tools/levels/showcase_farm.py
    ./build/fennick --scene-file tests/fixtures/farm/showcase_guards.json
    ./build/fennick --scene-file tests/fixtures/farm/showcase_cave.json
    ./build/fennick --scene-file tests/fixtures/farm/walker.json

- Guards: a net thrower patrolling between x = 9 and 19 and a striker between 23 and 31. Shoot
  each three times (F); a net or a touch kills.
- Cave ("World 1-4", so its stair and cave rules hold): the entrance at x = 18, a row of cones
  that drops when you walk under it, the spider at x = 40, a stair at x = 45 up to two ledges,
  the exit at x = 54. A checkpoint waits inside the cave at x = 26.
- Walker: the stand-alone walker on its own, driven by the physics engine, and its camera
  (A / D walk, Space jumps).
"""

import os

from levelkit import (ROOT, T, Ground, Settings, box, comp, copy, level_scene, obj, platform,
                      tiled, write_json)

OUT = os.path.join(ROOT, "tests", "fixtures", "farm")
FARM = T + "farm/"


def guards():
    settings = Settings("Guards showcase", level_no=4, next_level="MainMenu", timer=300,
                        checkpoints=[2], camera_min=(-2.5, -4), camera_max=(40, 13))
    ground = Ground([("flat", 43)], first_x=-2)

    def guard(kind, x, left, right):
        return [obj("%s Left" % kind, position=ground.on_ground(left)),
                obj("%s Right" % kind, position=ground.on_ground(right)),
                copy(FARM + "%s.json" % kind, name=kind, position=ground.on_ground(x),
                     set_fields={"Level4Shooter": {"leftTransform": "/Guards/%s Left" % kind,
                                                   "rightTransform": "/Guards/%s Right" % kind}})]
    cast = guard("NetThrower", 14, 9, 19) + guard("Striker", 27, 23, 31)
    return level_scene(settings, ground, groups=[("Guards", cast)])


ENTRANCE_X, EXIT_X = 18, 54
CAVE_LEFT, CAVE_RIGHT = 20, 56  # the outside view ends at 20; inside, the view keeps 24..56


def cave():
    settings = Settings("World 1-4", level_no=4, next_level="MainMenu", timer=300,
                        checkpoints=[2, 26], camera_min=(-2.5, -4), camera_max=(110, 13))
    ground = Ground([("flat", 113)], first_x=-2)
    at = ground.on_ground
    y0 = at(0)[1]
    doors = [
        copy(FARM + "CaveEntrance.json", name="CaveEntrance", position=at(ENTRANCE_X),
             set_fields={"CaveEntrance": {
                 "outerPosition": at(ENTRANCE_X - 2, 0.6) + [0],
                 "innerPosition": at(CAVE_LEFT + 5, 0.6) + [0],
                 "exitCameraBoundX": CAVE_LEFT, "enteranceCameraBoundX": CAVE_RIGHT}}),
        copy(FARM + "CaveExit.json", name="CaveExit", position=at(EXIT_X),
             set_fields={"CaveExit": {
                 "outerPosition": at(EXIT_X + 4, 0.6) + [0],
                 "innerPosition": at(EXIT_X - 2, 0.6) + [0],
                 "exitCameraBoundX": 110, "enteranceCameraBoundX": CAVE_RIGHT}}),
    ]
    # The cave's roof and back wall: drawn only, nothing collides with them.
    rock = [obj("Roof", position=[(ENTRANCE_X + EXIT_X) / 2, y0 + 6.0], components=[
                tiled("art/level/ground_dirt.svg", [EXIT_X - ENTRANCE_X + 2, 1.2], [6, 1], order=3,
                      color=[0.45, 0.4, 0.38, 1])]),
            obj("Back", position=[(ENTRANCE_X + EXIT_X) / 2, y0 + 2.7], components=[
                tiled("art/level/ground_dirt.svg", [EXIT_X - ENTRANCE_X + 2, 5.4], [1, 1], order=-50,
                      color=[0.22, 0.2, 0.2, 1])])]
    hazards = [copy(FARM + "ConeRow.json", name="ConeRow", position=at(30)),
               copy(FARM + "SpiderInCave.json", name="SpiderInCave", position=at(40, 3.6)),
               copy(FARM + "Stair.json", name="Stair", position=at(45)),
               platform("Ledge 1", 47, 6.5), platform("Ledge 2", 50, 6.5)]
    return level_scene(settings, ground, groups=[("Cave", rock + doors + hazards)])


def walker():
    # The look's pivot is at its feet, so the box sits on the object's position too.
    feet = obj("Feet", position=[0, -0.02])
    hero = obj("Walker", position=[0, 3], components=[
        box([0.8, 1.1], offset=[0, 0.55]),
        comp("Rigidbody2D", bodyType="Dynamic", fixedRotation=True),
        comp("SpriteRenderer", sprite="art/hero/hero_idle.svg#0", sortingOrder=5),
        comp("PlayerLevel4", groundCheck="/Walker/Feet", groundLayer=["Ground"])],
        children=[feet])
    ground = [obj("Ground", layer="Ground", position=[0, -0.5], components=[
                  box([40, 1]), tiled("art/level/ground_grass_top.svg", [40, 1], order=1)]),
              obj("Step", layer="Ground", position=[6, 0.5], components=[
                  box([4, 1]), tiled("art/level/block_stone.svg", [4, 1], order=1)])]
    camera = obj("Main Camera", tag="MainCamera", position=[0, 5, -10], components=[
        comp("Camera", orthographicSize=5.5, backgroundColor=[0.56, 0.82, 0.95, 1]),
        comp("Level4Camera", minBounds=[-10, 2], maxBounds=[10, 8])])
    return {"scene": "Walker", "objects": [camera] + ground + [hero]}


def main():
    write_json(os.path.join(OUT, "showcase_guards.json"), guards())
    write_json(os.path.join(OUT, "showcase_cave.json"), cave())
    write_json(os.path.join(OUT, "walker.json"), walker())


if __name__ == "__main__":
    main()
