#!/usr/bin/env bash
# Memory soak: the home scene idle for half of MINUTES, then "World 1-1" for the other half
# driven by the recorded death run's inputs played back to back (deaths, continues, restarts).
# Resident memory is sampled every few seconds; fails when the last samples exceed the first
# ones (taken after a warm-up) by more than MARGIN_MB (default 16) plus 5 %.
#   scripts/soak.sh MINUTES
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES="${1:?usage: scripts/soak.sh MINUTES}"
MARGIN_MB="${MARGIN_MB:-16}"
BUILD_DIR="${BUILD_DIR:-build}"
GAME="$BUILD_DIR/fennick"
[[ -x "$GAME" ]] || cmake --build "$BUILD_DIR" --target fennick
work="$(mktemp -d /tmp/fen-soak-XXXXXX)"
trap 'rm -rf "$work"' EXIT
half=$((MINUTES * 30))

# Frames per second of a headless run of the level, measured on a short stretch.
start=$(date +%s.%N)
"$GAME" --headless --prefs :memory: --replay tests/replays/world11_death.json >/dev/null 2>&1
fps=$(python3 -c "import time,sys; print(int(3944 / max(0.001, time.time() - $start)))")
start=$(date +%s.%N)
"$GAME" --headless --prefs :memory: --frames 300000 --scene MainMenu >/dev/null 2>&1
menu_fps=$(python3 -c "import time,sys; print(int(300000 / max(0.001, time.time() - $start)))")

# The death run's inputs repeated back to back for the level's share of the time.
python3 - "$work/cycle.json" "$fps" "$half" <<'PY'
import json, sys
out, fps, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
base = json.load(open("tests/replays/world11_death.json"))
period, frames = base["frames"], max(base["frames"], fps * seconds)
events = []
for start in range(0, frames, period):
    for e in base["events"]:
        if start + e["frame"] < frames:
            events.append(dict(e, frame=start + e["frame"]))
json.dump({"version": 1, "seed": base.get("seed", 1), "scene": base["scene"], "frames": frames,
           "events": events}, open(out, "w"))
PY

# Runs the game until it exits, sampling its resident set; prints "first_kb last_kb".
soak() {
  "$GAME" --headless --prefs :memory: "$@" >"$work/log" 2>&1 &
  local pid=$! samples=()
  while kill -0 "$pid" 2>/dev/null; do
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n "$rss" ]] && samples+=("$rss")
    sleep 3
  done
  wait "$pid"
  local n=${#samples[@]} warm=$((${#samples[@]} / 10 + 1))
  ((n > warm)) || { echo "${samples[0]:-0} ${samples[-1]:-0}"; return; }
  echo "${samples[$warm]} ${samples[-1]}"
}

check() {
  local name="$1" frames="$2" first="$3" last="$4"
  local limit=$((first + first / 20 + MARGIN_MB * 1024))
  echo "soak $name: $frames frames, memory $((first / 1024)) MB after warm-up, $((last / 1024)) MB at the end"
  if ((last > limit)); then
    echo "soak $name: memory grew past the margin ($((limit / 1024)) MB)" >&2
    return 1
  fi
}

failed=0
idle=$((menu_fps * half))
read -r a b < <(soak --frames "$idle" --scene MainMenu)
check "home scene idle" "$idle" "$a" "$b" || failed=1
level=$(python3 -c "import json; print(json.load(open('$work/cycle.json'))['frames'])")
read -r a b < <(soak --replay "$work/cycle.json")
check "World 1-1 deaths and restarts" "$level" "$a" "$b" || failed=1
exit "$failed"
