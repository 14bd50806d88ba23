"""The playthrough of "BunnyScene" for plan_replays.py (tests/replays/bunny_<route>.json):

    python3 tools/levels/plan_replays.py bunny_scene_routes

Nothing is pressed: the hero walks to the bunny, the cloaked man laughs, the finish panel
counts. Its expected end is in tests/levels/BunnyScene.json.
"""

from plan_replays import SCREENS

SCENE = "BunnyScene"
REPLAY_PREFIX = "bunny_"

ROUTES = {
    "finish": [("shown", SCREENS + "Finish"), ("wait", 260)],
}
