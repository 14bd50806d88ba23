"""The playthrough of "WolfTrappedScene" for plan_replays.py (tests/replays/wolftrapped_<route>.json):

    python3 tools/levels/plan_replays.py wolf_trapped_routes

Nothing is pressed: the hero speaks, the wolf says sorry, the bunny's scene follows and ends on
the finish panel. Its expected end is in tests/levels/WolfTrappedScene.json.
"""

from plan_replays import SCREENS

SCENE = "WolfTrappedScene"
REPLAY_PREFIX = "wolftrapped_"

ROUTES = {
    "to_bunny": [("shown", SCREENS + "Finish"), ("wait", 260)],
}
