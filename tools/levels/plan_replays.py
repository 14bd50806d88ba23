"""Writes the World 1-1 playthrough replays (tests/replays/world11_*.json) from routes that
say what to press where, not when: "when the hero passes x = 54, jump". The frames are found
by running the game, so after a change to the level this script places the inputs again:

    python3 tools/levels/plan_replays.py            # both replays
    python3 tools/levels/plan_replays.py death      # one of them

Route steps:
    ("hold", key) / ("release", key)      a key goes down or up now
    ("tap", key, frames)                  down now, up `frames` later
    ("x", X)                              wait until the hero's x reaches X (walking right)
    ("wait", frames)                      let time pass
    ("state", name)                       wait until the game manager's state is `name`
    ("shown", path)                       wait until the object at `path` is active
    ("click", path)                       press and release an interface button
"""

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


def jump(frames=14):
    return ("tap", "Space", frames)


# The common road from the start to the flag. `pit` swaps in a fall into the small pit.
def road(die_in_pit=False):
    steps = [("state", "Playing"), ("hold", "D"),
             ("x", 8.5), jump(16),                  # the coin arc
             ("x", 16.2), jump(6),                  # onto the first hill's coins
             ("x", 37.6), jump(20),                 # up on the one-way platforms
             ("x", 42.2), jump(20),
             ("x", 47.4), jump(8)]
    if die_in_pit:
        steps += [("x", 56.0), ("state", "Dead"), ("release", "D"),
                  ("shown", CONTINUE), ("wait", 10), ("click", CONTINUE),
                  ("state", "Playing"), ("wait", 25), ("hold", "D")]
    steps += [("x", 55.3), jump(18),                # over the small pit
              ("x", 62.6), jump(20),                # bump the treasure block
              ("x", 66.6), jump(20),                # break bricks
              ("x", 68.6), jump(20),
              ("x", 72.9), jump(2),                 # a hop onto the spring, up to the ledge
              ("x", 84.7), ("wait", 1)]
    steps += [("x", 87.0), ("release", "D"), ("wait", 6), ("tap", "F", 3), ("wait", 22),
              ("tap", "F", 3), ("wait", 22), ("tap", "F", 3), ("wait", 22), ("tap", "F", 3),
              ("wait", 30), ("hold", "D"),
              ("x", 104.8), jump(20),               # the thorn bush
              ("x", 117.4), jump(8),                # the shield leaf
              ("x", 127.8), jump(14),               # the speed sprout
              ("x", 140.4), jump(20),               # the wide pit: the stepping stone
              ("x", 145.6), jump(20),
              ("x", 157.0), jump(18),               # the toxic puddle
              ("x", 162.2), jump(20),               # point stars
              ("x", 167.6), jump(20),               # the second treasure block
              ("x", 174.8), jump(20),               # the second thorn bush
              ("x", 201.9), ("release", "D"),
              ("state", "Finish"), ("shown", SCREENS + "Finish/Card/Buttons"), ("wait", 60)]
    return steps


ROUTES = {
    "finish": road(),
    "death": road(die_in_pit=True),
}


class Planner:
    def __init__(self):
        self.events = []
        self.frame = 1

    def replay(self, frames):
        return {"version": 1, "seed": 1, "scene": "World 1-1", "frames": frames,
                "events": sorted(self.events, key=lambda e: e["frame"])}

    def key(self, kind, key, frame):
        self.events.append({"frame": frame, "type": kind, "key": key})

    def button(self, kind, path, frame):
        self.events.append({"frame": frame, "type": kind, "path": path})

    def advance_until(self, test, limit=6000):
        """The first frame at or after the current one whose state passes `test`."""
        lo = self.frame
        hi = lo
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
            self.advance_until(lambda d: summary(d)["x"] >= s[1])
        elif kind == "state":
            self.advance_until(lambda d: summary(d)["state"] == s[1])
        elif kind == "shown":
            self.advance_until(lambda d: bool(find(d, s[1]) and
                                              find(d, s[1])["activeInHierarchy"]))
        elif kind == "click":
            self.button("buttonDown", s[1], self.frame)
            self.button("buttonUp", s[1], self.frame + 3)
            self.frame += 4
        else:
            raise ValueError(s)


def plan(name):
    p = Planner()
    for s in ROUTES[name]:
        try:
            p.step(s)
        except RuntimeError:
            partial = "/tmp/world11_%s_partial.json" % name
            with open(partial, "w") as f:
                json.dump(p.replay(p.frame + 600), f, indent=1)
            print("stuck at", s, "- the inputs so far are in", partial)
            raise
        print("%-40s -> frame %d" % (str(s), p.frame), flush=True)
    replay = p.replay(p.frame + END_MARGIN)
    path = os.path.join(OUT, "world11_%s.json" % name)
    os.makedirs(OUT, exist_ok=True)
    with open(path, "w") as f:
        json.dump(replay, f, indent=1)
        f.write("\n")
    print(line(summary(run(replay, replay["frames"]))))


if __name__ == "__main__":
    for name in sys.argv[1:] or list(ROUTES):
        plan(name)
