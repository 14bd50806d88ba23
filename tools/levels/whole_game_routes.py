"""The whole game in one replay: from the home scene (first-run help closed, level 1 chosen)
through every level of the story in order, pressing Next on every finish panel (Home on the
last one, "World 1-5", which has no Next), to the home scene again with the level select open. Writes tests/replays/whole_game.json:

    cmake --build build -j3 --target fennick
    FENNICK=build/fennick python3 tools/levels/whole_game_routes.py
    FENNICK=build/fennick python3 tools/levels/whole_game_routes.py --replan   # see below

Each level brings its own routes module (world_1_1_routes.py and the others: any module here
named *_routes.py whose SCENE is the level) and its planned replay of the route "finish" in
tests/replays/ (plan_replays.py writes it). A level without either is skipped with a message,
and the replay then stops before it: the levels after a gap cannot be reached.

Joining: a level's replay starts on the level's first frame, so its inputs are moved to the
frame where the level becomes the active scene in the joined run. The game is deterministic,
but a level may still play differently after the levels before it (the stored coins, the
random generator's state), so every joined level is run to its end and checked: its finish
panel's buttons must be shown. Where the check fails, or with --replan, the level's route is
planned again on the joined run (slower: each probe replays the game from the start).
"""

import argparse
import glob
import importlib
import json
import os
import sys

from plan_replays import OUT, SCREENS, Planner
from replay_tool import find, run

STORY = ["World 1-1", "World 1-2", "WolfTrappedScene", "BunnyScene", "World 1-3", "World 1-4",
         "World 1-5"]
HOME = "MainMenu"
NEXT = SCREENS + "Finish/Card/Buttons/Next"
# The last level of the world has no next button: its home button ends the story.
HOME_BUTTON = SCREENS + "Finish/Card/Buttons/Home"
FINISH_BUTTONS = SCREENS + "Finish/Card/Buttons"
REPLAY = "whole_game.json"
ROUTE = "finish"

# The home scene's road to level 1, and at the end back into the level select.
TO_LEVEL_ONE = [("wait", 1), ("click", "/Help/Panel/Card/Close"), ("wait", 6),
                ("click", "/StartMenu/Buttons/Play"), ("wait", 6),
                ("click", "/StartMenu/WorldsChoose/Card/World1"), ("wait", 6),
                ("click", "/StartMenu/LevelsChoose/Card/Level1")]
TO_LEVEL_SELECT = [("wait", 30), ("click", "/StartMenu/Buttons/Play"), ("wait", 6),
                   ("click", "/StartMenu/WorldsChoose/Card/World1"), ("wait", 30)]
SCENE_WAIT = 1200  # frames a scene may take to load behind the cover


def routes_by_scene():
    """Every routes module beside this one, by the scene it plays."""
    here = os.path.dirname(os.path.abspath(__file__))
    found = {}
    for path in sorted(glob.glob(os.path.join(here, "*_routes.py"))):
        name = os.path.splitext(os.path.basename(path))[0]
        if name == "whole_game_routes":
            continue
        try:
            module = importlib.import_module(name)
        except Exception as e:  # a broken module is one missing level, not a stop
            print("skipping %s: it does not import (%s)" % (name, e))
            continue
        scene = getattr(module, "SCENE", None)
        if scene and ROUTE in getattr(module, "ROUTES", {}):
            found.setdefault(scene, module)
    return found


class Joiner(Planner):
    """The planner over the joined run: its frames count from the home scene's first."""

    def scene_name(self, dump):
        return dump.get("scene", {}).get("name")

    def wait_for_scene(self, name):
        self.advance_until(lambda d: self.scene_name(d) == name, within=SCENE_WAIT)
        return self.frame - 1  # the scene's first frame

    def run_steps(self, steps):
        for s in steps:
            self.step(s)

    def buttons_shown(self, frame):
        d = run(self.replay(frame), frame)
        shown = find(d, FINISH_BUTTONS)
        return self.scene_name(d), bool(shown and shown["activeInHierarchy"])

    def join(self, module, start, replan):
        """Adds the level's inputs from frame `start` on; returns the scene whose finish panel
        it ends on, or None when its end does not check."""
        kept = list(self.events)
        if not replan:
            path = os.path.join(OUT, "%s%s.json" % (module.REPLAY_PREFIX, ROUTE))
            if os.path.exists(path):
                with open(path) as f:
                    level = json.load(f)
                for e in level["events"]:
                    self.events.append(dict(e, frame=e["frame"] + start - 1))
                end = start - 1 + level["frames"]
                scene, shown = self.buttons_shown(end)
                # A level's replay may play on through story scenes ("World 1-2" ends on the
                # bunny's finish panel): it then ends where the story goes on.
                if shown and scene in STORY[STORY.index(module.SCENE):]:
                    self.frame = end + 1
                    return scene
                print("  %s: the planned replay does not finish when joined (scene %s, "
                      "buttons shown: %s); planning its route again" % (module.SCENE, scene,
                                                                        shown), flush=True)
            else:
                print("  %s: no %s; planning its route" % (module.SCENE, path), flush=True)
        self.events = kept
        self.frame = start
        self.run_steps(module.ROUTES[ROUTE])
        scene, shown = self.buttons_shown(self.frame)
        return scene if shown else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--replan", action="store_true",
                    help="plan every level's route on the joined run instead of moving its "
                         "planned replay")
    args = ap.parse_args()
    modules = routes_by_scene()
    j = Joiner(HOME)
    j.run_steps(TO_LEVEL_ONE)
    played = []
    for i, scene in enumerate(STORY):
        if scene in played:
            continue  # played through by the level before it
        module = modules.get(scene)
        if module is None:
            print("no routes module for %r (a *_routes.py with SCENE = %r and a %r route): "
                  "the joined replay stops before it" % (scene, scene, ROUTE))
            break
        start = j.wait_for_scene(scene)
        print("%s starts at frame %d" % (scene, start), flush=True)
        ended = j.join(module, start, args.replan)
        if not ended:
            sys.exit("%s does not reach its finish panel in the joined run" % scene)
        played += STORY[i:STORY.index(ended) + 1]
        j.run_steps([("click", HOME_BUTTON if ended == STORY[-1] else NEXT)])
    else:
        j.wait_for_scene(HOME)
        j.run_steps(TO_LEVEL_SELECT)
    replay = j.replay(j.frame + 30)
    complete = len(played) == len(STORY)
    # Only the whole game goes into the tests; a part of it is left for a look.
    path = os.path.join(OUT, REPLAY) if complete else "/tmp/whole_game_partial.json"
    with open(path, "w") as f:
        json.dump(replay, f, indent=1)
        f.write("\n")
    print("wrote %s: %d frames, levels played: %s" % (path, replay["frames"],
                                                     ", ".join(played) or "none"))
    if not complete:
        sys.exit("the whole game is not joined yet: %d of %d levels" % (len(played),
                                                                      len(STORY)))

if __name__ == "__main__":
    main()
