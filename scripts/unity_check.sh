#!/usr/bin/env bash
# Finds file-scope names that two source files of one target share, which break the unity
# build once a batch brings the two files together. Every target is compiled as one batch
# (syntax only, in build-unity-check/), so a clash shows whatever the batch size; prints the
# compiler's errors and exits non-zero on any. Fix one by renaming, or by listing the file in
# FEN_UNITY_ALONE in CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-unity-check}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFEN_UNITY=ON -DFEN_UNITY_BATCH=0 \
  -DFEN_PCH=OFF ${CMAKE_EXTRA:-} >/dev/null
cd "$BUILD_DIR"
ninja -t commands | grep -F ' -c ' | grep -F '/Unity/unity_' | sed 's/ -o [^ ]*/ -fsyntax-only/' |
  sort -u >unity_commands.txt
status=0
xargs -P "$(nproc)" -d '\n' -I{} sh -c '{} 2>&1 | grep -E "error:" || true' <unity_commands.txt \
  >unity_errors.txt
if [[ -s unity_errors.txt ]]; then
  sort -u unity_errors.txt
  status=1
else
  echo "unity_check: no clashes in $(wc -l <unity_commands.txt) batches"
fi
exit "$status"
