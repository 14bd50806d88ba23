"""Writes a level's playthrough replays (tests/replays/) from routes that say what to press
where, not when: "when the hero passes x = 54, jump". The frames are found by running the game,
so after a change to the level this script places the inputs again. A level's routes are a
module beside this one (world_1_1_routes.py) naming SCENE, REPLAY_PREFIX and ROUTES:

    python3 tools/levels/plan_replays.py world_1_1_routes          # every route of the level
    python3 tools/levels/plan_replays.py world_1_1_routes death    # one of them

Route steps:
    ("hold", key) / ("release", key)      a key goes down or up now
    ("tap", key, frames)                  down now, up `frames` later
    ("x", X)                              wait until the hero's x reaches X (walking right)
    ("wait", frames)                      let time pass
    ("state", name)                       wait until the game manager's state is `name`
    ("shown", path)                       wait until the object at `path` is active
    ("near", path, X, within)             wait until the object at `path` is within `within`
                                          of x = X (a ferry at its landing)
    ("object_x", path, ">=" or "<=", X)   wait until the object at `path` has passed x = X
                                          (a moving platform, an enemy)
    ("click", path)                       press and release an interface button
    ("near", path, D)                     wait until the object at `path` is at most D ahead of
                                          the hero in x (or already behind him)
    ("until", test)                       wait until test(state dump) holds
    ("tap_until", key, gap, test)         tap `key` every `gap` frames until `test(dump)`
                                          holds at the end of a gap (a boss fight: fire until
                                          a shot comes close, then jump it)
    ("drive", every, policy, done)        every `every` frames until `done(dump)`: the keys
                                          `policy(dump)` asks for, as a list of ("hold", key),
                                          ("release", key) or ("tap", key, frames) (a fight
                                          that follows what the boss does)
"""

import importlib
import json
import os
import sys

from levelkit import ROOT
from replay_tool import find, fields, run, summary, line

OUT = os.path.join(ROOT, "tests", "replays")
SCREENS = "/LevelScreens/Canvas/"
CONTINUE = SCREENS + "Gameover/Card/Buttons/Continue"
CHUNK = 20
END_MARGIN = 30
LIMIT = 20000  # frames a step may wait at most
MAX_TAPS = 200
MAX_DRIVES = 3000


def jump(frames=14):
    return ("tap", "Space", frames)


class Planner:
    def __init__(self, scene):
        self.scene = scene
        self.events = []
        self.frame = 1

    def replay(self, frames):
        return {"version": 1, "seed": 1, "scene": self.scene, "frames": frames,
                "events": sorted(self.events, key=lambda e: e["frame"])}

    def key(self, kind, key, frame):
        self.events.append({"frame": frame, "type": kind, "key": key})

    def button(self, kind, path, frame):
        self.events.append({"frame": frame, "type": kind, "path": path})

    def advance_until(self, test, within=LIMIT):
        """The first frame at or after the current one whose state passes `test`, within
        `within` frames from now."""
        lo = self.frame
        hi = lo
        limit = lo + within
        while True:
            hi = min(hi + CHUNK, limit)
            if test(run(self.replay(hi), hi)):
                break
            lo = hi + 1
            if hi >= limit:
                raise RuntimeError("never happened before frame %d" % limit)
        while lo < hi:
            mid = (lo + hi) // 2
            if test(run(self.replay(mid), mid)):
                hi = mid
            else:
                lo = mid + 1
        self.frame = hi + 1
        return hi

    def step(self, s):
        kind = s[0]
        if kind == "hold":
            self.key("keyDown", s[1], self.frame)
        elif kind == "release":
            self.key("keyUp", s[1], self.frame)
        elif kind == "tap":
            self.key("keyDown", s[1], self.frame)
            self.key("keyUp", s[1], self.frame + s[2])
            self.frame += 1
        elif kind == "wait":
            self.frame += s[1]
        elif kind == "x":
            self.advance_until(lambda d: summary(d)["x"] >= s[1], within=3000)
        elif kind == "state":
            self.advance_until(lambda d: summary(d)["state"] == s[1])
        elif kind == "shown":
            self.advance_until(lambda d: bool(find(d, s[1]) and
                                              find(d, s[1])["activeInHierarchy"]))
        elif kind == "near":
            if len(s) == 4:  # ("near", path, X, within): the object near a fixed x
                self.advance_until(lambda d: bool(find(d, s[1]) and
                                                  abs(find(d, s[1])["position"][0] - s[2]) <= s[3]))
            else:  # ("near", path, D): the object at most D ahead of the hero
                def near(d):
                    o = find(d, s[1])
                    return bool(o) and o["position"][0] - summary(d)["x"] <= s[2]
                self.advance_until(near)
        elif kind == "until":
            self.advance_until(s[1])
        elif kind == "object_x":
            def passed(d, path=s[1], ahead=s[2] == ">=", x=s[3]):
                o = find(d, path)
                return bool(o) and (o["position"][0] >= x if ahead else o["position"][0] <= x)
            self.advance_until(passed)
        elif kind == "tap_until":
            key, gap, test = s[1], s[2], s[3]
            for _ in range(MAX_TAPS):
                self.key("keyDown", key, self.frame)
                self.key("keyUp", key, self.frame + 3)
                self.frame += gap
                if test(run(self.replay(self.frame), self.frame)):
                    return
            raise RuntimeError("still not so after %d taps" % MAX_TAPS)
        elif kind == "drive":
            every, policy, done = s[1], s[2], s[3]
            for n in range(MAX_DRIVES):
                dump = run(self.replay(self.frame), self.frame)
                if done(dump):
                    return
                if summary(dump)["state"] == "Dead":
                    raise RuntimeError("the hero died while driven")
                if n % 100 == 99:
                    print("   driving:", line(summary(dump)), flush=True)
                for action in policy(dump):
                    self.step(action)
                self.frame += every
            raise RuntimeError("not done after %d looks" % MAX_DRIVES)
        elif kind == "click":
            self.button("buttonDown", s[1], self.frame)
            self.button("buttonUp", s[1], self.frame + 3)
            self.frame += 4
        else:
            raise ValueError(s)


def plan(level, name):
    p = Planner(level.SCENE)
    for s in level.ROUTES[name]:
        try:
            p.step(s)
        except RuntimeError:
            partial = "/tmp/%s%s_partial.json" % (level.REPLAY_PREFIX, name)
            with open(partial, "w") as f:
                json.dump(p.replay(p.frame + 600), f, indent=1)
            print("stuck at", s, "- the inputs so far are in", partial)
            raise
        print("%-40s -> frame %d" % (str(s), p.frame), flush=True)
    replay = p.replay(p.frame + END_MARGIN)
    path = os.path.join(OUT, "%s%s.json" % (level.REPLAY_PREFIX, name))
    os.makedirs(OUT, exist_ok=True)
    with open(path, "w") as f:
        json.dump(replay, f, indent=1)
        f.write("\n")
    print(line(summary(run(replay, replay["frames"]))))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: plan_replays.py LEVEL_ROUTES [ROUTE...]   e.g. world_1_1_routes")
    level = importlib.import_module(sys.argv[1])
    for name in sys.argv[2:] or list(level.ROUTES):
        plan(level, name)
