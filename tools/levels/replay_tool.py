"""Runs the game headless on a replay and reports where the hero is, so a designer can check
a level and place the inputs of a playthrough.

    python3 tools/levels/replay_tool.py tests/replays/world11_finish.json --every 60
    python3 tools/levels/replay_tool.py REPLAY --at 900 1200      # just those frames

The game is deterministic, so running a replay for k frames gives the state of frame k of the
full run; each line is one such run.
"""

import argparse
import json
import os
import subprocess
import tempfile

from levelkit import ROOT

BINARY = os.environ.get("FENNICK", os.path.join(ROOT, "build-level", "fennick"))


def run(replay, frames, screenshot=None):
    """The state dump after `frames` frames of `replay` (a dict)."""
    with tempfile.TemporaryDirectory() as tmp:
        rpath = os.path.join(tmp, "r.json")
        dpath = os.path.join(tmp, "d.json")
        with open(rpath, "w") as f:
            json.dump(replay, f)
        args = [BINARY, "--headless", "--prefs", ":memory:", "--replay", rpath,
                "--frames", str(frames), "--dump-state", dpath]
        if screenshot:
            args += ["--screenshot", screenshot]
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
        with open(dpath) as f:
            return json.load(f)


def fields(dump, path, type_name):
    for o in dump["objects"]:
        if o["path"] == path:
            for c in o["components"]:
                if c["type"] == type_name:
                    return c["fields"]
    return None


def find(dump, path):
    for o in dump["objects"]:
        if o["path"] == path:
            return o
    return None


def hero_path(dump):
    return dump["statics"].get("Player.Instance") or "/Fennick"


def summary(dump):
    hp = hero_path(dump)
    hero = find(dump, hp)
    p = fields(dump, hp, "Player") or {}
    gm = fields(dump, "/GameManager", "GameManager") or {}
    lm = fields(dump, "/LevelManager", "LevelManager") or {}
    pos = hero["position"] if hero else [0, 0, 0]
    vel = p.get("velocity", [0, 0, 0])
    return {
        "frame": dump["frame"], "x": round(pos[0], 2), "y": round(pos[1], 2),
        "vx": round(vel[0], 1), "vy": round(vel[1], 1), "hp": p.get("Health"),
        "state": gm.get("State"), "coins": gm.get("Coin"), "points": gm.get("Point"),
        "bullets": gm.get("Bullet"), "trash": gm.get("trashCount"),
        "powers": gm.get("powers"), "timer": lm.get("currentTimer"),
        "cp": lm.get("_currentCheckpointIndex"),
    }


def line(s):
    return ("f{frame:5d} x{x:7.2f} y{y:6.2f} v({vx:5.1f},{vy:5.1f}) hp{hp} {state} "
            "c{coins} p{points} b{bullets} t{trash} pw{powers} time{timer} cp{cp}").format(**s)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("replay")
    ap.add_argument("--every", type=int, default=60)
    ap.add_argument("--from", dest="start", type=int, default=0)
    ap.add_argument("--to", type=int)
    ap.add_argument("--at", type=int, nargs="*")
    ap.add_argument("--errors", action="store_true", help="print the log's error lines")
    args = ap.parse_args()
    with open(args.replay) as f:
        replay = json.load(f)
    last = args.to or replay.get("frames", 600)
    frames = args.at or list(range(max(args.start, args.every), last + 1, args.every))
    for k in frames:
        d = run(replay, k)
        print(line(summary(d)))
        if args.errors:
            for entry in d["log"]:
                if entry["level"] == "error":
                    print("   error:", entry["text"])


if __name__ == "__main__":
    main()
