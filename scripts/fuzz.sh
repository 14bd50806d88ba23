#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS (default 60)
# on a copy of its seed corpus in fuzz/corpus/<target>. Exits non-zero when any target finds a
# crash, a leak, a timeout or an out-of-memory; the reproducer is left in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"
shift || true
CLANG="${CLANG:-$(command -v clang++ || true)}"
if [[ -z "$CLANG" ]]; then
  echo "fuzz.sh: clang++ not found" >&2
  exit 2
fi
BUILD_DIR="${BUILD_DIR:-build-fuzz}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DFEN_FUZZ=ON -DFEN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CLANG" ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_all -j "${JOBS:-$(nproc)}"

TARGETS=("$@")
if [[ ${#TARGETS[@]} -eq 0 ]]; then
  TARGETS=(scene template animation sprite svg png raster replay lists prefs)
fi
mkdir -p "$BUILD_DIR/findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for t in "${TARGETS[@]}"; do
  work="$BUILD_DIR/corpus/$t"
  mkdir -p "$work"
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  log="$BUILD_DIR/findings/$t.log"
  # 2 GB and 10 s per input: a hostile file must not cost more (rss_limit is in MB).
  if "$BUILD_DIR/fuzz/fuzz_$t" -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=2048 \
      -timeout=10 -max_len=65536 -print_final_stats=1 ${FUZZ_SEED:+-seed=$FUZZ_SEED} \
      -artifact_prefix="$BUILD_DIR/findings/$t-" "$work" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz $t: $runs executions, no finding"
  else
    echo "fuzz $t: FINDING (see $log)" >&2
    tail -n 30 "$log" >&2
    failed=1
  fi
done
exit "$failed"
